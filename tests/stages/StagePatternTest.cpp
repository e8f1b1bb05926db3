/*
 * Checks the wall patterns from which stages are put together, the random stages drawn from them,
 * and the walls that mods and the title stamp on a level. Everything is compared as a WallSet, one
 * flag for each cell, so expected shapes can be written as rectangles joined with set operations.
 * Levels are turned into the same form before they are compared.
 */
#include <gtest/gtest.h>

#include <set>

#include "playfield/PlayArea.h"
#include "stages/StagePatterns.h"
#include "support/Driver.h"

namespace {

using namespace StagePatterns;

// Turning by 180 degrees reverses the cell numbers, so the first cell swaps with the last, and the
// corner (0, 0) with (27, 19).
WallSet halfTurned(const WallSet& walls) {
    WallSet turned;
    for (int cell = 0; cell < C::CELLS; ++cell) turned[cell] = walls[C::CELLS - 1 - cell];
    return turned;
}

// Both corners belong to the rectangle: (3, 3) to (24, 16) is 22 columns by 14 rows, or 308 cells.
WallSet rectangle(Spot from, Spot to) {
    WallSet walls;
    for (int row = from.row; row <= to.row; ++row)
        for (int column = from.column; column <= to.column; ++column) walls.set(Spot{column, row}.cell());
    return walls;
}

WallSet wallsOf(const Level& level) {
    WallSet walls;
    for (const Cell& cell : level.playArea().grid.cells()) walls[cell.number] = cell.isBlack();
    return walls;
}

// What lies outside the middle is a band three cells wide along every edge.
const WallSet middle = rectangle({3, 3}, {24, 16});

TEST(StagePatterns, HaveTheirSizesPlacesAndSymmetry) {
    int small = 0, medium = 0, islands = 0, inTheBand = 0;
    std::multiset<std::size_t> large;
    std::set<std::string> shapes;
    for (const StagePattern& pattern : PATTERNS) {
        const WallSet walls = pattern.walls();
        SCOPED_TRACE(pattern.piece.rows);
        EXPECT_EQ(walls, halfTurned(walls));
        EXPECT_GE(walls.count(), 2u);
        shapes.insert(walls.to_string());

        // Up to 20 walls is small, 21 to 48 medium and more is large; 92, 21 and 3 patterns make
        // up the 116.
        if (walls.count() > 48)
            large.insert(walls.count());
        else
            ++(walls.count() <= 20 ? small : medium);

        // 52 patterns lie wholly in the middle and 61 wholly in the band. The other three reach
        // into both, and must stay under the 56 walls that a whole stage has at least.
        if ((walls & ~middle).none())
            ++islands;
        else if ((walls & middle).none())
            ++inTheBand;
        else
            EXPECT_LT(walls.count(), 56u) << "a stage by itself";
    }
    EXPECT_EQ(PATTERNS.size(), 116u);
    EXPECT_EQ(small, 92);
    EXPECT_EQ(medium, 21);
    EXPECT_EQ(large, (std::multiset<std::size_t>{66, 74, 92}));
    EXPECT_EQ(islands, 52);
    EXPECT_EQ(inTheBand, 61);
    EXPECT_EQ(shapes.size(), 115u);
    // This pair is the one repeated shape, which is why 116 patterns give 115 shapes.
    EXPECT_EQ(PATTERNS[8].walls(), PATTERNS[76].walls());
    // The text is read from (6, 5) with a slash ending each row, so nine slashes lead from row 5
    // to row 14 and only the four corners of the box are walls.
    EXPECT_EQ(PATTERNS[0].walls(), (WallPiece{6, 5, "X..............X/////////X..............X"}.walls()));
    EXPECT_EQ(PATTERNS[7].walls(), rectangle({6, 5}, {21, 14}) & ~rectangle({7, 6}, {20, 13}));
    EXPECT_EQ(PATTERNS[104].walls(), ~rectangle({1, 1}, {26, 18}));
}

TEST(StagePatterns, ARandomStageIsSymmetricAndFillsBothBandAndMiddle) {
    // A fixed seed makes every run draw the same 200 stages.
    platform::SeededChance chance(1);
    std::set<std::string> stages;
    for (int draw = 0; draw < 200; ++draw) {
        const WallSet walls = getRandomMap(chance);
        EXPECT_GE(walls.count(), 56u);
        EXPECT_TRUE((walls & middle).any() && (walls & ~middle).any());
        EXPECT_EQ(walls, halfTurned(walls));
        stages.insert(walls.to_string());
    }
    // At most nine of the 200 draws may repeat an earlier stage.
    EXPECT_GT(stages.size(), 190u);
}

TEST(StagePatterns, EachQuarterOfChanceHasItsHelpfulStart) {
    // Each quarter includes its lower bound: 0.249 is still in the first and 0.25 is already in
    // the second. Every start is a line of ten cells from an edge inwards.
    EXPECT_EQ(helpfulStart(0.249), rectangle({18, 10}, {27, 10}));
    EXPECT_EQ(helpfulStart(0.25), rectangle({0, 9}, {9, 9}));
    EXPECT_EQ(helpfulStart(0.5), rectangle({15, 0}, {15, 9}));
    EXPECT_EQ(helpfulStart(0.75), rectangle({14, 10}, {14, 19}));
}

TEST(StagePatterns, ModsStampTheirWalls) {
    EXPECT_EQ(wallsOf(Driver::playing("FRA-HE4").level()), ~rectangle({2, 4}, {25, 15}));
    EXPECT_EQ(wallsOf(Driver::playing("HLP").level()).count(), 10u);

    const WallSet all = wallsOf(Driver::playing("FRA-STA").level());
    // The stage adds walls of its own, so the frame is masked out and only has to be complete.
    EXPECT_EQ(all & frame(2, 2), frame(2, 2));
    EXPECT_TRUE((all & middle).any());
}

TEST(StagePatterns, OnlyTheFirstAttractGameOfARunShowsTheTitle) {
    EXPECT_EQ(title().count(), 139u);
    Driver play;
    // Asks for the attract game at each call, since a new one takes its place on the way back to
    // the profile selection.
    const auto attractWalls = [&] { return wallsOf(*play.app().dummyGame()->currentLevel()); };
    EXPECT_EQ(attractWalls(), title());

    play.enterProfile();
    play.app().startNewGame();
    // The title belongs to the attract game and must not carry over into a game that is played.
    EXPECT_TRUE(wallsOf(play.level()).none());
    play.app().profileSelection();
    EXPECT_NE(attractWalls(), title());
    EXPECT_GE(attractWalls().count(), 56u);

    play.restart();
    // A restart begins a new run, so the title is due again.
    EXPECT_EQ(attractWalls(), title());
}

}
