/*
 * Follows a level from the deciding wall to the screen after it: the win is noticed, the end spin
 * runs, the bonus is paid, and the next level or the end of the game comes. Many tests use the
 * same wall on the quiet board, which leaves 483 cells black and so makes the numbers predictable.
 * The level's outcome can come later than the win itself, and some tests look at the time between
 * the two. Others change the mods, the room or the time left to reach the other endings.
 */
#include "game/Boards.h"

namespace {

TEST(Winning, TakesMoreBlackCellsThanAreNeeded) {
    // Columns 7 to 27 over all 20 rows are 21 * 20 = 420 cells. The one added below makes 421.
    Board board{.atoms = {{{3, 3}}}, .walls = {{{7, 0}, {27, 19}}}};
    // Holds the board by reference, so the second call plays it with the added wall.
    const auto outcome = [&] {
        auto play = Driver::resuming(board);
        play.keyFrames(2);
        return play.level().outcome();
    };
    EXPECT_EQ(outcome(), C::OUTCOME_UNDECIDED) << "exactly 420";
    board.walls.push_back({{0, 0}, {0, 0}});
    EXPECT_EQ(outcome(), C::OUTCOME_LEVEL_COMPLETED);
}

TEST(Winning, WaitsForTheEndsAndTakesNoMoreDeployments) {
    auto play = Driver::playing("00P-IMM-SIN");
    play.deploy({0, 0}, Horizontal);
    play.waitUntil([&] { return play.level().levelWon(); });
    ASSERT_TRUE(isOut(play, EndColour::Blue));
    play.deploy({20, 19}, Vertical);
    play.keyFrames();
    // The level is won but a blue end is still out, so nothing is decided, and the second
    // deployment was not taken.
    EXPECT_EQ(play.level().outcome(), C::OUTCOME_UNDECIDED);
    EXPECT_EQ(play.game().roomRun().deployments(), 1);

    play.waitUntil([&] { return !isOut(play, EndColour::Blue); });
    play.keyFrames();
    EXPECT_EQ(play.level().outcome(), C::OUTCOME_LEVEL_COMPLETED);
}

TEST(Winning, TheBonusShowsDuringTheSpinAndCountsAfterIt) {
    auto play = Driver::resuming(quietBoard());
    buildWinningWall(play);
    const Game& game = play.game();
    // 35 cells beyond four fifths of the chamber are worth 62.5 each.
    const int bonus = game.time() + 5 * 1750 + 2188;
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_WON));
    // The cells are paid for at once; the bonus is shown but not yet part of the score.
    EXPECT_EQ(game.score(), 480 * 7);
    EXPECT_TRUE(game.hud().bonus().visible);

    // The spin lasts 240 steps, two seconds at 120 steps a second; the two waits end just before
    // and just after that.
    play.wait(1950);
    EXPECT_TRUE(game.isRunning());
    play.wait(100);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_END_OF_LEVEL));
    EXPECT_EQ(game.score(), 480 * 7 + bonus);
    EXPECT_EQ(game.totals().totalNumberOfBlackCells(), 483);
    EXPECT_TRUE(game.onlyPlayedOnFastSpeed());
}

TEST(Winning, AMinimumAreaFillPutsTheVictoryOffByAKeyFrame) {
    auto play = Driver::resuming(quietBoard("MIN"));
    // Column 3 meets the end of the board's own wall, so the 3 * 18 = 54 cells below that wall are
    // cut off from the atom too. A wall in column 4 would leave them joined to its dead end.
    play.buildWall({3, 10}, Vertical);
    EXPECT_TRUE(play.level().levelWon());
    EXPECT_EQ(play.level().outcome(), C::OUTCOME_UNDECIDED);

    const int time = play.game().time();
    play.keyFrames();
    EXPECT_EQ(play.level().outcome(), C::OUTCOME_LEVEL_COMPLETED);
    // The key frame by which the victory is put off must not cost time, since time counts towards
    // the bonus.
    EXPECT_EQ(play.game().time(), time);
}

