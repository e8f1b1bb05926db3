/*
 * Works the stored control settings out into plain flags, and converts board distances to pixels.
 * The work runs in one direction: raw settings are read first, then what they make possible, then
 * the flag's settings, and last the pointer's, which copy from the flag's. Nothing is kept between
 * calls, so a changed setting shows only in a newly made result.
 */
#include "shared/ControlSettings.h"

#include <cctype>

#include "platform/Runtime.h"
#include "shared/Constants.h"
#include "shared/Settings.h"

// Three letters in upper case decide it, so "and" and "AND" count alike. An unknown or empty
// version passes all three tests and counts as a PC.
bool C::isPC() {
    std::string system = platform::device().runtimeVersion().substr(0, 3);
    for (char& letter : system) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return system != "AND" && system != "IOS" && system != "QNX";
}

double C::columnsToPixels(double columns) {
    return columns * (1.0 / COLUMNS) * platform::stageSize().width;
}

double C::rowsToPixels(double rows) {
    return rows * (1.0 / ROWS) * platform::stageSize().height;
}

ControlSettings ControlSettings::of(const SettingsReader& settings) {
    ControlSettings controls;
    const bool button = settings.get(setting::useDirectionToggler);
    controls.button = {.shown = button, .pressThrough = settings.get(setting::directionTogglerPressThrough)};
    const bool buttonKeepsItsPresses = button && !controls.button.pressThrough;
    const bool alwaysVisible = settings.get(setting::alwaysShowDeployFlag);
    const bool echo = settings.get(setting::flagEchoDirectionToggles);
    const bool lockToFinger = settings.get(setting::lockToFinger);
    controls.deployOnDown = settings.get(setting::deployOnDown);
    // One way of turning without a drag is enough. A button that lets presses through does not
    // count as one.
    controls.canDeployOnDown = settings.get(setting::mouseCursorMode) ||
                               settings.get(setting::physicalBtnPurpose) == C::PURPOSE_TOGGLE_DIRECTION ||
                               buttonKeepsItsPresses || C::isPC();
    controls.canLockFlagToFinger = !controls.deployOnDown || alwaysVisible || echo;
    // This goes by the choice alone, even where canDeployOnDown is false; engageOnDeployment below
    // needs both.
    controls.fingerAlwaysOnFlag = controls.deployOnDown || lockToFinger;
    // Without the button the player's choice about dragging is ignored, since dragging may be the
    // only way left to turn.
    controls.turnsByDragging =
        !controls.fingerAlwaysOnFlag && (!button || settings.get(setting::allowNormalDirectionDetermination));
    const bool requireFingerMovement = settings.get(setting::requireFingerMovement);
    controls.plainPressesDeploy = controls.turnsByDragging && !requireFingerMovement;
    controls.buttonAndDragCouldBothTurn = button && !controls.fingerAlwaysOnFlag;
    controls.buttonCanBePressedMidDrag = buttonKeepsItsPresses && !controls.deployOnDown;

    const bool turnsByDragging = controls.turnsByDragging;
    const bool fingerLeavesFlag = !controls.fingerAlwaysOnFlag;
    // A setting that means nothing beside the others is handed on as false, while its stored value
    // stays as it was.
    controls.flag = {
        .normalTurningAllowed = turnsByDragging,
        .dontDeployIfTurnedUnlessAfterAWhile = turnsByDragging && settings.get(setting::onlyDeployOnPlainPresses),
        .requireMoreFingerMovementToTurn = turnsByDragging && settings.get(setting::makePlainPressesEasier),
        .disableNudgeMovement = fingerLeavesFlag && settings.get(setting::disableFlagNudgeMovement),
        .disableSidewaysMovement = fingerLeavesFlag && settings.get(setting::disableFlagSidewaysMovement),
        .lockToFinger = lockToFinger,
        .echoDirectionToggles = echo || alwaysVisible,
        .engageOnDeployment = controls.deployOnDown && controls.canDeployOnDown,
        .useTheMinimumTurningDistance = turnsByDragging && requireFingerMovement,
        .alwaysVisible = alwaysVisible,
    };
    // Has to follow the flag's settings, because three of these are taken from them.
    controls.pointer = {
        .assumeSloppyHorizontalQuickMoves = turnsByDragging && settings.get(setting::assumeSloppyHorisontals),
        .requireMoreFingerMovementToPrecisionTurn = controls.flag.requireMoreFingerMovementToTurn,
        .useTheMinimumTurningDistance = controls.flag.useTheMinimumTurningDistance,
        .repositionTheFlagEveryFrame =
            controls.flag.lockToFinger && controls.canDeployOnDown && controls.canLockFlagToFinger,
    };
    return controls;
}
