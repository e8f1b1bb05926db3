/*
 * Reads the device and the settings to decide what the controls allow, and scales board distances
 * to the stage.
 */
#include "rules/Controls.h"

#include <cctype>

#include "app/storage/Settings.h"
#include "platform/Runtime.h"
#include "rules/Constants.h"

// Only the first three letters count, in either case: "and" becomes "AND" and gives false. An
// unrecognised system counts as a PC.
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

bool C::canDeployOnDown(const SettingsReader& profile) {
    const bool buttonKeepsItsPresses =
        profile.get(setting::useDirectionToggler) && !profile.get(setting::directionTogglerPressThrough);
    return profile.get(setting::mouseCursorMode) ||
           profile.get(setting::physicalBtnPurpose) == PURPOSE_TOGGLE_DIRECTION || buttonKeepsItsPresses || isPC();
}

// With deployOnDown off the answer is true at once; with it on, one of the other two settings must
// be on.
bool C::canLockFlagToFinger(const SettingsReader& profile) {
    return !profile.get(setting::deployOnDown) || profile.get(setting::alwaysShowDeployFlag) ||
           profile.get(setting::flagEchoDirectionToggles);
}
