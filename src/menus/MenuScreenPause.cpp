/*
 * Offers a paused player the way back to the game or to the main menu. The resume button and the
 * Enter action do the same.
 */
#include "menus/MenuScreenPause.h"

#include "app/storage/Profile.h"
#include "menus/Shell.h"

MenuScreenPause::MenuScreenPause(Shell& app) : MenuScreen(app, "") {
    layout_.buttonunpause.onClick([this] { app_.resumeFromPause(); });
    layout_.buttonmenu.onClick([this] { app_.showScreen(C::MENU_SCREEN_MAIN); });
    setEnterAction([this] { app_.resumeFromPause(); });
}

void MenuScreenPause::refresh() {
    const Profile& profile = *app_.profile();
    reminder_.start(profile);
    // Within a second of entering the profile the reminder is finished at once: entered at 5000
    // and shown at 5900, the gap is 900.
    const bool justResumed = platform::clockMs() - profile.enteredAt() < 1000;
    if (justResumed) reminder_.finish();
}