TEST(Levels, TheNextOneStartsAfreshWithTheScoreKept) {
    for (const bool livesCarryOver : {false, true}) {
        auto play = Driver::resuming(quietBoard(livesCarryOver ? "LIV" : ""));
        buildWinningWall(play);
        goToNextLevel(play);
        const Game& game = play.game();
        EXPECT_EQ(play.level().levelNumber, 2);
        EXPECT_EQ(play.atoms().size(), 3u);
        EXPECT_EQ(game.lives(), livesCarryOver ? 5 : 3);
        EXPECT_EQ(game.totals().totalLivesHad(), livesCarryOver ? 0 : 3);
        EXPECT_EQ(game.totals().totalLivesTaken(), 0);
        EXPECT_EQ(game.hud().lives().value(), livesCarryOver ? "5" : "3");
        EXPECT_EQ(game.time(), 1749);
        EXPECT_EQ(game.numberOfBlackCells(), 0);
        EXPECT_EQ(game.snapshot().roomData, defaultRoomData);
        // Without the mod the win is worth 480 * 7 + 5 * 1750 + 2188 = 14,298 points even before
        // the time left is added.
        EXPECT_GT(game.score(), 10'000);
        EXPECT_EQ(game.totals().roundedScoreAtTheStartOfTheCurrentLevel(), game.roundedScore());
        EXPECT_FALSE(game.hud().bonus().visible);
        EXPECT_TRUE(play.raised(C::AUDIO_EVENT_LEVEL_STARTED));
    }
}

TEST(Levels, AGameGoesThroughAllFiftyToTheCompletedScreen) {
    auto play = Driver::playing("00P-ETE-IMM", with({{setting::hurryUpEndOfGameAndLevelBallSpin, true}}));
    for (int level = 1; level <= 50; ++level) {
        ASSERT_EQ(play.level().levelNumber, level);
        // Stops the test here if a level is not the expected one, before the loop below starts
        // building on it. The last level breaks the rule of one atom more than its number.
        ASSERT_EQ(std::ssize(play.atoms()), level < 50 ? level + 1 : 55);
        while (play.level().outcome() == C::OUTCOME_UNDECIDED) play.buildWall({0, 0}, Vertical);
        goToNextLevel(play);
    }
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_COMPLETED_ALL_LEVELS));
    EXPECT_TRUE(play.game().isOver());
    // One past the last level, as the game ended by completing it.
    EXPECT_EQ(play.game().getLevelWhenGameOver(), 51);
    EXPECT_EQ(play.game().totals().totalSpeed(), 50);
}

TEST(Levels, RepaintingAFinishedOrPreparedBoardScoresNothing) {
    for (const int level : {1, 50}) {
        Board board = quietBoard("FRA");
        board.level = level;
        auto play = Driver::resuming(board);
        buildWinningWall(play);
        waitForScreen(play, C::MENU_SCREEN_END_OF_LEVEL);
        // After level 1 the next board is already prepared behind the end screen; after level 50
        // there is none, and the finished board stays.
        if (level == 50) goToNextLevel(play);
        play.frames();

        const Value before = play.game().snapshot().toValue();
        play.profile().set(setting::bgType, 2);
        // The second choice differs from the first, so at least one of the two is a real change,
        // whatever was set before.
        play.profile().set(setting::bgType, 3);
        EXPECT_TRUE(play.game().snapshot().toValue() == before) << level;
    }
}

TEST(Losing, TimeRunningOutEndsTheGameUnlessAFinalBuildWinsIt) {
    const struct {
        const char* mods;
        int column;
        C::Outcome outcome;
    } cases[] = {
        {"", 4, C::OUTCOME_GAME_OVER}, {"FIN", 4, C::OUTCOME_LEVEL_COMPLETED}, {"FIN", 20, C::OUTCOME_GAME_OVER}};
    for (const auto& each : cases) {
        auto play = Driver::resuming(quietBoard(each.mods));
        play.deploy({each.column, 10}, Vertical);
        // The ends start in row 10 and cannot reach the edges in the three key frames left, so the
        // time runs out in mid-build. Column 4 would bring 483 black cells, but column 20 only 8 *
        // 20 + 3 = 163, too few to win.
        play.game().setTime(3);
        play.keyFrames(20);
        EXPECT_EQ(play.level().outcome(), each.outcome) << each.mods << each.column;
        // The final build goes through wherever the mod is on, even when it does not win.
        EXPECT_EQ(play.isBlack({each.column, 0}), *each.mods != '\0');
    }
}

TEST(Rooms, TheGoalDecidesTheSoundAndEitherWayTheGameEnds) {
    // The same win is enough for the first room, and too many points for the second.
    for (const auto& [room, cleared] : {std::pair{"R22", true}, {"R8F", false}}) {
        SavedGame saved = quietBoard(room).saved();
        saved.room = room;
        // Starts at slow speed to show that the win itself switches to fast.
        saved.currentSpeedIsFast = false;
        auto play = Driver::resuming(saved);
        buildWinningWall(play);
        EXPECT_TRUE(play.game().isCurrentSpeedFast());
        EXPECT_EQ(play.raised(C::AUDIO_EVENT_WON), cleared);
        EXPECT_EQ(play.raised(C::AUDIO_EVENT_LOST), !cleared);
        waitForScreen(play, C::MENU_SCREEN_END_OF_GAME);
    }
}

TEST(Cover, HidesTheMiddleUntilTheLevelIsWon) {
    auto play = Driver::resuming(quietBoard("COV"));
    // A pixel in column 13, row 9. The win blackens that cell, so it shows neither the floor nor
    // the cover afterwards.
    const auto middle = [&] { return play.picture(896, 480).pixel(430, 230); };
    const auto covered = platform::rgb(0x222222);
    EXPECT_EQ(middle(), covered);
    play.restartAndResume();
    EXPECT_EQ(middle(), covered);
    buildWinningWall(play);
    EXPECT_NE(middle(), covered);
    goToNextLevel(play);
    EXPECT_EQ(middle(), covered);
}

}
