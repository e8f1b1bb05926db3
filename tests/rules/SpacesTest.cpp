/*
 * Checks how the board divides into spaces and what the rules then do with them: filling,
 * capturing, pulling atoms in, and the after-images that a fill or a broken wall leaves. A test
 * sets up a small board through Driver, changes cells directly on its live grid, then calls a rule
 * itself or lets key frames run it. Many boards use a corridor in the top row, where a cell's
 * number equals its column.
 */
#include <gtest/gtest.h>

#include "game/AfterImages.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/BoardEffects.h"
#include "support/Driver.h"

namespace {

// The grid is the running level's own, so what a test places in it is what the rules and the next
// frames see.
Grid& boardOf(const Driver& play) {
    return play.level().playArea().grid;
}

/// The top row, from the left up to that column, is a corridor of its own. An atom keeps the chamber below open.
Board corridor(int length, std::vector<Board::Atom> atoms, std::string mods = "") {
    atoms.push_back({{20, 15}});
    // With a length of 8, columns 0 to 7 of the top row stay open and the wall runs from column 8
    // to 27. Row 1 is walled across its whole width, so nothing joins the corridor to the chamber.
    return {.atoms = atoms, .walls = {{{length, 0}, {27, 0}}, {{0, 1}, {27, 1}}}, .mods = std::move(mods)};
}

Board::Atom atom(int column, C::Gfx kind = C::GFX_BALL) {
    return {{column, 0}, C::DIRECTION_SOUTH_EAST, kind};
}

/// When, to the nearest 50 ms, the after-image in each of the cells has gone.
std::vector<int> fadingTimes(Driver& play, const std::vector<int>& cells) {
    const platform::Millis start = platform::clockMs();
    const int scale = play.level().renderScale();
    // Zero is also the answer for a cell in which no after-image is ever seen.
    std::vector<int> times(cells.size());
    while (platform::clockMs() < start + 1000) {
        play.frames();
        const auto layer = play.level().afterImages().bitmap();
        for (std::size_t i = 0; layer && i < cells.size(); ++i) {
            const Cell& cell = boardOf(play).cell(cells[i]);
            if (layer->pixel(cell.left(scale) + 16 * scale, cell.top(scale) + 12 * scale).a > 0) {
                // Overwritten at each sighting, so the last one stays. Adding 35 before the whole
                // division sends last sightings from 65 to 114 ms to 100, while 64 + 35 = 99 still
                // gives 50.
                times[i] = static_cast<int>(platform::clockMs() - start + 35) / 50 * 50;
            }
        }
    }
    return times;
}

// The options keep a reference to the setting, which therefore has to outlive them.
Driver::Options with(const Setting<bool>& effect) {
    return {.configure = [&effect](Profile& profile) { profile.set(effect, true); }};
}

}

