/*
 * Checks the rules of the board on a real level: neighbouring cells, bounces, hits on unfinished
 * walls, painting, searches for empty cells and copies of the grid. Tests resume a play from a
 * small Board, reach its live Grid through gridOf(), put contents into cells by hand and then
 * either ask the grid directly or let key frames pass. paintAt() reads the painted background, so
 * a test can tell whether a change was shown. The copy tests compare a second Grid with the one in
 * play, which must not notice it.
 */
#include <gtest/gtest.h>

#include "game/LevelLayers.h"
#include "platform/Runtime.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/LavaLayout.h"
#include "rules/ModSet.h"
#include "rules/WallContact.h"
#include "support/Driver.h"

namespace {

// The grid returned is the one being played, so whatever a test places in it takes part in the
// next key frame.
Grid& gridOf(const Driver& play) {
    return play.level().playArea().grid;
}

/// One atom, walled in at the top left; the rest of the chamber is held open by another.
const Board twoRooms{.atoms = {{{0, 0}}, {{20, 10}}}, .walls = {{{1, 0}, {1, 1}}, {{0, 1}, {0, 1}}}};

// The board is taken by value, which leaves the shared twoRooms without mods for the next test.
Board withMods(Board board, std::string mods) {
    board.mods = std::move(mods);
    return board;
}

/// A line of pixels across the cell.
std::vector<platform::Colour> paintAt(const Driver& play, Spot spot) {
    const int scale = play.level().renderScale();
    const Cell& cell = gridOf(play).cell(spot.cell());
    std::vector<platform::Colour> line;
    // The line runs diagonally from the top left corner, so it meets both the rim and the inside
    // of the cell.
    for (int step = 0; step < C::CELL_HEIGHT * scale; ++step) {
        line.push_back(play.level().layers().background().pixel(cell.left(scale) + step, cell.top(scale) + step));
    }
    return line;
}

}

TEST(Board, RowsDoNotRunIntoEachOther) {
    // Rows have 28 cells, so 27 ends the first row and 28 begins the second; plain adding or
    // subtracting of 1 would join them.
    EXPECT_EQ(C::getNumberOfCellNextToGivenCell(27, C::DIRECTION_EAST), C::NO_CELL);
    EXPECT_EQ(C::getNumberOfCellNextToGivenCell(28, C::DIRECTION_WEST), C::NO_CELL);
    // Cell 55 ends the second row. Going north-east, just the cell above it, 55 - 28 = 27, is on
    // the board.
    const C::MoveCells move = C::getDestinationCellAndPassthroughCells(55, C::DIRECTION_NORTH_EAST);
    EXPECT_EQ((std::array{move.target, move.verticalSide, move.horizontalSide}),
              (std::array{C::NO_CELL, 27, C::NO_CELL}));
}

TEST(Board, AnAtomLeavingACellDoesNotWipeOutOneThatHasJustEnteredIt) {
    // The first atom takes (6,4), which the second was heading for, so the second turns back from
    // (7,5) to (8,6). The third turns back too, from (8,6) to (9,7). If leaving a cell emptied it
    // without regard to who is in it now, the second atom would be lost.
    auto play = Driver::resuming(Board{.atoms = {{{5, 5}, C::DIRECTION_NORTH_EAST},
                                                 {{7, 5}, C::DIRECTION_NORTH_WEST},
                                                 {{8, 6}, C::DIRECTION_NORTH_WEST}}});
    play.keyFrames();
    EXPECT_EQ(play.atoms(), (std::vector<Spot>{{6, 4}, {8, 6}, {9, 7}}));
}

