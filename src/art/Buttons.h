#pragma once

#include <vector>

#include "platform/Drawing.h"

/// The faces of the controls, each with its origin at the top left.
namespace art {

enum class ButtonStyle {
    Plain,
    /// What the player most likely wants; one to a screen.
    Primary,
    /// Navy, for the ways into other screens.
    Strong,
    /// Shows a value that a click steps on.
    Choice,
    /// A flat white card, for tiles that hold several texts.
    Tile,
    /// A card with a band along its foot, for a summary that a click edits.
    Summary,
    /// One of a row of headings, standing on the card that it fills.
    Tab,
};

enum class ControlState { Rest, Hover, Pressed };

/// `chosen` marks the open tab, or the option in force.
platform::Drawing drawButton(platform::Size size, ButtonStyle style, ControlState state, bool chosen = false);
platform::TextStyle buttonLettering(platform::Size size, ButtonStyle style, bool chosen = false);
platform::Colour symbolColour(ButtonStyle style, bool chosen = false);
/// The part of the face that the label is centred in; it sinks under a press.
platform::Rect buttonFace(platform::Size size, ButtonStyle style, ControlState state);
/// The amber halo that points a new player at a control.
platform::Drawing drawHintGlow(platform::Size size);
/// Where the halo of a button of the style can be seen: its reach less the middle of the face, which is opaque in
/// every state and hides the halo. Rectangles that do not overlap, so that a halo shown through each of them is the
/// whole halo, and one that pulses is painted again only where it shows.
std::vector<platform::Rect> hintGlowShows(platform::Size size, ButtonStyle style);

/// The track of an on/off switch; the lit one lies over it while the switch is on.
platform::Drawing drawSwitchTrack(platform::Size size, ControlState state);
platform::Drawing drawLitSwitchTrack(platform::Size size, ControlState state);
platform::Drawing drawSwitchKnob(platform::Size size, bool on, ControlState state);
platform::TextStyle switchLettering(bool on);

inline constexpr double tickBoxSide = 20;
platform::Drawing drawTickBox(bool ticked, ControlState state);
platform::Drawing drawRadio(bool chosen, ControlState state);

}
