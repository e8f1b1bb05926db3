/*
 * Describes the control settings as tables of rows, which other code can show and change without
 * knowing the settings one by one. A row names its setting or cycle, its texts and, where needed,
 * a condition for being offered. Most conditions ask ControlSettings, which works out what the
 * stored settings amount to together, so a row can come and go when a different setting changes.
 */
#include "menus/settings/Cycles.h"
#include "shared/ControlSettings.h"

using namespace setting;
using Toggle = Option::Toggle;

namespace {

/// The row is offered while what the control settings come to says so, or says not.
template <bool ControlSettings::*field>
bool whileControl(const Profile& profile) {
    // Worked out from the profile at each call and not kept, so the answer follows a change at
    // once. The field is a template argument because a row's condition is a plain function that
    // takes nothing but the profile.
    return ControlSettings::of(profile).*field;
}

template <bool ControlSettings::*field>
bool unlessControl(const Profile& profile) {
    // The opposite of whileControl, for rows that lose their point once the field is true.
    return !(ControlSettings::of(profile).*field);
}

// Names for the instances used below, so that a row tells when it applies. They are pointers to
// functions and hold no state.
constexpr auto* whileDragTurnsFlag = &whileControl<&ControlSettings::turnsByDragging>;
constexpr auto* whileFlagCanLeaveFinger = &unlessControl<&ControlSettings::fingerAlwaysOnFlag>;
constexpr auto* whilePlainPressesDeploy = &whileControl<&ControlSettings::plainPressesDeploy>;
constexpr auto* whileButtonAndDragCouldBothTurn = &whileControl<&ControlSettings::buttonAndDragCouldBothTurn>;
constexpr auto* whileButtonCanBePressedMidDrag = &whileControl<&ControlSettings::buttonCanBePressedMidDrag>;
constexpr auto* whileDeployOnDownCanBeHad = &whileControl<&ControlSettings::canDeployOnDown>;
constexpr auto* whileFlagCanBeLockedToFinger = &whileControl<&ControlSettings::canLockFlagToFinger>;

bool whileSecondFingerMovesFlag(const Profile& profile) {
    // Reads the stored choice directly, since no combination of settings is involved.
    return profile.get(secondFingerPurpose) == C::PURPOSE_REPOSITION_FLAG;
}

// Explains a blank first table. An empty text means that the flag is not tied to the finger, so
// there is nothing to explain.
std::string whyNothingToDrag(const Profile& profile) {
    const ControlSettings controls = ControlSettings::of(profile);
    if (!controls.fingerAlwaysOnFlag) return {};
    // Deploying on the first touch is given as the reason where it applies, as it leaves no time
    // for a drag at all; otherwise the flag's being locked to the finger is the reason.
    return controls.deployOnDown
               ? "This screen is blank because deployment happens\nas soon as your finger touches the screen."
               : "This screen is blank because the deployment flag\nis set to always be where your finger is.";
}

// What a second finger can do. It can move the flag, which the spare keys cannot, but it has no
// choice for doing nothing.
constexpr Choice<C::Purpose> secondFingerPurposes[] = {
    {C::PURPOSE_REPOSITION_FLAG, "Reposition Flag"},
    {C::PURPOSE_TOGGLE_DIRECTION, "Toggle Direction"},
    {C::PURPOSE_BOOST_SPEED, "Boost Speed"},
    {C::PURPOSE_ABORT_DEPLOY, "Abort Deployment"},
};

// What a spare key or button can do. Moving the flag is left out, as a key has no position to move
// it to.
constexpr Choice<C::Purpose> deviceButtonPurposes[] = {
    {C::PURPOSE_TOGGLE_DIRECTION, "Toggle Direction"},
    {C::PURPOSE_BOOST_SPEED, "Boost Speed"},
    {C::PURPOSE_ENTER, "Enter/Menu"},
    {C::PURPOSE_NOTHING, "Nothing"},
    {C::PURPOSE_ABORT_DEPLOY, "Abort Deployment"},
};

// Three states are kept in two settings: the first says whether the menu opens this way, and the
// second, which counts only while the first is on, makes it four fingers in place of three.
std::string fingersForMenu(const Profile& profile) {
    if (!profile.get(menuOnTriplePress)) return "OFF";
    return profile.get(menuOnTriplePressActuallyOnQuadPress) ? "4" : "3";
}

void nextFingersForMenu(Profile& profile) {
    // Both are read before either is written, because each new value depends on both old ones.
    const bool on = profile.get(menuOnTriplePress);
    const bool four = profile.get(menuOnTriplePressActuallyOnQuadPress);
    // The round is OFF, 3, 4 and OFF again. From 3, on is true and four is false, so both become
    // true; from 4 both become false. From OFF the result is 3, even if the second setting was
    // left on.
    profile.set(menuOnTriplePress, !(on && four));
    profile.set(menuOnTriplePressActuallyOnQuadPress, on && !four);
}

}

