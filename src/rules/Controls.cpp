#include "rules/Controls.h"

#include <cctype>

#include "app/storage/Settings.h"
#include "platform/Runtime.h"
#include "rules/Constants.h"

bool C::isPC() {
    std::string system = platform::device().runtimeVersion().substr(0, 3);
    for (char& letter : system) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return system != "AND" && system != "IOS" && system != "QNX";
}

double C::cellDistanceToPixels(bool horizontal, double cells) {
    const platform::Size stage = platform::stageSize();
    return horizontal ? cells * (1.0 / COLUMNS) * stage.width : cells * (1.0 / ROWS) * stage.height;
}

bool C::canDeployOnDown(const SettingsReader& profile) {
    const bool buttonKeepsItsPresses =
        profile.get(setting::useDirectionToggler) && !profile.get(setting::directionTogglerPressThrough);
    return profile.get(setting::mouseCursorMode) ||
           profile.get(setting::physicalBtnPurpose) == PURPOSE_TOGGLE_DIRECTION || buttonKeepsItsPresses || isPC();
}

bool C::canLockFlagToFinger(const SettingsReader& profile) {
    return !profile.get(setting::deployOnDown) || profile.get(setting::alwaysShowDeployFlag) ||
           profile.get(setting::flagEchoDirectionToggles);
}
