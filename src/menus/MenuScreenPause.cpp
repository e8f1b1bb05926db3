#include "menus/MenuScreenPause.h"

#include "app/storage/Profile.h"
#include "game/Game.h"
#include "menus/Menu.h"
#include "menus/Shell.h"

MenuScreenPause::MenuScreenPause(Shell& app) : MenuScreen(app, "") {
    layout_.buttonunpause.onClick([this] { unpausing(); });
    layout_.buttonmenu.onClick([this] { app_.showScreen(C::MENU_SCREEN_MAIN); });
    setEnterAction([this] { unpausing(); });
}

void MenuScreenPause::refresh() {
    const Profile& profile = *app_.profile();
    reminder_.start(profile);
    const bool justResumed = platform::clockMs() - profile.enteredAt() < 1000;
    if (justResumed) reminder_.finish();
}

void MenuScreenPause::unpausing() {
    if (!app_.isOkToTogglePause()) return;
    app_.currentGame()->setGamePaused(false);
    app_.window(C::MENU_TYPE_GAME).hide();
}