TEST(Board, SidesDecideABounceBeforeTheTargetIsLookedAt) {
    using namespace C;
    // In the third case both sides are blocked and both bumps are noted, though the target is
    // free. In the fourth the end at the side settles the matter, so the atom in the target is not
    // noted as bumped. With SEN an atom moves on past an end; SHI added to it makes the atom
    // bounce again, without a bump noted.
    const struct {
        const char* mods;
        Content target, vertical, horizontal;
        BallBehaviour answer;
        std::array<bool, 3> bumpedWallAtomEnd;
    } cases[] = {
        {"", CONTENT_RED_WALL, CONTENT_NOTHING, CONTENT_BLUE_WALL, BALL_BEHAVIOUR_MOVE, {}},
        {"", CONTENT_BLACK_WALL, CONTENT_NOTHING, CONTENT_NOTHING, BALL_BEHAVIOUR_BOUNCE_STRAIGHT_ON, {true}},
        {"", CONTENT_NOTHING, CONTENT_BALL, CONTENT_BLACK_WALL, BALL_BEHAVIOUR_BOUNCE_STRAIGHT_ON, {true, true}},
        {"", CONTENT_BALL, CONTENT_NOTHING, CONTENT_RED_WALLBUILDER, BALL_BEHAVIOUR_BOUNCE, {false, false, true}},
        {"SEN", CONTENT_NOTHING, CONTENT_NOTHING, CONTENT_RED_WALLBUILDER, BALL_BEHAVIOUR_MOVE, {}},
        {"SEN-SHI", CONTENT_NOTHING, CONTENT_NOTHING, CONTENT_RED_WALLBUILDER, BALL_BEHAVIOUR_BOUNCE, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Bumps are remembered by the atom, so each case needs a fresh play.
        auto play = Driver::resuming(withMods(twoRooms, c.mods));
        // Cell 0 holds the walled-in atom of twoRooms. Its surroundings don't matter here, as the
        // contents to judge are passed in.
        Ball& atom = *gridOf(play).getInhabitantIfBallDirect(0);
        EXPECT_EQ(gridOf(play).ballBounceCheck(atom, c.target, c.vertical, c.horizontal), c.answer);
        EXPECT_EQ((std::array{atom.hasBumpedInto(Ball::Bump::Wall), atom.hasBumpedInto(Ball::Bump::Atom),
                              atom.hasBumpedInto(Ball::Bump::End)}),
                  c.bumpedWallAtomEnd);
    }
}

TEST(Board, OneMoveHitsEachWallThatItTouchesAndPrefersTheWallToASensitiveEnd) {
    auto play = Driver::resuming(withMods(twoRooms, "SEN"));
    Grid& grid = gridOf(play);
    // From (5,5) the target is (6,6), the vertical side (5,6) and the horizontal side (6,5).
    const C::MoveCells move = C::getDestinationCellAndPassthroughCells(Spot{5, 5}.cell(), C::DIRECTION_SOUTH_EAST);
    grid.placeContentInCell(C::CONTENT_RED_WALLBUILDER, move.target);
    grid.placeContentInCell(C::CONTENT_BLUE_WALLBUILDER, move.verticalSide);
    grid.placeContentInCell(C::CONTENT_RED_WALL, move.horizontalSide);

    grid.walls.redBlueYellowGreenWallDestructionCheck(move);
    // Red is touched twice, at its end in the target and at its wall beside it, and the wall is
    // taken as the origin.
    EXPECT_EQ(grid.walls.destroyedOrigin(EndColour::Red), move.horizontalSide);
    EXPECT_EQ(grid.walls.destroyedOrigin(EndColour::Blue), move.verticalSide);
    EXPECT_EQ(grid.walls.destroyedOrigin(EndColour::Yellow), std::nullopt);
}

TEST(Board, AShieldTakesAllTheHitsOfOneKeyFrame) {
    auto play = Driver::resuming(withMods(twoRooms, "SHI"));
    PendingWalls& walls = gridOf(play).walls;
    const Spot wall{5, 5};
    gridOf(play).placeContentInCell(C::CONTENT_RED_WALL, wall.cell());
    const auto shielded = paintAt(play, wall);

    // Both hits fall in one key frame, so the shield takes the second as well. It still counts as
    // present until the frame has passed, though the wall is repainted at once.
    walls.hit(EndColour::Red, wall.cell());
    walls.hit(EndColour::Red, wall.cell());
    EXPECT_FALSE(walls.destroyedOrigin(EndColour::Red));
    EXPECT_TRUE(walls.isShieldedPendingWall(C::CONTENT_RED_WALL));
    EXPECT_NE(paintAt(play, wall), shielded);

    play.keyFrames();
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_BOUNCE_SHIELD));
    EXPECT_FALSE(walls.isShieldedPendingWall(C::CONTENT_RED_WALL));
    EXPECT_TRUE(walls.isShieldedPendingWall(C::CONTENT_BLUE_WALL));
    // The red shield is now used up, so the same hit destroys the wall, while blue's shield was
    // not touched.
    walls.hit(EndColour::Red, wall.cell());
    EXPECT_EQ(walls.destroyedOrigin(EndColour::Red), wall.cell());

    // Forgetting the hits also gives the colour its shield back.
    walls.forgetHits(EndColour::Red);
    EXPECT_FALSE(walls.destroyedOrigin(EndColour::Red));
    EXPECT_TRUE(walls.isShieldedPendingWall(C::CONTENT_RED_WALL));
}