TEST(Spaces, CellsThatTouchOnlyAtACornerAreApart) {
    auto play =
        Driver::resuming(Board{.atoms = {{{0, 0}}, {{1, 1}}, {{9, 9}}}, .walls = {{{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}}});
    const Spaces& spaces = boardOf(play).spaces;
    EXPECT_TRUE(spaces.isAlone(0));
    EXPECT_DOUBLE_EQ(spaces.getNumberOfBallsInSpaceOfGivenCellDividedByTheTotalNumberOfBalls(0), 1.0 / 3);
    // Three cells lie outside this space, the two walls and the shut corner, and the atoms at {1,
    // 1} and {9, 9} take off 15 each.
    EXPECT_EQ(spaces.getNumberOfCellsInArea(Spot{5, 5}.cell(), 15), C::CELLS - 3 - 2 * 15);
    EXPECT_EQ(spaces.getNumberOfCellsInArea(1, 15), 0);

    // Red in place of black opens the corner: a red wall does not part spaces, so cell 0 now
    // reaches the atom at {1, 1} through cell 1.
    boardOf(play).placeContentInCell(C::CONTENT_RED_WALL, 1);
    EXPECT_FALSE(spaces.isAlone(0));
    boardOf(play).forgetAllBalls();
    // With no balls left the share is 0, not the result of a division by zero.
    EXPECT_EQ(spaces.getNumberOfBallsInSpaceOfGivenCellDividedByTheTotalNumberOfBalls(0), 0);
}

TEST(Spaces, ArmsThatMeetOnlyFarBelowTheirTopsAreOneSpaceUntilTheyAreCut) {
    // A wall across row 5, and above it a wall down column 10 that stops short of row 4: the two arms of the top meet
    // only in row 4, below where each begins.
    auto play = Driver::resuming(
        Board{.atoms = {{{2, 0}}, {{25, 2}}, {{20, 15}}}, .walls = {{{0, 5}, {27, 5}}, {{10, 0}, {10, 3}}}});
    Grid& grid = boardOf(play);
    const Spaces& spaces = grid.spaces;
    const auto cellsAround = [&](Spot spot) {
        const auto cells = spaces.around(spot.cell());
        return std::vector<int>(cells.begin(), cells.end());
    };
    const std::vector<int> top = cellsAround({0, 0});
    // Five rows of 28 less the 4 cells of the short wall: 136.
    EXPECT_EQ(top.size(), 5u * C::COLUMNS - 4);
    EXPECT_TRUE(std::ranges::is_sorted(top));
    EXPECT_EQ(cellsAround({27, 0}), top);
    EXPECT_EQ(cellsAround({0, 6}).size(), 14u * C::COLUMNS);
    EXPECT_FALSE(spaces.isAlone(Spot{2, 0}.cell()));
    EXPECT_EQ(grid.countNumberOfBlackCells(), C::COLUMNS + 4);

    // Closing the gap takes one cell from the 136 and leaves 10 columns on the left and 17 on the
    // right: 50 + 85 = 135.
    grid.placeContentInCell(C::CONTENT_BLACK_WALL, Spot{10, 4}.cell());
    EXPECT_EQ(cellsAround({0, 0}).size(), 10u * 5);
    EXPECT_EQ(cellsAround({27, 4}).size(), 17u * 5);
    EXPECT_TRUE(spaces.isAlone(Spot{2, 0}.cell()) && spaces.isAlone(Spot{25, 2}.cell()));
    EXPECT_EQ(grid.countNumberOfBlackCells(), C::COLUMNS + 5);
    EXPECT_TRUE(spaces.desertedCells().empty());

    grid.forgetAllBalls();
    // Without atoms, whatever is not black is deserted: 560 - 28 - 5 = 527.
    EXPECT_EQ(spaces.desertedCells().size(), C::CELLS - C::COLUMNS - 5u);
}

// The atom that corridor() adds below shares no space with these, so it does not spoil their
// solitude. A blue atom beside a DASH one is no longer solitary, yet the two do not count as
// mixed, for which a red one is needed.
TEST(Spaces, SolitudeCountsEveryAtomAndGroupingOnlyRedAndBlue) {
    const struct {
        std::vector<Board::Atom> atoms;
        bool solitary, mixed;
    } cases[] = {
        {{atom(0, C::GFX_BALL_BLUEWHITE)}, true, false},
        {{atom(0, C::GFX_BALL_BLUEWHITE), atom(5, C::GFX_BALL_DASH)}, false, false},
        {{atom(0), atom(5, C::GFX_BALL_BLUEWHITE)}, false, true},
    };
    for (const auto& [atoms, solitary, mixed] : cases) {
        auto play = Driver::resuming(corridor(8, atoms));
        EXPECT_EQ(boardOf(play).spaces.areAllBallsInTheirOwnSpace(), solitary);
        EXPECT_EQ(boardOf(play).spaces.isARedBallInTheSameAreaAsABlueBall(), mixed);
    }
}

TEST(Spaces, TheFillSparesASpaceWithAnEndButNotOneWithOnlyItsWall) {
    auto play = Driver::resuming(corridor(8, {atom(0)}));
    Grid& grid = boardOf(play);
    // The black walls make three spaces of the corridor: 0 and 1 with the atom, 3 and 4 with the
    // wallbuilder, 6 and 7 with nothing but a blue wall.
    grid.placeContentInCell(C::CONTENT_BLACK_WALL, 2);
    grid.placeContentInCell(C::CONTENT_RED_WALLBUILDER, 3);
    grid.placeContentInCell(C::CONTENT_BLACK_WALL, 5);
    grid.placeContentInCell(C::CONTENT_BLUE_WALL, 6);

    grid.rules.makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
    EXPECT_FALSE(play.isBlack({1, 0}) || play.isBlack({4, 0}));
    EXPECT_TRUE(play.isBlack({6, 0}) && play.isBlack({7, 0}));
}

TEST(Spaces, TheMinimumAreaIsFourteenCellsBesidesTheAtoms) {
    for (const int freeCells : {13, 14}) {
        // Two cells are added for the atoms, so the corridor is 15 or 16 long, and only the
        // shorter one is filled.
        auto play = Driver::resuming(corridor(freeCells + 2, {atom(0), atom(5)}, "MIN"));
        play.keyFrames();
        EXPECT_EQ(play.isBlack({3, 0}), freeCells < 14);
        // The fill takes no atom away: the two in the corridor and the one below remain.
        EXPECT_EQ(play.atoms().size(), 3u);
        EXPECT_EQ(play.game().numberOfBlackCells(), boardOf(play).countNumberOfBlackCells());
    }
}

TEST(Spaces, TheMinimumAreaWaitsUntilTheEndHasLeft) {
    auto play = Driver::resuming(corridor(20, {atom(0)}, "MIN"));
    Grid& grid = boardOf(play);
    // Cells 0 to 4 are left, far below the minimum, but the wallbuilder in cell 4 holds the fill
    // back.
    grid.placeContentInCell(C::CONTENT_BLACK_WALL, 5);
    grid.placeContentInCell(C::CONTENT_RED_WALLBUILDER, 4);
    grid.rules.checkForMinimumAreasAndTurnThemBlack();
    play.keyFrames(2);
    EXPECT_FALSE(play.isBlack({2, 0}));

    grid.placeContentInCell(C::CONTENT_NOTHING, 4);
    play.keyFrames();
    EXPECT_TRUE(play.isBlack({2, 0}));
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_AUTOFILL));
}

