/*
 * Plays the drawing of walls by hand through the driver: a held pointer visits cells, the level
 * turns them into a path, and the release either drops the path or has it built. The tests compare
 * the path's cells, its picture, and the black cells and points that come of it. They start on the
 * quiet board, where the stuck atom cannot disturb a drawing.
 */
#include "game/Boards.h"

namespace {

using Spots = std::vector<Spot>;

// A press before the gate opens would be refused, so the wait has to come before the first stroke.
Driver drawingOn(Board board) {
    auto play = Driver::resuming(board);
    play.waitForInputGate();
    return play;
}

/// Presses at the first spot and moves through the others, without letting go.
void draw(Driver& play, const Spots& spots) {
    play.moveTo(play.centreOf(spots.front()));
    play.press();
    // Visits the first spot again, so that even a drawing of one spot has a move after its press.
    for (const Spot spot : spots) play.moveTo(play.centreOf(spot));
}

// The path holds cell numbers; as spots they can be compared with the tables and are readable in a
// failure.
Spots pathOf(const Driver& play) {
    Spots spots;
    for (const int cell : play.level().drawnPath().cells()) spots.push_back({C::columnOf(cell), C::rowOf(cell)});
    return spots;
}

TEST(DrawnPath, GrowsFromAWallColumnsFirstAndFindsItsWayRoundWalls) {
    Board board = quietBoard("DRA");
    board.walls.push_back({{14, 5}, {14, 5}});
    board.walls.push_back({{20, 0}, {20, 3}});
    board.walls.push_back({{22, 0}, {22, 3}});
    // The edge of the board counts as a wall: {0, 5} begins a path at the left edge, and {1, 19}
    // finishes one at the bottom. Following the wall it began at does not finish a path. Cell {21,
    // 2} lies between the two pillars and touches both, so it is begun and finished at once.
    const struct {
        const char* what;
        Spots moves, path;
        bool finished;
    } cases[] = {
        {"in the open", {{10, 10}, {10, 11}}, {}, false},
        {"reaching a wall begins it", {{10, 18}, {10, 19}}, {{10, 19}}, false},
        {"columns first", {{0, 5}, {2, 7}}, {{0, 5}, {1, 5}, {2, 5}, {2, 6}, {2, 7}}, false},
        {"back over itself", {{0, 5}, {2, 5}, {1, 5}}, {{0, 5}, {1, 5}, {2, 5}}, false},
        {"round a wall", {{13, 5}, {15, 6}}, {{13, 5}, {13, 6}, {14, 6}, {15, 6}}, false},
        {"along its own wall", {{0, 5}, {0, 7}}, {{0, 5}, {0, 6}, {0, 7}}, false},
        {"to another wall", {{0, 18}, {1, 19}}, {{0, 18}, {1, 18}, {1, 19}}, true},
        {"a gap of one cell", {{21, 2}}, {{21, 2}}, true},
    };
    for (const auto& each : cases) {
        auto play = drawingOn(board);
        draw(play, each.moves);
        EXPECT_EQ(pathOf(play), each.path) << each.what;
        EXPECT_EQ(play.level().drawnPath().isFinished(), each.finished) << each.what;
        EXPECT_EQ(play.raised(C::AUDIO_EVENT_PAINT), !each.path.empty()) << each.what;
    }
}

TEST(DrawnPath, ShowsAsDotsThatGetWhiteCentresOnceItIsFinished) {
    auto play = drawingOn(quietBoard("DRA"));
    // The picture has 32 by 24 pixels for a cell, so this is the middle of column 20, row 1, which
    // both strokes below pass through.
    const auto centreOfDot = [&] { return play.picture(896, 480).pixel(20 * 32 + 16, 24 + 12); };
    const platform::Colour floor = centreOfDot();
    draw(play, {{20, 0}, {20, 8}});
    EXPECT_EQ(centreOfDot(), platform::rgb(0x000000));
    play.release();
    EXPECT_EQ(centreOfDot(), floor) << "an unfinished path is dropped";
    draw(play, {{20, 0}, {20, 19}});
    EXPECT_EQ(centreOfDot(), platform::rgb(0xffffff));
}

TEST(DrawnPath, TwoAbortsDiscardItAndOnlyANewPressBeginsAnother) {
    auto play = drawingOn(quietBoard("DRA"));
    draw(play, {{20, 0}, {20, 2}});
    play.game().action(C::ACTION_ABORT, 0, 0);
    EXPECT_EQ(pathOf(play).size(), 3u);
    play.game().action(C::ACTION_ABORT, 0, 0);
    // The button is still down here, and this cell at the top edge would begin a path if the
    // stroke were still alive.
    play.moveTo(play.centreOf(Spot{22, 0}));
    EXPECT_EQ(pathOf(play), Spots{});
    play.release();
    draw(play, {{22, 0}});
    EXPECT_EQ(pathOf(play), (Spots{{22, 0}}));
}

// Ten cells from the top edge to the right edge. They shut off 4 + 3 + 2 + 1 + 1 = 11 more in rows
// 0 to 4, which makes the 21 below.
const Spots staircase{{23, 0}, {23, 1}, {24, 1}, {24, 2}, {25, 2}, {25, 3}, {26, 3}, {26, 4}, {26, 5}, {27, 5}};
/// The staircase and the corner that it cuts off.
constexpr int cellsOfStaircase = 21;

TEST(DrawnPath, AWindingWallEarnsABonusThatShowsForThreeSeconds) {
    auto play = drawingOn(quietBoard("DRA"));
    draw(play, staircase);
    play.release();
    play.keyFrames(6);
    // A cell earns 7 points as with any other wall, and 20 more for the winding: 21 * 27 = 567.
    EXPECT_EQ(play.game().score(), cellsOfStaircase * (7 + 20));
    EXPECT_EQ(pathOf(play), Spots{});
    play.wait(2700);
    EXPECT_TRUE(play.game().hud().bonus().visible);
    play.wait(400);
    EXPECT_FALSE(play.game().hud().bonus().visible);
}

TEST(DrawnPath, IsBuiltToItsEndAfterARestart) {
    auto play = drawingOn(quietBoard("DRA"));
    draw(play, staircase);
    play.release();
    play.keyFrames(2);
    play.restartAndResume();
    play.keyFrames(5);
    for (const Spot spot : staircase) EXPECT_TRUE(play.isBlack(spot)) << spot.column << ',' << spot.row;
    // The 3 are the quiet board's own wall, so nothing beyond the corner was filled.
    EXPECT_EQ(play.game().numberOfBlackCells(), 3 + cellsOfStaircase);
}

}