TEST(Board, WallsArePaintedUnlessAModOrASettingHidesThem) {
    const Spot floor{9, 9}, black{1, 1}, pending{5, 5};
    // The mod and the setting are switched together, so one round expects both kinds of wall to
    // look like bare floor and the other expects neither to.
    for (const bool hidden : {false, true}) {
        auto play = Driver::resuming(withMods(twoRooms, hidden ? "INV" : ""), {.configure = [=](Profile& profile) {
                                         profile.set(setting::showProperWallbuildingVisuals, !hidden);
                                     }});
        gridOf(play).placeContentInCell(C::CONTENT_BLUE_WALL, pending.cell());
        EXPECT_EQ(paintAt(play, black) == paintAt(play, floor), hidden);
        EXPECT_EQ(paintAt(play, pending) == paintAt(play, floor), hidden);

        gridOf(play).walls.clearAway(EndColour::Blue);
        // Clearing a wall must bring back the floor's paint in both rounds, with nothing left over
        // from the wall.
        EXPECT_EQ(paintAt(play, pending), paintAt(play, floor));
    }
}

TEST(Board, SearchesFindTheLastEmptyCellAndCopeWithNone) {
    // The walls cover all 28 by 20 cells, so at first there is nothing to find.
    auto play = Driver::resuming(Board{.atoms = {{{0, 0}}}, .walls = {{{0, 0}, {27, 19}}}});
    Grid& grid = gridOf(play);
    // With no empty cell the search hands back the cell it was given, and the random one below
    // settles for a black cell, so callers get a cell number in either case.
    EXPECT_EQ(grid.getClosestEmptyCellNumberNextToGivenCellNumber(0, 1), 0);
    EXPECT_TRUE(grid.isBlack(grid.getNumberOfRandomEmptyCell()));

    const int far = Spot{27, 3}.cell(), near = Spot{2, 2}.cell();
    grid.placeContentInCell(C::CONTENT_NOTHING, far);
    // With a single empty cell left, a random search has to arrive at it.
    EXPECT_EQ(grid.getNumberOfRandomEmptyCell(), far);
    grid.placeContentInCell(C::CONTENT_NOTHING, near);
    EXPECT_EQ(grid.getClosestEmptyCellNumberNextToGivenCellNumber(0, 1), near);
    EXPECT_EQ(grid.getClosestEmptyCellNumberNextToGivenCellNumber(0, 3), far);
}

TEST(Board, ADrawnPathMayNotComeBackToTheFaceThatItLeft) {
    auto play = Driver::resuming(Board{.atoms = {{{20, 10}}}, .walls = {{{10, 0}, {10, 3}}}});
    // The first four pairs lie along one face: the top edge in both directions, the left edge, and
    // the right side of the wall in column 10. Of the others, (14,0) is on the top edge too but
    // beyond that wall, (9,0) touches the edge and the wall at once, and the last two pairs join
    // opposite faces.
    const struct {
        Spot first, second;
        bool finished;
    } cases[] = {
        {{3, 0}, {6, 0}, false}, {{6, 0}, {3, 0}, false}, {{0, 0}, {0, 7}, false}, {{11, 3}, {11, 1}, false},
        {{3, 0}, {14, 0}, true}, {{3, 0}, {9, 0}, true},  {{3, 0}, {3, 19}, true}, {{9, 2}, {11, 2}, true},
    };
    for (const auto& [first, second, finished] : cases) {
        EXPECT_EQ(WallContact::notSittingOnTheSameWallOrTheSecondIsSittingOnTwoWalls(
                      gridOf(play), first.column, first.row, second.column, second.row),
                  finished)
            << first.cell() << " to " << second.cell();
    }
    // The wall ends at (10,3). The cell below it touches it, (11,4) meets it at a corner, which
    // isn't enough, and (10,3) itself is black.
    EXPECT_TRUE(WallContact::isNextToBlackCellAndNotBlackCellItself(gridOf(play), 10, 4));
    EXPECT_FALSE(WallContact::isNextToBlackCellAndNotBlackCellItself(gridOf(play), 11, 4));
    EXPECT_FALSE(WallContact::isNextToBlackCellAndNotBlackCellItself(gridOf(play), 10, 3));
}