TEST(Spaces, AnAtomCaughtByTheWallThatCatchesTheFreezeAtomCountsDouble) {
    auto play = Driver::resuming(corridor(8, {atom(0, C::GFX_BALL_BONUS), atom(6, C::GFX_BALL_FREEZE)}, "BON-FRZ"));
    Grid& grid = boardOf(play);
    const Ball& bonus = *grid.getInhabitantIfBallDirect(0);
    grid.rules.checkIfCapturableBallsWereCaptured();
    EXPECT_FALSE(bonus.isCaptured());

    // One wall parts the two atoms and one call catches both. The bonus atom has to count as
    // caught in frozen time although the freeze starts with that same call. The freeze atom's
    // side, from cell 4 on, is frozen and the other is not.
    grid.placeContentInCell(C::CONTENT_BLACK_WALL, 3);
    grid.rules.checkIfCapturableBallsWereCaptured();
    EXPECT_TRUE(bonus.isCaptured() && bonus.capturedWhileFrozen());
    EXPECT_EQ(play.game().freeze().timeLeft(), 150);
    EXPECT_EQ(play.game().freeze().deploymentsLeft(), 4);
    EXPECT_TRUE(grid.cell(4).isFrozen());
    EXPECT_FALSE(grid.cell(2).isFrozen());
}

TEST(Spaces, ALoneGeneralPullsAnAtomInUnlessTimeIsFrozen) {
    for (const int freezeTime : {0, 100}) {
        SavedGame saved = corridor(8, {atom(0, C::GFX_BALL_GENERAL)}, "GEN").saved();
        saved.freezeTimeLeft = freezeTime;
        saved.freezeBallWallbuilderDeploymentsLeft = 4;
        auto play = Driver::resuming(saved);
        play.keyFrames(3);
        // The general alone counts 1. The atom pulled over from {20, 15} makes 2 and leaves the
        // chamber below without one.
        EXPECT_EQ(boardOf(play).spaces.countAtomsAround(0), freezeTime > 0 ? 1 : 2);
        EXPECT_EQ(play.isBlack({20, 15}), freezeTime == 0) << "the space that it left is filled";
    }
}

TEST(BoardEffects, AFilledSpaceFadesTowardItsMiddle) {
    auto play = Driver::resuming(corridor(8, {atom(0)}), with(setting::doEffectOnWallFills));
    play.frames(2);
    boardOf(play).placeContentInCell(C::CONTENT_BLACK_WALL, 3);
    boardOf(play).rules.makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
    // Cell 3 was placed by hand, not filled, so it gives 0. The fill from 4 to 7 vanishes from
    // both ends, and cell 5 is the last to go.
    EXPECT_EQ(fadingTimes(play, {3, 4, 5, 6, 7}), (std::vector{0, 100, 300, 200, 100}));
}

TEST(BoardEffects, ADestroyedWallFadesOutwardFromTheHitAlongItsPath) {
    auto play = Driver::resuming(corridor(8, {atom(0)}), with(setting::doEffectOnPendingWalls));
    play.frames(2);
    // The path bends back: {3, 6} lies right below {3, 5}, yet it goes last, at 800, because the
    // 200 ms a step follow the path and not the distance on the board.
    const std::vector path{Spot{3, 5}.cell(), Spot{4, 5}.cell(), Spot{4, 6}.cell(), Spot{3, 6}.cell()};
    for (const int cell : {path[0], path[1], path[2]}) boardOf(play).placeContentInCell(C::CONTENT_RED_WALL, cell);

    BoardEffects::wallbuilderFailFadeEffect(play.level(), path, path[3], path[0], EndColour::Red, false);
    boardOf(play).walls.clearAway(EndColour::Red);
    EXPECT_EQ(fadingTimes(play, path), (std::vector{200, 400, 600, 800}));
}
