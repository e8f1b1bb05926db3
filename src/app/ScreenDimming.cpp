/*
 * Lets the display dim 15 seconds after the first window shows, and wakes it once no window is
 * visible. Moving between windows keeps the first wait running, because the armed flag blocks a
 * second one.
 */
#include "app/ScreenDimming.h"

#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"
#include "menus/Menu.h"

namespace {

constexpr platform::Millis dimmingDelay = 15'000;

}

void ScreenDimming::windowShown() {
    if (armed_ || !isAllowed()) return;
    armed_ = true;
    const platform::Millis dimAfter = platform::clockMs() + dimmingDelay;
    tick_ = platform::onFrame(
        [this, dimAfter] {
            if (platform::clockMs() <= dimAfter) return;
            // Asked again, because the setting or the windows may have changed during the wait.
            if (isAllowed() && anyWindowIsVisible()) platform::device().keepScreenAwake(false);
            tick_.stop();
        },
        [dimAfter] { return dimAfter + 1; });
}

void ScreenDimming::windowHidden() {
    // A frame later, because one window often gives way to another.
    checkAfterHiding_ = platform::onNextFrame([this] {
        if (anyWindowIsVisible()) return;
        platform::device().keepScreenAwake(true);
        armed_ = false;
        tick_.stop();
    });
}

bool ScreenDimming::isAllowed() const {
    // Without a profile there is no setting to ask.
    return !app_.profile() || app_.profile()->get(setting::allowScreenDimmingOnMenus);
}

bool ScreenDimming::anyWindowIsVisible() const {
    return app_.window(C::MENU_TYPE_GAME).visible || app_.window(C::MENU_TYPE_MAIN).visible ||
           app_.window(C::MENU_TYPE_HIGHSCORES).visible;
}
