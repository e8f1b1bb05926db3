#pragma once

#include "shared/FlagSettings.h"

class SettingsReader;

/// How the pointer's movements are read, as the player likes it.
struct PointerTuning {
    /// A quick sideways flick is rarely level, so sideways movement counts for more.
    bool assumeSloppyHorizontalQuickMoves = true;
    bool requireMoreFingerMovementToPrecisionTurn = false;
    bool useTheMinimumTurningDistance = false;
    bool repositionTheFlagEveryFrame = false;
};

/// Whether the direction button is on show, and whether presses go through it to the board.
struct DirectionButtonSettings {
    bool shown = false;
    bool pressThrough = false;
};

/// What the player's control settings come to, worked out from them in this one place: what play is handed for the
/// flag and the direction button, what the shell is handed for the pointer, and which rows the settings screen offers.
struct ControlSettings {
    static ControlSettings of(const SettingsReader& settings);

    FlagSettings flag;
    DirectionButtonSettings button;
    PointerTuning pointer;
    /// Deploying on the press leaves no drag to turn the flag with, so there must be another way to turn it.
    bool canDeployOnDown = true;
    /// The flag can follow the pointer only if it is ever on show.
    bool canLockFlagToFinger = true;
    /// Chosen, whether or not it can be had.
    bool deployOnDown = false;
    /// A press deploys where it lands or the flag follows the pointer: either way no drag moves the flag.
    bool fingerAlwaysOnFlag = false;
    /// Dragging turns the flag, beside the direction button if there is one.
    bool turnsByDragging = true;
    /// A press that does not turn the flag still deploys.
    bool plainPressesDeploy = true;
    /// Both the direction button and a drag could turn the flag.
    bool buttonAndDragCouldBothTurn = false;
    /// The direction button keeps its presses while another press may be dragging.
    bool buttonCanBePressedMidDrag = false;
};

/// What the device allows.
namespace C {

/// False on a touch device.
bool isPC();
/// The width of that many columns or the height of that many rows, in display pixels, if the board filled the whole
/// stage.
double columnsToPixels(double columns);
double rowsToPixels(double rows);

}