// clang-format off
std::vector<OptionTable> controlOptions() {
    // A row without a condition at its end is always offered. Conditions should match what the row
    // builds on: pressing through the direction button needs that button, and waiting for the
    // second finger needs that finger to move the flag. Only the first table can explain itself
    // when blank, because each of its rows has a condition, while the other two keep some rows in
    // any case. The fingers for the menu have their own pair of functions, as they span two
    // settings; the other cycles step through the choices of one.
    return {
        {C::CONFIG_SECTION_CONTROLS, "Aiming the flag by dragging", {
            {"reqfingermove", Toggle{requireFingerMovement}, "Deploy only after a drag",
             "A press that never sets the flag's direction builds nothing.", whileDragTurnsFlag},
            {"easierplain", Toggle{makePlainPressesEasier}, "Make plain presses easier",
             "It takes a longer drag to turn the flag, so a shaky press leaves it be.", whilePlainPressesDeploy},
            {"onlyonplain", Toggle{onlyDeployOnPlainPresses}, "Quick swipes only turn the flag",
             "To build, press without dragging, or hold on a moment after the swipe.", whileDragTurnsFlag},
            {"sloppyhorizontal", Toggle{assumeSloppyHorisontals}, "Forgive sloppy sideways swipes",
             "A slanting swipe is more readily taken as horizontal.", whileDragTurnsFlag},
            {"disablenudge", Toggle{disableFlagNudgeMovement}, "No nudging of the flag",
             "Swinging your finger out and back does not push the flag on by a cell.", whileFlagCanLeaveFinger},
            {"disablesideways", Toggle{disableFlagSidewaysMovement}, "No sliding of the flag",
             "The flag does not follow your finger sideways while you hold it.", whileFlagCanLeaveFinger},
        }, whyNothingToDrag},
        {C::CONFIG_SECTION_CONTROLS, "Turning and deploying", {
            {"echo", Toggle{flagEchoDirectionToggles}, "Flash the flag when it turns",
             "Shows the new direction after a turn by key, right click or button.", whileOff<alwaysShowDeployFlag>},
            {"directiontoggler", Toggle{useDirectionToggler}, "Direction button",
             "An on-screen button that turns the flag. You can drag it wherever you like."},
            {"pressthru", Toggle{directionTogglerPressThrough}, "Press through the direction button",
             "The button only shows the direction; presses reach the chamber under it.", whileOn<useDirectionToggler>},
            {"deployondown", Toggle{deployOnDown}, "Deploy as soon as you press",
             "Off, the wall starts when you let go, and you can aim by dragging first.", whileDeployOnDownCanBeHad},
            {"locktofinger", Toggle{lockToFinger}, "Lock the flag to the pointer",
             "The flag is always where your finger or the mouse is.", whileFlagCanBeLockedToFinger},
            {"normal", Toggle{allowNormalDirectionDetermination}, "Dragging still turns the flag",
             "Off, a drag leaves the direction as the button has set it.", whileButtonAndDragCouldBothTurn},
            {"dirtogmultitouch", Toggle{supportMultitouchOnDirectionToggler}, "Multi-touch on the direction button",
             "Kept with your profile; the button works alike either way.", whileButtonCanBePressedMidDrag},
        }},
        {C::CONFIG_SECTION_CONTROLS, "Pointer, fingers and spare keys", {
            {"mousecursormode", Toggle{mouseCursorMode}, "Use the game's own cursor",
             "A pointer that shows which way the next wall will go."},
            {"alwaysshowdeployflag", Toggle{alwaysShowDeployFlag}, "Always show the flag",
             "The deployment flag stays in view between presses."},
            {"physicalbtnpurpose", cycleThrough<physicalBtnPurpose, deviceButtonPurposes, C::PURPOSE_ENTER>(),
             "Spare keys and buttons", "What any key without a command of its own does."},
            {"menumultitouch", Option::Cycle{fingersForMenu, nextFingersForMenu}, "Fingers that open the menu",
             "Touch the screen with this many at once."},
            {"secondfingerpurpose", cycleThrough<secondFingerPurpose, secondFingerPurposes, C::PURPOSE_ABORT_DEPLOY>(),
             "Second finger", "What another finger does while the first is down."},
            {"dontdeployduringrepos", Toggle{dontDeployIfStillRepositioning}, "Wait for the second finger",
             "Lifting the first finger does not deploy while the second is moving the flag.", whileSecondFingerMovesFlag},
        }},
    };
}
// clang-format on
