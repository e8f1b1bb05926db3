/*
 * Plays a fanfare at each show and leads on to the end of the game. That screen belongs to another
 * window, so this one has to be hidden expressly.
 */
#include "menus/MenuScreenCompletedAllLevels.h"

#include "audio/AudioMaster.h"
#include "menus/Menu.h"
#include "menus/Shell.h"

MenuScreenCompletedAllLevels::MenuScreenCompletedAllLevels(Shell& app) : MenuScreen(app, "CONTAINMENT COMPLETE") {
    layout_.buttonclose.onClick([this] {
        window().hide();
        app_.showScreen(C::MENU_SCREEN_END_OF_GAME);
    });
}

void MenuScreenCompletedAllLevels::refresh() {
    app_.audioMaster().finishedLevel50(AudioMasterEvent::level50DoneFanfare);
}
