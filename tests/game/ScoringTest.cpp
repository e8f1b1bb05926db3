/*
 * Resumes games on prepared boards through a Driver and checks what play does to the time, the
 * score, the lives and the medkit atom. Many tests edit a few fields of a SavedGame first, so that
 * play starts just short of the moment in question. Clock, raised sounds and screens belong to the
 * Driver and carry over from step to step, so the order of the calls within a test matters. On the
 * quiet board the time counts down from 1500 units.
 */
#include <algorithm>

#include "game/Boards.h"
#include "game/Lasting.h"

namespace {

TEST(Time, RunsAtThePaceOfTheSpeedAndStandsStillInAPause) {
    auto play = Driver::resuming(quietBoard());
    // Time counts down, so the units used are the earlier reading minus the later one.
    const auto timeUsedInTenSeconds = [&] {
        const int before = play.game().time();
        play.wait(10'000);
        return before - play.game().time();
    };
    EXPECT_NEAR(timeUsedInTenSeconds(), 89, 1);
    EXPECT_NEAR(play.game().totals().milliSecondsPlayed(), 10'000, 20);
    play.type("p");
    EXPECT_EQ(timeUsedInTenSeconds(), 0);
    play.type("p");
    play.app().lasting().SPEED_UP = true;
    EXPECT_NEAR(timeUsedInTenSeconds(), 178, 1);
    // The pause adds nothing and the ten seconds at SPEED_UP count double: 10,000 + 0 + 2 * 10,000
    // = 30,000.
    EXPECT_NEAR(play.game().totals().milliSecondsPlayed(), 30'000, 60);
    play.app().lasting().SPEED_UP = false;
    play.key(platform::Key::F3);
    EXPECT_NEAR(timeUsedInTenSeconds(), 94, 2);
    EXPECT_EQ(play.game().totals().totalTimeUsed(), 1500 - play.game().time());
}

TEST(Time, APauseLetsTheFramesSleepAndTheTimeAsleepIsNotPlayed) {
    auto play = Driver::resuming(quietBoard());
    play.wait(1000);
    play.type("p");
    play.wait(1000);
    // Two waits of a second have gone by since the window showed, so at most 13 of the 15 seconds
    // are left.
    EXPECT_GT(platform::runtime().nextFrameDue(), play.device().clockMs() + 10'000)
        << "nothing is due but the screen's dimming, 15 s after the window showed";

    // A minute without a frame, and then the key that ends the pause.
    const double played = play.game().totals().milliSecondsPlayed();
    // Moves the clock on by 60 s directly, where wait() would have let frames run. The minute must
    // not show up in the time played.
    play.device().microseconds += 60'000'000;
    play.keyDown({platform::Key{'P'}});
    play.keyUp({platform::Key{'P'}});
    // The key has to make a frame due at once, or the game would sleep on until the dimming.
    EXPECT_EQ(platform::runtime().nextFrameDue(), play.device().clockMs());
    play.frames();
    EXPECT_LE(play.game().totals().milliSecondsPlayed() - played, 25) << "two frames and this one";
    EXPECT_EQ(platform::runtime().nextFrameDue(), play.device().clockMs());
}

TEST(Time, WarnsOnceAtEachMarkButNotOfThoseAResumedGameHasPassed) {
    SavedGame saved = quietBoard().saved();
    // Half of 1500 is 750, already passed, and a quarter is 375, two units below this start. So
    // the first key frame must stay silent and the second must warn.
    saved.time = 377;
    auto play = Driver::resuming(saved);
    play.keyFrames();
    EXPECT_FALSE(play.raised(C::AUDIO_EVENT_50P_TIME_LEFT) || play.raised(C::AUDIO_EVENT_25P_TIME_LEFT));
    play.keyFrames();
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_25P_TIME_LEFT));
    play.frames();
    // Without this the warning just heard would still count as raised in the last check.
    play.forgetSounds();
    play.keyFrames(5);
    EXPECT_FALSE(play.raised(C::AUDIO_EVENT_25P_TIME_LEFT) || play.raised(C::AUDIO_EVENT_10P_TIME_LEFT));
}

TEST(Score, ANewBlackCellIsWorthSevenAtFastSpeedAndHalfAtSlow) {
    for (const bool fast : {true, false}) {
        SavedGame saved = quietBoard().saved();
        saved.currentSpeedIsFast = fast;
        auto play = Driver::resuming(saved);
        play.buildWall({20, 10}, Vertical);
        // The wall fills column 20 and shuts off columns 21 to 27, which hold no atom: 8 columns
        // of 20 rows give 160 new cells, on top of the 3 that were black before. At 7 points each
        // that is 1120, at 3.5 it is 560.
        EXPECT_EQ(play.game().numberOfBlackCells(), 163);
        EXPECT_EQ(play.game().score(), fast ? 1120 : 560);
        EXPECT_EQ(play.game().hud().score().value(), fast ? "1120" : "560");
        EXPECT_EQ(play.game().onlyPlayedOnFastSpeed(), fast);
    }
}

TEST(Score, BountiesGrowWithTimeLeftAndLevelAndShrinkWithSlowPlay) {
    // Gives the score after a single bounty, which is the bounty itself as the quiet board starts
    // at 0. The slow points are weighed against one fast point: 0 means that all was earned at
    // fast speed, 1 that half was.
    const auto pays = [](int level, double slowPoints, const std::function<void(Game&)>& earn) {
        SavedGame saved = quietBoard().saved();
        saved.levelNumber = level;
        saved.time = 1000;
        saved.fastGamePoints = 1;
        saved.slowGamePoints = slowPoints;
        auto play = Driver::resuming(saved);
        earn(play.game());
        return play.game().score();
    };
    EXPECT_EQ(pays(1, 0, [](Game& game) { game.giveBountyFromBonusBall(false); }), 13'333);
    EXPECT_EQ(pays(1, 1, [](Game& game) { game.giveBountyFromBonusBall(true); }), 19'999);
    EXPECT_EQ(pays(30, 0, [](Game& game) { game.giveBountyFromBonusBall(false); }), 10'000);
    EXPECT_EQ(pays(3, 0, [](Game& game) { game.giveBountyFromDrawingComplex(20); }), 1200);
    EXPECT_EQ(pays(30, 1, [](Game& game) { game.giveBountyFromDrawingComplex(20); }), 7499);
}

TEST(Score, StaysANumberInALevelThatStartsWithNoTimeAndNeedsNoCells) {
    auto play = Driver::resuming(quietBoard("00P-ETE-KEY-MED-SSS-TM5"));
    play.game().giveBountyFromBonusBall(false);
    waitForScreen(play, C::MENU_SCREEN_END_OF_LEVEL);
    // With no time and no need, a share of either would be 0 / 0. That gives NaN, which equals
    // nothing, so this comparison would fail.
    EXPECT_EQ(play.game().score(), 10'000);
    EXPECT_FALSE(play.game().medkitBallWasActivated());
}

TEST(Lives, TheLastOneLostEndsTheGameAndEveryLossIsCounted) {
    // The atom reaches row 10 while both halves of the wall are pending.
    Board board{.atoms = {{{13, 9}, C::DIRECTION_SOUTH_EAST}}, .lives = 1};
    SavedGame saved = board.saved();
    // The board text has three characters before its cells, so column 12 of row 10 is at 3 + 10 *
    // 28 + 12 = 295. Five characters replace five, which keeps the cells behind them in place.
    saved.board.replace(3 + Spot{12, 10}.cell(), 5, "wRBBe");
    auto play = Driver::resuming(saved);
    play.keyFrames();
    EXPECT_EQ(play.game().lives(), 0);
    // Both halves are lost to the one atom. The lives stop at 0, while the total goes on to 2.
    EXPECT_EQ(play.game().totals().totalLivesTaken(), 2);
    EXPECT_EQ(play.level().outcome(), C::OUTCOME_GAME_OVER);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_LOST));
    waitForScreen(play, C::MENU_SCREEN_END_OF_GAME);
    EXPECT_EQ(play.game().getLevelWhenGameOver(), 1);
}

TEST(Lives, TheCrashThatEndsTheGamePlaysOutUnderTheEndOfGameWindow) {
    Board board{.atoms = {{{13, 9}, C::DIRECTION_SOUTH_EAST}}, .lives = 1};
    SavedGame saved = board.saved();
    saved.board.replace(3 + Spot{12, 10}.cell(), 5, "wRBBe");
    auto play = Driver::resuming(saved, {.configure = [](Profile& profile) {
                                     profile.set(setting::destructionStyle, C::DESTRUCTION_STYLE_SMOKE);
                                 }});
    // Looks at visibility, not at the number of nodes, since puffs may stay in their groups unseen
    // when the smoke is over.
    const auto smoking = [&] {
        const platform::Node& groups = play.level().playfieldView().destructionPool().groups();
        return std::ranges::any_of(groups.children(), [](const platform::Node* group) {
            return std::ranges::any_of(group->children(), [](const platform::Node* puff) { return puff->visible; });
        });
    };
    play.keyFrames();
    waitForScreen(play, C::MENU_SCREEN_END_OF_GAME);
    EXPECT_TRUE(smoking());
    // The smoke has to go on and fade while the window is up; if play froze with its last picture,
    // it would still be visible here.
    play.wait(2'000);
    EXPECT_FALSE(smoking());
}

TEST(Medkit, ComesAtAQuarterOfTheNeedAndLeavesAtThreeQuarters) {
    auto play = Driver::resuming(quietBoard("MED"));
    const auto medkitIsIn = [&] { return play.level().playArea().firstBallOfKind(C::GFX_BALL_MEDKIT) != nullptr; };
    // The need is 420 cells, so the medkit is in from 105 up to 314. The counts must rise, as one
    // game serves them all and the medkit comes only once a level.
    for (const auto& [blackCells, expected] : {std::pair{104, false}, {105, true}, {314, true}, {315, false}}) {
        play.game().setNumberOfBlackCells(blackCells);
        play.keyFrames(2);
        EXPECT_EQ(medkitIsIn(), expected) << blackCells;
    }
}

TEST(Medkit, ComesOnceALevelEvenInAResumedGameAndAgainInTheNext) {
    // Resumed at 200 of the 420 cells needed, with the medkit atom caught before the game was saved, or not yet come.
    for (const bool cameBefore : {false, true}) {
        SavedGame saved = quietBoard("MED").saved();
        saved.numberOfBlackCells = 200;
        saved.medkitBallWasActivated = cameBefore;
        auto play = Driver::resuming(saved);
        const auto medkitIsIn = [&] { return play.level().playArea().firstBallOfKind(C::GFX_BALL_MEDKIT) != nullptr; };
        play.keyFrames(2);
        EXPECT_EQ(medkitIsIn(), !cameBefore) << cameBefore;

        // One more than the 420 needed, so that the level can be won. The 200 set afterwards lies
        // between the two marks again, so only the memory of an earlier medkit could keep it out.
        play.game().setNumberOfBlackCells(421);
        goToNextLevel(play);
        play.game().setNumberOfBlackCells(200);
        play.keyFrames(2);
        EXPECT_TRUE(medkitIsIn()) << "the next level, " << cameBefore;
    }
}

TEST(AttractGame, KeepsNoCountAndNeverEnds) {
    Driver play;
    const Game& attract = *play.app().dummyGame();
    play.wait(15'000);
    // A single unit would be gone at once if time ran here: at some 9 units a second, 15 seconds
    // would use over 130.
    EXPECT_EQ(attract.time(), 1);
    EXPECT_EQ(attract.score(), 0);
    EXPECT_EQ(attract.currentLevel()->outcome(), C::OUTCOME_UNDECIDED);
    EXPECT_EQ(attract.currentLevel()->playArea().getCurrentAmountOfBalls(), 2);
    EXPECT_FALSE(attract.hud().visible);
}

}
