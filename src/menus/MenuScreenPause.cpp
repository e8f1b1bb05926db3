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
    const Profile& profile = *app_.profile();
    const bool remind = profile.get(setting::doRemindAboutProfileAfterGameOver);
    layout_.profilenametxt.setText(remind ? "< " + profile.seal() + " >" : "");
    reminderFade_.stop();
    layout_.revealReminder(0);
    if (!remind) return;

    const bool justResumed = platform::clockMs() - app_.timeProfileWasLastSet < 1000;
    if (justResumed)
        layout_.revealReminder(1);
    else
        reminderFade_.start(10, 300, [this](double share) { layout_.revealReminder(easeOut(share)); });
}

void MenuScreenPause::unpausing() {
    if (!app_.isOkToTogglePause()) return;
    app_.currentGame()->setGamePaused(false);
    app_.gameMenu->hide();
}
