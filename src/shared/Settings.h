/*
 * Lists the player's choices as constants and reads them back from stored values of uncertain
 * kind. Each Setting carries its key, its defaults and its bounds, and its type decides how it is
 * read. SettingsReader::get asks the derived class for the stored value, falls back to the
 * device's default if there is none, and otherwise turns what it finds into the setting's type.
 * Reading never writes, so OnSet matters only to code that stores.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "platform/Numbers.h"
#include "shared/Constants.h"
#include "shared/Value.h"

/// What storing a setting does besides, or instead of, the usual deferred write.
enum class OnSet { Nothing, WrapAround, WriteAtOnce, RedrawBackground };

/// One choice of the player: its key in the memory, and its value on each kind of device until one is stored.
template <typename T>
struct Setting {
    // The name is viewed, not owned, so it must outlive the setting, as a string literal does.
    // Changing it cuts the setting off from values already stored, and it then reads as its
    // default.
    std::string_view key;
    T desktop{};
    // Follows desktop when left out: sfxVolume is 80 on both kinds of device, while
    // fadeEffectQuality is 120 on one and 50 on the other. The order of the members matters here,
    // since this one is initialised from the one before it.
    T touch = desktop;
    /// A number is read within these bounds, so that no stored value can stop the game from working.
    double least = std::numeric_limits<double>::lowest();
    // The bounds apply to numbers and enumerations; a Boolean is read without them.
    double most = std::numeric_limits<double>::max();
    OnSet onSet = OnSet::Nothing;
    /// One value for all profiles.
    bool global = false;
};

// clang-format off
namespace setting {

/// -1 until a profile has been entered.
inline constexpr Setting<int> lastProfileUsed{.key = "lastProfileUsed", .desktop = -1, .least = -1, .most = 3, .global = true};
inline constexpr Setting<bool> autoEnterLastProfile{.key = "autoEnterLastProfile", .desktop = false, .global = true};

// General
inline constexpr Setting<bool> showDebugFPS{"debugFPS", false};
inline constexpr Setting<bool> showDebugFPSPlus{"debugFPSPlus", false};
inline constexpr Setting<bool> doRemindAboutProfileAfterGameOver{"goReminder", true};
inline constexpr Setting<bool> autoChangeBetweenHighScores{"autoChangeHS", false};
inline constexpr Setting<bool> stepThroughUnfinishedRoomsOnly{"stepNotComplRooms", false};
inline constexpr Setting<bool> showLvlRecords{"showlvlrecords", true};
inline constexpr Setting<bool> showLvlRecordsOfOtherProfiles{"showlvlrecordsofotherprofiles", false};
inline constexpr Setting<bool> minimalizeEndOfLevelScreen{"minimalizeendoflevelscreen", true};
inline constexpr Setting<bool> hideOthersProgressScore{"hideothersprogressscore", true};
inline constexpr Setting<bool> hideMyProgressScore{"hidemyprogressscore", true};
inline constexpr Setting<bool> showRoomModsInListOfMods{"showRoomMods", false};
inline constexpr Setting<bool> allowScreenDimmingOnMenus{"allowScreenDimmingOnMenus", true};
inline constexpr Setting<bool> showInFullscreen{.key = "showInFullscreen", .desktop = false, .touch = true};

// Controls
inline constexpr Setting<bool> onlyDeployOnPlainPresses{"plainPressDeployOnly", false};
inline constexpr Setting<bool> makePlainPressesEasier{"easyPlainPresses", false};
inline constexpr Setting<bool> requireFingerMovement{"reqFingerMove", false};
// Like the sideways setting below, it has no effect while deploying on the press or locking to the
// finger is chosen.
inline constexpr Setting<bool> disableFlagNudgeMovement{"noNudgeMovement", false};
inline constexpr Setting<bool> disableFlagSidewaysMovement{"noSidewaysMovement", false};
inline constexpr Setting<bool> assumeSloppyHorisontals{"sloppyHorisontals", true};
inline constexpr Setting<bool> useDirectionToggler{"useDirTgl", false};
// Matters only while the direction button is in use; without it ControlSettings::of acts as if
// this were true.
inline constexpr Setting<bool> allowNormalDirectionDetermination{"allowNormDirDeter", true};
inline constexpr Setting<bool> directionTogglerPressThrough{"dirTogglerPrThru", false};
inline constexpr Setting<bool> flagEchoDirectionToggles{.key = "flagEcho", .desktop = false, .touch = true};
inline constexpr Setting<bool> supportMultitouchOnDirectionToggler{"dirTogglerMultitouch", true};
inline constexpr Setting<bool> lockToFinger{"lockToFinger", false};
inline constexpr Setting<bool> deployOnDown{.key = "deployOnDown", .desktop = true, .touch = false};
inline constexpr Setting<C::Purpose> secondFingerPurpose{"secondFingerPurpose", C::PURPOSE_REPOSITION_FLAG};
inline constexpr Setting<C::Purpose> physicalBtnPurpose{.key = "physicalBtnPurpose", .desktop = C::PURPOSE_NOTHING, .touch = C::PURPOSE_BOOST_SPEED};
inline constexpr Setting<bool> menuOnTriplePress{"menuOnTriplePress", true};
inline constexpr Setting<bool> menuOnTriplePressActuallyOnQuadPress{"menuOnTriplePressActuallyOnQuadPress", false};
// Also turns on the echo of direction toggles, whatever flagEchoDirectionToggles says.
inline constexpr Setting<bool> alwaysShowDeployFlag{"alwaysShowDeployFlag", false};
inline constexpr Setting<bool> dontDeployIfStillRepositioning{"dontDeployDuringReposition", true};
inline constexpr Setting<bool> mouseCursorMode{.key = "mouseCursorMode", .desktop = true, .touch = false};

// Graphics
inline constexpr Setting<bool> drawWallGraphics{"wallGfx", false};
inline constexpr Setting<bool> showWallBorder{"wallBorder", false};
// Reading clamps and does not wrap: a stored 1.2 comes back as 1. The same goes for green and
// blue.
inline constexpr Setting<double> blackWallColorRedAmount{.key = "blackWallColorRed", .desktop = 0, .least = 0, .most = 1, .onSet = OnSet::WrapAround};
inline constexpr Setting<double> blackWallColorGreenAmount{.key = "blackWallColorGreen", .desktop = 0, .least = 0, .most = 1, .onSet = OnSet::WrapAround};
inline constexpr Setting<double> blackWallColorBlueAmount{.key = "blackWallColorBlue", .desktop = 0, .least = 0, .most = 1, .onSet = OnSet::WrapAround};
inline constexpr Setting<bool> randomizeWallColor{"randomWallColor", false};
inline constexpr Setting<bool> safeRandomWallColor{"randomWallColorSafe", true};
inline constexpr Setting<bool> alwaysShowTheLighterBorder{"useDarkTypeBorder", false};
inline constexpr Setting<bool> doFadeAtoms{"ghostBall", true};
inline constexpr Setting<bool> doEffectOnAutoWalls{"ghostAutoBlackWall", true};
inline constexpr Setting<bool> doEffectOnWallFills{"ghostBlackWallFill", false};
inline constexpr Setting<bool> doEffectOnSingleWallConstructions{"ghostSingleWallConstructions", false};
inline constexpr Setting<bool> doEffectOnPendingWalls{"ghostPendingWalls", false};
// As the least is above 0, a stored text gives the device's default, but a stored 0 gives 1.
inline constexpr Setting<int> fadeEffectQuality{.key = "fadeEffectQuality", .desktop = 120, .touch = 50, .least = 1, .most = 1000};
inline constexpr Setting<bool> hurryUpEndOfGameAndLevelBallSpin{"hurryEndSpin", false};
inline constexpr Setting<bool> showDifferentSpinOnGameOver{"differentGOEndSpin", true};
inline constexpr Setting<int> displayHorizontalStretch{.key = "dhs", .desktop = 0, .least = -500, .most = 500};
inline constexpr Setting<int> displayVerticalStretch{.key = "dvs", .desktop = 0, .least = -500, .most = 500};
inline constexpr Setting<bool> showProperWallbuildingVisuals{"wallbuildingVisuals", true};
inline constexpr Setting<int> targetFPS{.key = "targetfps", .desktop = 120, .least = 1, .most = 120};
inline constexpr Setting<bool> shadowBehindMouseCursor{"shadowBehindMouseCursor", true};
inline constexpr Setting<bool> rotateAnimationForMouseCursor{"rotateAnimationForMouseCursor", true};
inline constexpr Setting<double> mouseCursorScale{.key = "mouseCursorScale", .desktop = 1, .least = 0, .most = 7.5};
inline constexpr Setting<int> gameRenderScale{.key = "gameRenderScale", .desktop = 2, .touch = 1, .least = 1, .most = 8, .onSet = OnSet::WriteAtOnce};
inline constexpr Setting<bool> lowResScrolling{.key = "lowResScrolling", .desktop = false, .touch = true};
// Being a double, it keeps a fraction such as 2.5 when read, where an int setting would be cut to
// 2.
inline constexpr Setting<double> bgType{.key = "bgType", .desktop = 1, .least = 1, .most = 7, .onSet = OnSet::RedrawBackground};
inline constexpr Setting<C::MouseStyle> mouseCursorStyle{"mouseCursorStyle", C::MOUSE_STYLE_SHARP_COLORED};
inline constexpr Setting<C::DestructionStyle> destructionStyle{"destructionStyle", C::DESTRUCTION_STYLE_OFF};

// Audio
inline constexpr Setting<int> sfxVolume{.key = "sfxVolume", .desktop = 80, .least = 0, .most = 100};
inline constexpr Setting<int> musicVolume{.key = "musicVolume", .desktop = 20, .least = 0, .most = 100};
inline constexpr Setting<bool> muteAudio{"muteAudio", true};
inline constexpr Setting<bool> audioInsanityPrevention{"audioInsanityPrevention", true};

// Chosen outside the settings screen
/// True is fast.
inline constexpr Setting<bool> speed{"speed", true};
inline constexpr Setting<bool> modMapSortByLastPlayed{"mmSortByLastPlayed", true};
inline constexpr Setting<bool> modMapShowPresets{"mmShowPresets", true};
inline constexpr Setting<bool> isOnTheRoomsTabInHQ{"roomsTabHQ", true};
inline constexpr Setting<double> directionTogglerX{"dirTogglerX", C::DIRECTION_TOGGLER_DEFAULT_X};
inline constexpr Setting<double> directionTogglerY{"dirTogglerY", C::DIRECTION_TOGGLER_DEFAULT_Y};
inline constexpr Setting<bool> glowingConfigButton{"glowingConfig", true};
inline constexpr Setting<bool> glowingModMapButton{"glowingModMap", true};
inline constexpr Setting<bool> glowingHQButton{"glowingHQ", true};
inline constexpr Setting<bool> shownStuffYouShouldKnow{"shownStuffYouShouldKnow", false};

}
// clang-format on

/// Reads settings as stored, within their bounds. The entered profile is one; play sees the profile only so.
class SettingsReader {
public:
    // For a bool, a stored value of another kind reads as false, even if the default is true: a
    // number 1 under "muteAudio" gives false. Other types are bounded as a double first; a double
    // is returned so, while an int or an enumeration is cut to a whole number and converted.
    template <typename T>
    T get(const Setting<T>& setting) const {
        // Only a reference is held, so an override of stored must return something that outlives
        // this call, such as Value::none() for a missing key.
        const Value& value = stored(setting.key, setting.global);
        // This has to come first: boolean() and number() answer false and 0 for none, which would
        // hide the default.
        if (value.isNone()) return defaultOf(setting);
        if constexpr (std::is_same_v<T, bool>) {
            return value.boolean();
        } else {
            // Bounding comes before the cut to a whole number, so a stored 1e12 for targetFPS is
            // already 120 when it is converted.
            const double number = bounded(value, setting.least, setting.most, defaultOf(setting));
            if constexpr (std::is_same_v<T, double>) return number;
            return static_cast<T>(platform::truncate(number));
        }
    }

    /// What lies under the profile's key of that name.
    virtual const Value& stored(std::string_view name, bool global = false) const = 0;

protected:
    explicit SettingsReader(bool onDesktop) : onDesktop_(onDesktop) {}
    // Protected and not virtual, so a reader cannot be deleted through a pointer to this base.
    ~SettingsReader() = default;

    template <typename T>
    T defaultOf(const Setting<T>& setting) const {
        return onDesktop_ ? setting.desktop : setting.touch;
    }

private:
    // Anything but a finite number gives 0 if the least allows it, otherwise the default: a text
    // stored for musicVolume reads as 0, one for gameRenderScale as 2 on a desktop. That 0 lies
    // within the bounds only while most is not negative, which holds for every setting above.
    static double bounded(const Value& value, double least, double most, double fallback) {
        // NaN has to be kept out here, because std::clamp would hand it straight back.
        if (value.isNumber() && std::isfinite(value.number())) return std::clamp(value.number(), least, most);
        return least <= 0 ? 0 : fallback;
    }

    bool onDesktop_;
};