TEST(Board, ACopyPlaysApartFromTheOriginalUnseenAndUnheard) {
    auto play = Driver::resuming(withMods(twoRooms, "SHI"));
    const Grid& original = gridOf(play);
    const Spot wall{5, 5}, open{20, 10}, cutOff{2, 5}, cut{4, 5};
    const auto paintedWall = paintAt(play, wall);
    const int blackCells = play.game().numberOfBlackCells();
    // Earlier sounds are dropped, so that the check at the end hears just what the copy might
    // cause.
    play.forgetSounds();

    Grid copy(original);
    copy.placeContentInCell(C::CONTENT_RED_WALL, wall.cell());
    copy.walls.hit(EndColour::Red, wall.cell());
    EXPECT_TRUE(copy.walls.isShieldedPendingWall(C::CONTENT_RED_WALL));
    EXPECT_TRUE(original.isEmpty(wall.cell()));
    // The hit was noted in the copy's own record; a shared one would damage a wall in play.
    EXPECT_FALSE(original.walls.hitOnKeyFrameNumber[EndColour::Red]);

    // A column of black cuts the copy in two, and the part on the left holds no atom.
    for (int row = 0; row < C::ROWS; ++row)
        copy.placeContentInCell(C::CONTENT_BLACK_WALL, Spot{cut.column, row}.cell());
    // The copy must work out its spaces from its own cells: the black column makes the room around
    // the open cell smaller there.
    EXPECT_NE(copy.spaces.around(open.cell()).size(), original.spaces.around(open.cell()).size());
    // The first call blackens what is cut off, and the second deals with the change, after which
    // no change of black is left pending.
    copy.rules.makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
    copy.rules.doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(Adrenaline::Check);
    EXPECT_TRUE(copy.isBlack(cutOff.cell()));
    EXPECT_FALSE(copy.rules.blackStateChanged());
    EXPECT_FALSE(original.isBlack(cutOff.cell()) || original.isBlack(cut.cell()));

    EXPECT_EQ(paintAt(play, wall), paintedWall);
    EXPECT_EQ(play.game().numberOfBlackCells(), blackCells);
    EXPECT_FALSE(play.raised(C::AUDIO_EVENT_BOUNCE_SHIELD) || play.raised(C::AUDIO_EVENT_AREA_BUILT));
}

TEST(Board, ACopyGivenItsOwnChanceDrawsFromItAndLeavesThePlayStreamAlone) {
    const auto drawsOf = [](const Grid& original, std::uint64_t seed) {
        // The copy is pointed at its own source of chance before the first draw; eight rounds of
        // two draws make it very unlikely that two seeds agree by accident.
        Grid copy(original);
        platform::SeededChance chance(seed);
        copy.drawFrom(chance);
        std::vector<int> cells;
        for (int draw = 0; draw < 8; ++draw) {
            cells.push_back(copy.getNumberOfRandomEmptyCell());
            cells.push_back(copy.getClosestEmptyCellNumberNextToGivenCellNumber(Spot{10, 10}.cell(), 2));
        }
        return cells;
    };
    // The next draw of the play stream, after a copy has drawn from its own chance, or not.
    const auto nextPlayDraw = [&](bool copyDraws) {
        auto play = Driver::resuming(twoRooms);
        if (copyDraws) {
            EXPECT_EQ(drawsOf(gridOf(play), 7), drawsOf(gridOf(play), 7));
            EXPECT_NE(drawsOf(gridOf(play), 7), drawsOf(gridOf(play), 8));
        }
        return platform::random();
    };
    // Both plays start alike, so their next draws differ if a copy has used up numbers of the
    // play's stream.
    EXPECT_EQ(nextPlayDraw(true), nextPlayDraw(false));
}

TEST(Board, LavaIsDrawnFromTheChanceItIsGiven) {
    for (const char* mods : {"LAV", "LAVR13", "LAVHMLBRN"}) {
        const ModSet set(mods);
        // Drawing moves a source on, so repeating a layout takes a second source with the same
        // seed rather than the first one again.
        platform::SeededChance first(3), again(3), other(4);
        const std::string lava = distributeLava(set, first);
        EXPECT_EQ(distributeLava(set, again), lava) << mods;
        EXPECT_NE(distributeLava(set, other), lava) << mods;
    }
}
