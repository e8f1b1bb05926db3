#pragma once

#include <vector>

#include "menus/widgets/Scroller.h"

class Profile;
struct Mission;

/// The missions, under a title for each mod string that they are played with.
class MissionList : public ScrollContent {
public:
    explicit MissionList(double width);

    /// Shows the profile's progress. A Zorv mission stays secret until the Gold one before it is completed.
    void update(const Profile& profile);

    double currentHeight() const override { return height_; }

private:
    struct Row {
        Node* node;
        double height;
        /// Both are none in a title row.
        const Mission* mission = nullptr;
        Node* completedMark = nullptr;
    };

    Row makeTitleRow(const Mission& first);
    Row makeMissionRow(const Mission& mission);

    double width_;
    std::vector<Row> rows_;
    double height_ = 0;
};
