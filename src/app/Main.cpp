/*
 * Joins the runtime's signals to the application object and looks after the window and its icon.
 * Deactivation, hiding and exit each save the progress and call for a pause. Sound is touched only
 * once hasStorageAndSound() holds, because these signals can arrive while the loader is still at
 * work.
 */
#include "app/Main.h"

#include "app/storage/Profile.h"
#include "audio/AudioMaster.h"
#include "platform/Inputs.h"
#include "shared/ControlSettings.h"

using platform::device;

Main::Main() {
    platform::Runtime& runtime = platform::runtime();
    device().keepScreenAwake(true);
    listeners_.push_back(runtime.activated.listen([this] { onMainActivate(); }));
    listeners_.push_back(runtime.deactivated.listen([this] { onMainDeactivate(); }));
    listeners_.push_back(runtime.inputs().keyPressed.listen([this](auto& event) { onMainKeyDown(event); }));
    listeners_.push_back(runtime.inputs().keyReleased.listen([this](auto& event) { onMainKeyUp(event); }));
    if (C::isPC()) {
        listeners_.push_back(runtime.closing.listen([this] { doDesktopExit(); }));
        openWindow();
    } else {
        device().setFullScreen(true);
    }
}

void Main::openWindow() {
    const std::filesystem::path icons = platform::folders().application / "icons";
    device().setWindowIcon(icons / "zorvicon128.png");
    device().showWindow();
    const platform::IconPlace place = device().iconPlace();
    if (place == platform::IconPlace::None) return;
    // Set before the icon is chosen and the menu built, as both depend on it.
    hasTray_ = place == platform::IconPlace::Tray;
    device().showIcon(icons / (hasTray_ ? "zorvicon16.png" : "zorvicon128.png"), title, [this] { toggleHidden(); });
    reflectIconMenu();
}

void Main::reflectIconMenu() {
    std::vector<platform::IconMenuItem> items;
    // The wording is fixed when the menu is built, so toggleHidden() builds it anew after each
    // change.
    if (hasTray_) items.push_back({device().isWindowVisible() ? "Hide" : "Show", [this] { toggleHidden(); }});
    items.push_back({"Exit", [this] { doDesktopExit(); }});
    device().setIconMenu(std::move(items));
}

void Main::onMainActivate() {
    if (!C::isPC() && ZC.hasStorageAndSound()) ZC.audioMaster().setHardMusicStop(false);
    const Profile* const profile = ZC.profile();
    // With no profile chosen yet, the rate is 120 and the screen is kept awake.
    platform::setFrameRate(profile ? profile->get(setting::targetFPS) : 120);
    device().keepScreenAwake(!profile || !profile->get(setting::allowScreenDimmingOnMenus));
}

void Main::onMainDeactivate() {
    ZC.finalSaveBeforeExit();
    ZC.pauseGameDueToExit();
    // Both changes are undone by onMainActivate(); the desktop keeps its rate and music when it
    // loses focus.
    if (!C::isPC()) {
        platform::setFrameRate(5);
        if (ZC.hasStorageAndSound()) ZC.audioMaster().setHardMusicStop(true);
    }
    device().keepScreenAwake(false);
}

void Main::doDesktopExit() {
    ZC.finalSaveBeforeExit();
    ZC.pauseGameDueToExit();
    device().removeIcon();
    device().exit();
}

void Main::toggleHidden() {
    // This is asked when the window comes back too, and nothing here resumes the game.
    if (ZC.isOkToTogglePause()) ZC.pauseGameDueToExit();
    if (device().isWindowVisible()) {
        device().hideWindow();
        ZC.finalSaveBeforeExit();
        if (ZC.hasStorageAndSound()) ZC.audioMaster().enteredSfxPicker();
    } else {
        device().showWindow();
        if (ZC.hasStorageAndSound()) ZC.audioMaster().exitedSfxPicker();
    }
    reflectIconMenu();
}
