/*
 * Checks what a string of mods does to the numbers of a level: atoms, lives, time, the area to
 * clear, and the bonus paid at the end. Each test builds a Rulebook from a string and asks it for
 * one value. Many rows combine several mods, because the order in which they are applied changes
 * the result.
 */
#include "rules/Rulebook.h"

#include <gtest/gtest.h>

#include "rules/Bonus.h"
#include "stages/Courses.h"

namespace {

struct AtLevel {
    const char* mods;
    int level;
    int expected;
};

}

TEST(Rulebook, AtomsAreMultipliedBeforeTheyAreAdded) {
    // In the last row 55 atoms become 82 with INT, cut down from 82.5, then 164 with DBL, and 1 +
    // 3 + 5 make 173. SIN takes its atom off before the multiplying: with INT, 2 becomes 1, and
    // 1.5 is cut to 1. At least one atom is left, as MI1-SIN shows.
    const AtLevel cases[] = {
        {"", 0, 1},    {"", 1, 2},        {"", 49, 50},      {"", 50, 55},      {"SIN", 50, 54},
        {"INT", 1, 3}, {"INT-SIN", 1, 1}, {"DBL-INT", 2, 8}, {"MI1-SIN", 1, 1}, {"DBL-INT-PL1-PL3-PL5", 50, 173},
    };
    for (const auto& [mods, level, atoms] : cases) {
        EXPECT_EQ(Rulebook(mods).getNumberOfBallsAtTheStartOfLevel(level), atoms) << mods << " on " << level;
    }
}

TEST(Rulebook, LivesComeInANewBatchUnlessTheyAreSet) {
    constexpr int livesLeft = 12;
    // The 12 lives left matter where LIM or LIV carries them over: LIM-XTR gives 12 + 1. LIV sets
    // 30 on level 1 and adds nothing on level 7. HRD halves before the extras are added: 30 / 2 +
    // 4 = 19.
    const AtLevel cases[] = {
        {"", 1, 2},
        {"", 50, 30},
        {"XTR", 50, 2},
        {"LIM-XTR", 3, 13},
        {"HRD-LIM-XTR", 3, 7},
        {"HRD", 2, 2},
        {"HRD-SIN", 1, 1},
        {"ESY-HRD", 3, 2},
        {"1UP-2UP-3UP-ESY", 1, 10},
        {"LIV", 1, 30},
        {"4UP-HRD-LIV", 1, 19},
        {"LIM-LIV", 1, 30},
        {"4UP-ESY-LIV", 7, livesLeft},
    };
    for (const auto& [mods, level, lives] : cases) {
        EXPECT_EQ(Rulebook(mods).getNumberOfLivesAtTheStartOfLevel(livesLeft, level), lives) << mods << " on " << level;
    }
}

TEST(Rulebook, TimeIsAdjustedThenDoubledAndNeverNegative) {
    // Times are in tenths of a second; without mods they fit 1250 plus 250 for each level. T10
    // starts from 100, the three TM mods take off 80, and TIM doubles the remaining 20 to 40;
    // doubling first would give 120.
    const AtLevel cases[] = {
        {"", 1, 1500},
        {"", 50, 13750},
        {"STR", 1, 600},
        {"SSS", 1, 80},
        {"90P-SSS-STR", 2, 138},
        {"STR-T10", 2, 700},
        {"T20-T90", 9, 200},
        {"T30-TP1-TP2-TP5-TP9", 9, 680},
        {"T10-TIM-TM1-TM2-TM5", 1, 40},
        {"00P-SSS-TIM-TM5", 1, 0},
    };
    for (const auto& [mods, level, time] : cases) {
        EXPECT_EQ(Rulebook(mods).getAmountOfTimeAtTheStartOfLevel(level), time) << mods << " on " << level;
    }
}

TEST(Rulebook, OneBaseShareCountsAndTheExtrasAddUp) {
    // Of several base shares one counts: 10P gives 56 of 560 cells. Extras are added to it, 280 +
    // 28 + 56 = 364, and the sum isn't held to the board's size, so 125% asks for 700 cells.
    const std::pair<const char*, int> cases[] = {
        {"", 420}, {"00P", 0}, {"00P-10P-50P", 56}, {"50P-P05-P10", 364}, {"90P-P05-P10-P20", 700},
    };
    for (const auto& [mods, cells] : cases) {
        EXPECT_EQ(Rulebook(mods).getNumberOfClearedCellsNeededToCompleteALevel(), cells) << mods;
    }
}

TEST(Rulebook, RivalCodesGoByTheBooksOrderNotTheStrings) {
    const Rulebook book("023-002-FRA-R7K-R3X-R64-S99-S50-WI4");
    EXPECT_EQ(book.getStartLevelNumber(), 19);
    EXPECT_EQ(book.getGameSpeedModifierNumber(), 0.75);
    EXPECT_EQ(book.getTopBottomPadding(), 2);
    EXPECT_EQ(book.getLeftRightPadding(), 4);
    // Courses don't exclude each other: both are used, in the order of the book though the string
    // names 023 first. Course 2 stands at index 1.
    EXPECT_EQ(book.useCourse(), (std::vector{&Courses::COURSES[1], &Courses::COURSES[22]}));
}

TEST(Rulebook, ACodeCountsWhereverItStandsWholeInTheString) {
    // The code is looked for anywhere in the string, without regard to dashes, but its letters
    // must be together and in capitals.
    EXPECT_TRUE(Rulebook("xxTRBxx").turboWallbuilders());
    for (const char* mods : {"TR-B", "trb", "TR", "\xC3\x84TR"})
        EXPECT_FALSE(Rulebook(mods).turboWallbuilders()) << mods;
}

TEST(Bonus, PaysForTimeLivesAndAreaAtTheSpeedPlayed) {
    const struct {
        const char* mods;
        int level, time, lives, blackCells;
        double fastShare;
        // Area pays 62.5 for each cell above 448: 449 cells give 63 and 504 give 56 * 62.5 = 3500.
        // With BBB it counts from the goal instead, 500 - 420 = 80 cells for 5000, and a goal at
        // or beyond the full board pays 0. A fast share of 0 halves the bonus, from 5250 to 2625.
        int bonus;
    } cases[] = {
        {"", 1, 1000, 2, 460, 1, 5250},
        {"", 1, 1000, 2, 460, 0, 2625},
        {"", 1, 0, 0, 448, 1, 0},
        {"", 1, 0, 0, 449, 1, 63},
        {"", 1, 0, 0, 504, 1, 3500},
        {"", 10, 500, 3, 530, 0.75, 27688},
        {"KEY", 3, 1000, 2, 560, 1, 63},
        {"KEY-LVA", 3, 1000, 2, 560, 1, 4563},
        {"00P-KEY-LVA-SSS-TM5", 1, 0, 2, 560, 1, 0},
        {"BBB", 1, 0, 0, 500, 1, 5000},
        {"90P-BBB-P10", 1, 0, 0, 560, 1, 0},
        {"90P-BBB-P20", 1, 0, 0, 560, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(C::calculateBonus(c.level, c.time, c.lives, c.blackCells, c.fastShare, Rulebook(c.mods)), c.bonus)
            << c.mods << " with " << c.blackCells << " cells";
    }
}
