/*
 * Keeps one row open and the profile's current room in step with it. Each change goes through
 * `select`, which needs an entered profile, and ends by telling the owner.
 */
#include "menus/lists/RoomList.h"

#include <algorithm>

#include "app/storage/Profile.h"
#include "menus/Shell.h"
#include "menus/lists/RoomListItem.h"
#include "stages/RoomsAndMissions.h"

RoomList::RoomList(Shell& app, platform::Size view, std::function<void()> selectionChanged)
    : ScrollContent("roomlist"), app_(app), viewHeight_(view.height), selectionChanged_(std::move(selectionChanged)) {
    for (const Room& room : RoomsAndMissions::ROOMS) rows_.push_back(&add<RoomListItem>(room, view.width));
    restack();
}

void RoomList::update() {
    const Profile& profile = *app_.profile();
    for (RoomListItem* row : rows_) row->determineIfCompleted(profile);
    const int number = RoomsAndMissions::getRoomNumber(profile.progress.getCurrentRoom());
    // Room numbers start at 1 and follow the order of the rows: room 3 is rows_[2]. Otherwise
    // nothing is selected.
    select(number > 0 ? rows_[number - 1] : nullptr);
    // Replaces the smaller scroll that `select` has just made.
    if (expanded_) y = 20 - expanded_->y;
}

void RoomList::tapListener(platform::Point point) {
    for (RoomListItem* row : rows_)
        if (point.y >= row->y && point.y < row->y + row->currentHeight()) return select(row);
}

void RoomList::select(RoomListItem* row) {
    // Closing comes before opening, so a tap on the open row leaves it open.
    if (expanded_) expanded_->collapse();
    expanded_ = row;
    if (row) row->expand();
    app_.profile()->progress.setCurrentRoom(row ? row->room.code : "");
    // Opening changes heights, so the rows need their new places before one is scrolled to.
    restack();
    if (row) bringIntoView(*row);
    selectionChanged_();
}

void RoomList::restack() {
    height_ = 0;
    for (RoomListItem* row : rows_) {
        row->y = height_;
        height_ += row->currentHeight();
    }
}

void RoomList::bringIntoView(const RoomListItem& row) {
    // Scrolls up just enough to show the row's end: one ending at 500 in a view of 300 needs y
    // -200 or less.
    y = std::min<double>(y, viewHeight_ - (row.y + row.currentHeight()));
    // Of a row that is taller than the view, the top wins.
    y = std::max<double>(y, -(row.y + RoomListItem::separator));
}
