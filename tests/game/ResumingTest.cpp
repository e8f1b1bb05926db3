/*
 * Saves a game at an awkward moment, restarts the app and checks that play goes on with nothing
 * lost and nothing counted twice. The moments range from the middle of a level, through the end
 * spin and the screens between levels, to a game that is already over. Some tests make the saved
 * record themselves, to reach states that are hard to play into. The last test concerns a game
 * that is replaced while things are still pending.
 */
#include "game/Boards.h"

namespace {

// Stops at whatever the app shows after the profile is entered, so that the tests can look at it;
// restartAndResume is for those that want to play on.
void restartAndEnter(Driver& play) {
    play.restart();
    play.enterProfile();
}

TEST(Resuming, InMidLevelComesBackPausedJustAsItWas) {
    auto play = Driver::playing("2WA-ADR-BON-ESY-HML-LAV-MIS-PL5-STA");
    play.buildWall({3, 3}, Vertical);
    play.deploy({14, 10}, Horizontal);
    // One key frame lets the deployment begin, so the record is taken with a build under way.
    play.keyFrames();
    const Value before = play.game().snapshot().toValue();

    restartAndEnter(play);
    // Nothing may move during this second, since the comparison below expects the record
    // unchanged.
    play.wait(1000);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_PAUSE));
    const Value after = play.game().snapshot().toValue();
    // Compares slot by slot, so that a failure names the slot that differs.
    for (std::size_t slot = 0; slot < before.array().size(); ++slot) EXPECT_TRUE(after[slot] == before[slot]) << slot;
}

TEST(Resuming, AtomsGoOnByOneCellWhereAFreshLevelsStartWithTwo) {
    auto play = Driver::resuming(Board{.atoms = {{{5, 5}}}});
    play.keyFrames();
    EXPECT_EQ(play.atoms(), (std::vector<Spot>{{6, 6}}));

    play.profile().mods.applyMods("SIN");
    play.app().startNewGame();
    const Spot start = play.atoms().at(0);
    // With fewer than two free cells ahead the atom could bounce in its first key frame, and the
    // distance measured below would be wrong.
    ASSERT_TRUE(start.column >= 2 && start.column < C::COLUMNS - 2);
    play.keyFrames();
    EXPECT_EQ(std::abs(play.atoms().at(0).column - start.column), 2);
}

TEST(Resuming, InTheEndSpinGoesOnUnpausedAndPaysTheBonusOnce) {
    auto play = Driver::resuming(quietBoard());
    buildWinningWall(play);
    // Read during the spin, when the bonus is known but not yet paid.
    const double expected = play.game().score() + play.game().endOfLevelBonus();

    restartAndEnter(play);
    EXPECT_TRUE(play.app().noMenuIsVisible());
    waitForScreen(play, C::MENU_SCREEN_END_OF_LEVEL);
    // Time left is worth a point per key frame in the bonus, hence the 1.
    EXPECT_EQ(play.game().score(), expected - 1) << "deciding the level again takes one key frame of its time";
}

TEST(Resuming, BetweenLevelsComesBackWithTheNextOneReady) {
    auto play = Driver::resuming(quietBoard());
    buildWinningWall(play);
    waitForScreen(play, C::MENU_SCREEN_END_OF_LEVEL);
    // The bonus is already in this score, so an equal score at the end shows that it was not paid
    // again.
    const double score = play.game().score();
    const std::string bonus = play.game().hud().bonus().value();

    restartAndEnter(play);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_END_OF_LEVEL));
    play.frames();
    EXPECT_EQ(play.game().hud().bonus().value(), bonus);
    goToNextLevel(play);
    EXPECT_EQ(play.level().levelNumber, 2);
    EXPECT_EQ(play.game().score(), score);
    EXPECT_EQ(play.game().totals().totalNumberOfBlackCells(), 483);
}

TEST(Resuming, AfterGameOverComesBackToBeBooked) {
    SavedGame saved = quietBoard().saved();
    // Time runs out at the first key frame, which ends the game without any play.
    saved.time = 1;
    saved.score = 50'000; // A high score, so the screen waits for a name before it books the game.
    auto play = Driver::resuming(saved);
    waitForScreen(play, C::MENU_SCREEN_END_OF_GAME);

    restartAndEnter(play);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_END_OF_GAME));
    EXPECT_TRUE(play.game().isOver());
    EXPECT_EQ(play.game().totals().totalNumberOfBlackCells(), 3);
}

