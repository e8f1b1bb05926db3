/*
 * Checks the two ways in which play stands still: the hold after an end is lost with REA, and the
 * freeze atom with FRZ. Helpers bring a game to the start of the standstill, and the tests then
 * compare snapshots, time and the state of the ends. Both kinds end by themselves or through
 * deployments, and both must outlast a restart.
 */
#include "game/Boards.h"

namespace {

/// Lava destroys the red end while the blue one has a long way to go.
Driver heldAfterLosingTheRedEnd(bool fast = true) {
    Board board = quietBoard("LAV-REA");
    SavedGame saved = board.saved();
    saved.currentSpeedIsFast = fast;
    saved.lavaString = std::string(C::CELLS, ' ');
    // The red end runs west from column 6 and meets the lava at column 4, long before the blue one
    // can reach the east side.
    saved.lavaString->at(Spot{4, 10}.cell()) = 'S';
    auto play = Driver::resuming(saved);
    play.deploy({6, 10}, Horizontal);
    play.waitUntil([&] { return play.level().isGameLogicFrozenDueToREAMod(); });
    return play;
}

TEST(ReactionTime, HoldsPlayForSixteenSecondsAtTheCostOfFifteenUnitsOfTime) {
    for (const bool fast : {true, false}) {
        auto play = heldAfterLosingTheRedEnd(fast);
        const SavedGame before = play.game().snapshot();
        play.wait(15'700);
        EXPECT_EQ(play.game().snapshot().board, before.board);
        // The cost is the same at both speeds. In ordinary fast play 15.7 seconds would use about
        // 140 units.
        EXPECT_EQ(play.game().time(), before.time - 15);
        play.wait(500);
        EXPECT_NE(play.game().snapshot().board, before.board);
    }
}

TEST(ReactionTime, IsHiddenByAPauseSurvivesARestartAndEndsWithADeployment) {
    auto play = heldAfterLosingTheRedEnd();
    play.wait(1000);
    play.restart();
    // The resumed game comes back paused and hidden, so that a pause gives no extra time to study
    // the board.
    play.enterProfile();
    EXPECT_FALSE(play.game().visible);
    play.type("p");
    EXPECT_TRUE(play.game().visible);

    play.wait(1000);
    EXPECT_TRUE(play.level().isGameLogicFrozenDueToREAMod());
    // About two of the sixteen seconds are used, so it is this deployment that ends the hold.
    play.click(play.centreOf(Spot{20, 3}));
    play.wait(250);
    EXPECT_TRUE(isOut(play, EndColour::Red));
    EXPECT_FALSE(play.level().isGameLogicFrozenDueToREAMod());
}

TEST(ReactionTime, IsNotGivenForAnEndThatCompletesFirst) {
    auto play = Driver::resuming(quietBoard("REA"));
    play.deploy({20, 3}, Vertical);
    // The upper end is done after a few cells. A hold of sixteen seconds would keep the lower one
    // from reaching row 19 in this time.
    play.wait(2500);
    EXPECT_TRUE(play.isBlack({20, 19}));
}

/// The freeze atom is shut in at the bottom right, so time stands still from the start.
Driver frozen() {
    Board board = quietBoard("FRZ");
    board.atoms.push_back({{27, 19}, C::DIRECTION_SOUTH_EAST, C::GFX_BALL_FREEZE});
    board.walls.push_back({{26, 18}, {27, 19}});
    return Driver::resuming(board);
}

TEST(Freeze, CostsLittleTimeAndOutlastsItselfWhileAnEndIsOut) {
    auto play = frozen();
    play.keyFrames(70);
    play.restartAndResume();
    play.keyFrames(65);
    play.deploy({20, 1}, Vertical);
    play.keyFrames(12);
    // The freeze stays at its last unit while the new end is out and runs out only when the wall
    // is in. The 70 + 65 + 12 = 147 key frames cost 15 units, with the restart in between.
    EXPECT_EQ(play.game().freeze().timeLeft(), 1);
    EXPECT_EQ(play.game().time(), 1500 - 15);

    play.waitUntil([&] { return play.game().freeze().timeLeft() == 0; });
    EXPECT_TRUE(play.isBlack({20, 19}));
    play.keyFrames();
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_TIME_UNFREEZE));
}

TEST(Freeze, EndsWhenItsFourDeploymentsAreIn) {
    auto play = frozen();
    // From right to left, so that each new column is still free after the wall before it has shut
    // off its east side.
    for (const int column : {24, 23, 22, 21}) {
        EXPECT_GT(play.game().freeze().timeLeft(), 0);
        play.buildWall({column, 10}, Vertical);
    }
    EXPECT_EQ(play.game().freeze().timeLeft(), 0);
}

}
