#pragma once

#include "menus/widgets/Decoration.h"
#include "menus/widgets/Label.h"

class Profile;
struct Room;

/// One room's heading, which opens to show its objective and its rules.
class RoomListItem : public platform::Node {
public:
    /// Above every row but the first.
    static constexpr double separator = 2;

    RoomListItem(const Room& listedRoom, double width);

    const Room& room;

    void expand();
    void collapse();
    void determineIfCompleted(const Profile& profile);
    double currentHeight() const { return top_ + height_; }

private:
    double width_, top_, height_ = 0;
    Decoration frame_, completedtxt_;
    Label descriptiontxt_, modtxt_;
};
