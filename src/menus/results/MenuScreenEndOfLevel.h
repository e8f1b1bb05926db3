#pragma once

#include <array>
#include <optional>

#include "menus/MenuScreen.h"
#include "menus/layouts/EndOfLevelLayout.h"
#include "platform/Device.h"

/// After each level of a free game: praise, and the level's records. A tap on a record compares it with the level just
/// played; dropping it on another compares the two.
class MenuScreenEndOfLevel : public MenuScreen {
public:
    explicit MenuScreenEndOfLevel(Shell& app);

    /// Also stores the profile's record of the level.
    void refresh() override;
    platform::Size size() const override { return EndOfLevelLayout::sizeOf(currentFrame()); }

private:
    /// Blocks are numbered like the other profiles, from 1; the own block is 0.
    static constexpr int own = 0;

    struct Press {
        int block = own;
        platform::Millis time = 0;
        platform::Point stagePoint, coverPosition;
        bool dragging = false;
    };

    void makeRecords();
    EndOfLevelLayout::Frame chooseFrame() const;
    void goToFrame(EndOfLevelLayout::Frame chosen);
    void seedBlocks();
    void nextLevel();

    void bindCover(Cover& cover, int block);
    Cover& coverOf(int block) const;
    void follow(platform::Point stagePoint);
    void tap();
    void drop(platform::Point stagePoint);
    void showComparer();

    EndOfLevelLayout layout_{*this};
    int level_ = 0;
    LevelRecord played_, oldRecord_;
    /// By block: the own new record, then those of the other profiles.
    std::array<std::optional<LevelRecord>, 1 + LevelRecords::otherProfiles> records_;
    Press press_;
    platform::Listener following_, releasing_;
};
