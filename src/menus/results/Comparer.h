#pragma once

#include "menus/layouts/ComparerLayout.h"
#include "menus/results/Card.h"

/// Sets two results of a level side by side, category by category.
class Comparer : public Card {
public:
    Comparer();

    /// The level just played, named by its label, against a record.
    void seed(const LevelRecord& played, const LevelRecord& record, int level);
    void seed2(const LevelRecord& left, const LevelRecord& right, int level);
    /// Slides the content back to its start.
    void reset() { layout_.content.x = 0; }

private:
    void compare(const LevelRecord& left, const LevelRecord& right, int level);
    void startSliding(platform::Point stagePoint);

    ComparerLayout layout_{*this};
    platform::Listener sliding_, releasing_;
};
