#pragma once

#include <functional>
#include <vector>

#include "menus/widgets/Scroller.h"

class RoomListItem;
class Shell;

/// The rooms of the campaign. The profile's current room is the one row that is open.
class RoomList : public ScrollContent {
public:
    RoomList(Shell& app, platform::Size view, std::function<void()> selectionChanged);

    /// Shows the entered profile's progress, and scrolls to its current room.
    void update();
    /// Leaves the profile without a current room.
    void deselectEverything() { select(nullptr); }

    double currentHeight() const override { return height_; }
    void tapListener(platform::Point point) override;

private:
    void select(RoomListItem* row);
    void restack();
    void bringIntoView(const RoomListItem& row);

    Shell& app_;
    double viewHeight_;
    std::function<void()> selectionChanged_;
    std::vector<RoomListItem*> rows_;
    RoomListItem* expanded_ = nullptr;
    double height_ = 0;
};
