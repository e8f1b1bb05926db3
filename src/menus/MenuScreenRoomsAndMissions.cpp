/*
 * Runs the headquarters, where the player picks a room or looks through the missions. Both views
 * stay in place and showTab() makes one visible, updates its list and redraws it. The profile
 * remembers the chosen tab and the current room.
 */
#include "menus/MenuScreenRoomsAndMissions.h"

#include "app/storage/Profile.h"
#include "menus/Menu.h"
#include "menus/MenuScreenMain.h"
#include "menus/Shell.h"

MenuScreenRoomsAndMissions::MenuScreenRoomsAndMissions(Shell& app) : MenuScreen(app, "HEADQUARTERS") {
    addChild(roomsView_);
    addChild(missionsView_);
    const auto stepRoom = [this](RoomStep step) {
        stepCurrentRoom(*app_.profile(), step);
        showTab(Tab::Rooms);
    };
    layout_.roomscover.onClick([this] { chooseTab(Tab::Rooms); });
    layout_.missionscover.onClick([this] { chooseTab(Tab::Missions); });
    layout_.buttonback.onClick([this] { app_.showScreen(C::MENU_SCREEN_MAIN); });
    // Unlike the back button, this one gives up the selection before it leaves.
    layout_.buttonexit.onClick([this] {
        rooms_.deselectEverything();
        app_.showScreen(C::MENU_SCREEN_MAIN);
    });
    layout_.buttonplay.onClick([this] { playButtonLogic(app_); });
    // Copies the lambda, since the local one ends with the constructor.
    layout_.buttonprev.onClick([stepRoom] { stepRoom(RoomStep::Back); });
    layout_.buttonnext.onClick([stepRoom] { stepRoom(RoomStep::On); });
}

// Uses showTab(), not chooseTab(), because the tab comes from the profile and need not be written
// back.
void MenuScreenRoomsAndMissions::refresh() {
    showTab(app_.profile()->get(setting::isOnTheRoomsTabInHQ) ? Tab::Rooms : Tab::Missions);
    app_.profile()->haveNowSeenHQMenu();
}

void MenuScreenRoomsAndMissions::chooseTab(Tab tab) {
    showTab(tab);
    app_.profile()->set(setting::isOnTheRoomsTabInHQ, tab == Tab::Rooms);
}

void MenuScreenRoomsAndMissions::showTab(Tab tab) {
    const bool rooms = tab == Tab::Rooms;
    layout_.roomscover.setChosen(rooms);
    layout_.missionscover.setChosen(!rooms);
    roomsView_.visible = rooms;
    missionsView_.visible = layout_.missionsNote.visible = !rooms;
    // Reads roomsView_.visible, so it must follow the lines that set it.
    updateRoomExitButton();

    // Only the list on show is updated; the other catches up when its tab is opened.
    if (rooms)
        rooms_.update();
    else
        missions_.update(*app_.profile());
    Scroller& view = rooms ? roomsView_ : missionsView_;
    view.setLowRes(app_.profile()->get(setting::lowResScrolling));
    view.correctContentPosition();
    view.redrawContent();
}

// On the rooms tab either the four buttons or the note show, depending on whether there is a
// current room. On the missions tab neither does.
void MenuScreenRoomsAndMissions::updateRoomExitButton() {
    const bool inRoom = !app_.profile()->progress.getCurrentRoom().empty();
    for (Button* button : {&layout_.buttonexit, &layout_.buttonprev, &layout_.buttonplay, &layout_.buttonnext})
        button->visible = roomsView_.visible && inRoom;
    layout_.roomsNote.visible = roomsView_.visible && !inRoom;
}
