/*
 * Tests how a flag answers a pointer, with plain cell coordinates and made-up times instead of a
 * game. A flag is placed at time 0, so the time handed to each call is also its age. A call may
 * turn the flag, slide it across its line or nudge it along the line, depending on its age, its
 * settings and the moves before.
 */
#include "game/FlagAim.h"

#include <gtest/gtest.h>

namespace {

struct Stand {
    int column, row;
    bool vertical;

    bool operator==(const Stand&) const = default;
    // Lets a failed comparison print the stand in words instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Stand& stand) {
        return out << stand.column << ',' << stand.row << (stand.vertical ? " vertical" : " horizontal");
    }
};

Stand standOf(const FlagAim& aim) {
    return {aim.column(), aim.row(), aim.isUpDown()};
}

/// Placed at time 0.
FlagAim placed(Stand stand) {
    FlagAim aim;
    aim.setUpDown(stand.vertical);
    aim.place(stand.column, stand.row, 0);
    return aim;
}

TEST(FlagAim, ThePointerTurnsTheFlagAndSlidesItAcross) {
    const FlagSettings plain, steady{.requireMoreFingerMovementToTurn = true};
    // A vertical flag slides by columns and a horizontal one by rows; the other coordinate stays.
    // In the first case the pointer is 3 columns and 1 row away, so the flag turns horizontal and
    // then takes over row 11 but keeps column 10. Results are held within the board: column 40
    // becomes 27 and row -2 becomes 0.
    const struct {
        const char* what;
        FlagSettings settings;
        Stand from;
        int column, row;
        Stand to;
    } cases[] = {
        {"further sideways", plain, {10, 10, true}, 13, 11, {10, 11, false}},
        {"further down", plain, {10, 10, false}, 11, 13, {11, 10, true}},
        {"a tie keeps it vertical", plain, {10, 10, true}, 12, 12, {12, 10, true}},
        {"a tie keeps it horizontal", plain, {10, 10, false}, 12, 12, {10, 12, false}},
        {"one cell is too little", steady, {10, 10, true}, 11, 11, {10, 10, true}},
        {"two cells are enough", steady, {10, 10, true}, 12, 10, {10, 10, false}},
        {"one cell to the top edge", steady, {10, 1, false}, 11, 0, {11, 1, true}},
        {"one cell to the right edge", steady, {26, 5, true}, 27, 6, {26, 6, false}},
        {"well above the board", plain, {10, 0, false}, 12, -2, {12, 0, true}},
        {"above the board but far aside", plain, {10, 0, true}, 13, -2, {10, 0, false}},
        {"well left of the board", plain, {0, 5, true}, -2, 7, {0, 7, false}},
        {"sliding off", {.disableSidewaysMovement = true}, {10, 10, true}, 13, 11, {10, 10, false}},
        {"turning off", {.normalTurningAllowed = false}, {10, 10, true}, 13, 11, {10, 11, true}},
        {"locked to the finger", {.lockToFinger = true}, {10, 10, true}, 40, 11, {27, 11, true}},
    };
    for (const auto& each : cases) {
        FlagAim aim = placed(each.from);
        // At 400 both waits are over, so the answer is true even in the case where the flag stays
        // as it was.
        EXPECT_TRUE(aim.turnTowards(each.column, each.row, each.settings, 400)) << each.what;
        EXPECT_EQ(standOf(aim), each.to) << each.what;
    }
}

TEST(FlagAim, AFreshFlagWaitsBeforeItTurnsAndLongerBeforeItSlides) {
    FlagAim aim = placed({10, 10, true});
    EXPECT_FALSE(aim.turnTowards(13, 11, {}, 301));
    EXPECT_EQ(standOf(aim), (Stand{10, 10, true}));
    // The turn is carried out in this call, but the answer is still false because the slide has
    // yet to come.
    EXPECT_FALSE(aim.turnTowards(13, 11, {}, 302));
    EXPECT_FALSE(aim.turnTowards(13, 11, {}, 351));
    EXPECT_EQ(standOf(aim), (Stand{10, 10, false}));
    EXPECT_TRUE(aim.turnTowards(13, 11, {}, 352));
    EXPECT_EQ(standOf(aim), (Stand{10, 11, false}));
}

TEST(FlagAim, ASwingAndItsReturnNudgeTheFlagAlongItsLine) {
    FlagAim aim = placed({10, 10, false});
    platform::Millis now = 0;
    // The flag and the time carry over from one call to the next, so the expectations below build
    // on each other and cannot be reordered.
    const auto swingAfter = [&](int rest, std::initializer_list<int> columns, FlagSettings settings = {}) {
        now += rest;
        for (const int column : columns) aim.turnTowards(column, 10, settings, now += 50);
        return aim.column();
    };
    EXPECT_EQ(swingAfter(500, {10, 11, 10}), 10) << "too short a swing";
    // The pointer goes two cells right and comes back; the flag moves one cell in the direction of
    // the return, from 10 to 9.
    EXPECT_EQ(swingAfter(0, {12, 10}), 9);
    EXPECT_EQ(swingAfter(0, {12, 10}), 8);
    EXPECT_EQ(swingAfter(0, {8, 10}), 8) << "the other way needs a rest first";
    // After the rest a swing to the left counts, and its return takes the flag right again, from 8
    // to 9.
    EXPECT_EQ(swingAfter(500, {10, 8, 10}), 9);
    EXPECT_EQ(swingAfter(500, {10, 8, 10}, {.disableNudgeMovement = true}), 9);
}

}
