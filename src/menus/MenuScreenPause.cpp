#include "menus/MenuScreenPause.h"

#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"
#include "game/Game.h"
#include "menus/Menu.h"

MenuScreenPause::MenuScreenPause(ZorvaneMirrek& app) : MenuScreen(app, "") {
    layout_.buttonunpause.onClick([this] { unpausing(); });
    layout_.buttonmenu.onClick([this] { app_.mainMenu->show(C::MENU_SCREEN_MAIN); });
    setEnterAction([this] { unpausing(); });
}

void MenuScreenPause::refresh() {
    reminder_.start(*app_.profile());
    const bool justResumed = platform::clockMs() - app_.timeProfileWasLastSet < 1000;
    if (justResumed) reminder_.finish();
}

void MenuScreenPause::unpausing() {
    if (!app_.isOkToTogglePause()) return;
    app_.currentGame()->setGamePaused(false);
    app_.gameMenu->hide();
}
