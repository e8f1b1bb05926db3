#include "menus/MenuScreenCompletedAllLevels.h"

#include "app/ZorvaneMirrek.h"
#include "audio/AudioMaster.h"
#include "menus/Menu.h"

MenuScreenCompletedAllLevels::MenuScreenCompletedAllLevels(ZorvaneMirrek& app)
    : MenuScreen(app, "CONTAINMENT COMPLETE") {
    layout_.buttonclose.onClick([this] {
        app_.highScoresMenu->hide();
        app_.gameMenu->show(C::MENU_SCREEN_END_OF_GAME);
    });
}

void MenuScreenCompletedAllLevels::refresh() {
    app_.audioMaster->finishedLevel50(AudioMasterEvent::level50DoneFanfare);
}