TEST(Resuming, AGameSavesItselfEveryMinute) {
    auto play = Driver::resuming(quietBoard());
    play.wait(65'000);
    play.kill();
    play.start();
    play.enterProfile();
    // The time is that of the save at one minute; the five seconds played after it are lost with
    // the kill.
    EXPECT_NEAR(play.game().totals().milliSecondsPlayed(), 60'060, 70);
}

TEST(Resuming, TheWallOfAnEndThatWasSavedWhileCrashingIsRemoved) {
    auto play = Driver::resuming(quietBoard());
    play.deploy({6, 0}, Horizontal);
    // Catches the moment when the red end is doomed but its wall still stands, as the next line
    // makes sure.
    play.waitUntil([&] { return play.level().playArea().isEndToBeDestroyedHalfway(EndColour::Red); });
    ASSERT_EQ(play.contentAt({1, 0}), C::CONTENT_RED_WALL);

    play.restartAndResume();
    for (int column = 1; column <= 6; ++column) EXPECT_EQ(play.contentAt({column, 0}), C::CONTENT_NOTHING);
    // Only the crashed end loses its wall. Blue's half, which begins right beside it, stays.
    EXPECT_EQ(play.contentAt({7, 0}), C::CONTENT_BLUE_WALL);
}

TEST(Resuming, ASpaceThatWasSavedJustBeforeItsFillIsFilledAndScored) {
    Board board = quietBoard();
    // Shuts off column 27, which holds no atom but is still open in the record.
    board.walls.push_back({{26, 0}, {26, 19}});
    auto play = Driver::resuming(board);
    // The 3 cells of the quiet board, 20 of the new wall and the 20 filled in column 27. Only the
    // filled ones are scored, as the walls were there before.
    EXPECT_EQ(play.game().numberOfBlackCells(), 43);
    EXPECT_EQ(play.game().score(), 20 * 7);
}

TEST(Resuming, TheShortestRecordTakesTheProfilesModsAndAnUnusableOneIsDiscarded) {
    Value::Array record = quietBoard().saved().toValue().array();
    // The longer record has to come first, because both rounds cut down the same array.
    for (const std::size_t slots : {16, 15}) {
        auto play = Driver::atMainMenu();
        play.profile().mods.applyMods("TRB");
        play.profile().set(setting::gameRenderScale, 3);
        record.resize(slots);
        play.profile().progress.setGameState(record);
        restartAndEnter(play);

        // An unusable game must not take the rest of the profile with it.
        EXPECT_EQ(play.profile().get(setting::gameRenderScale), 3);
        if (slots == 16) {
            // A record of 16 slots has no mods of its own, so the profile's are used.
            EXPECT_EQ(play.game().modStr(), "TRB");
            EXPECT_EQ(play.atoms(), (std::vector<Spot>{{0, 0}}));
        } else {
            EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
            EXPECT_EQ(play.app().currentGame(), nullptr);
            EXPECT_TRUE(play.profile().progress.getGameState().isNone());
        }
    }
}

TEST(Releasing, WhatAGameWasStillWaitingForNeverReachesItOrItsSuccessor) {
    SavedGame saved = quietBoard().saved();
    saved.currentWallGraphicsNumber = 2;
    auto play = Driver::resuming(saved, with({{setting::drawWallGraphics, true}}));
    Game& game = play.game();
    game.giveBountyFromDrawingComplex(1);
    game.increaseLivesAndShowIt(1);
    // Leaves a bounty, extra lives and an end of level pending in the old game.
    game.endOfLevel();

    play.app().startNewGame();
    // Longer than the two seconds of an end spin, so the old game's end of level would have come
    // by now. The checks ask play.game() again, since the reference above belongs to the old game.
    play.wait(3500);
    EXPECT_EQ(play.game().newLevel(), nullptr);
    EXPECT_EQ(play.game().score(), 0);
    EXPECT_TRUE(play.level().visible);
}

}
