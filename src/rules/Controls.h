#pragma once

class SettingsReader;

/// What the device and the player's control settings allow.
namespace C {

/// False on a touch device.
bool isPC();
/// The width of that many columns or the height of that many rows, in display pixels, if the board filled the whole
/// stage.
double columnsToPixels(double columns);
double rowsToPixels(double rows);

/// Deploying on the press leaves no drag to turn the flag with, so there must be another way to turn it.
bool canDeployOnDown(const SettingsReader& profile);
/// The flag can follow the pointer only if it is ever on show.
bool canLockFlagToFinger(const SettingsReader& profile);

}
