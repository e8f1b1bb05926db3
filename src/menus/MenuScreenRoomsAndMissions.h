/*
 * Declares the headquarters screen, with a list and a scrolling view for each tab.
 */
#pragma once

#include "menus/MenuScreen.h"
#include "menus/layouts/RoomsAndMissionsLayout.h"
#include "menus/lists/MissionList.h"
#include "menus/lists/RoomList.h"

/// The headquarters: one tab for the rooms and one for the missions.
class MenuScreenRoomsAndMissions : public MenuScreen {
public:
    explicit MenuScreenRoomsAndMissions(Shell& app);

    void refresh() override;
    platform::Size size() const override { return Layout::size; }

private:
    using Layout = RoomsAndMissionsLayout;

    enum class Tab { Rooms, Missions };
    void chooseTab(Tab tab);
    void showTab(Tab tab);
    void updateRoomExitButton();

    Layout layout_{*this};
    // The callback lets the list bring the room buttons up to date when it reports a change.
    RoomList rooms_{app_, Layout::view.size(), [this] { updateRoomExitButton(); }};
    MissionList missions_{Layout::view.width};
    // The views are built on the lists, so they are declared after them, and are destroyed before
    // them.
    Scroller roomsView_{rooms_, Layout::view}, missionsView_{missions_, Layout::view};
};
