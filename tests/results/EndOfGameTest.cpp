/*
 * Plays games to their end and checks what follows: booking the score, entering a name, the high
 * scores, the game over screen and the next game or room. Most tests load a saved game that is
 * about to end, wait for the closing screen and then click or type their way through. The high
 * scores open on top of the game over, so closing them leads back to it. Restarts in between show
 * what has been stored, and the room tests use the same screen with its header for browsing rooms.
 */
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "results/Endings.h"
#include "stages/RoomsAndMissions.h"

namespace {

using platform::Key;

Driver atGameOver(double score, Driver::Options options = {}) {
    return atTheEndOf(outOfTime(score), C::MENU_SCREEN_END_OF_GAME, std::move(options));
}

const HighScores::Table& hallOfFame(const Driver& play) {
    return tablesOf(play).table(HighScores::HallOfFame);
}

// The button alone proves too little, because the game over stays in place beneath the high
// scores.
bool showsGameOver(const Driver& play) {
    return play.find("buttonhiscore") && !play.showsScreen(C::MENU_SCREEN_HIGHSCORES);
}

// Booking has two halves: the personal best is written and the saved game is cleared, so a
// finished game cannot be resumed and counted again.
bool isBooked(const Driver& play, int score) {
    return play.profile().bests().getMyPersonalBest("") == score && play.profile().progress.getGameState().isNone();
}

// Level 1 tells a new game from the old one wherever the old one was set up on a later level, such
// as the default level 3.
bool runsANewGame(const Driver& play) {
    return play.game().isRunning() && play.level().levelNumber == 1 && play.app().noMenuIsVisible();
}

/// The player leaves a game in mid-level and asks for a new one.
Driver askedForANewGame(double score) {
    SavedGame saved = outOfTime(score);
    // With the 1 that outOfTime leaves on the clock, the game would be over before Escape could
    // pause it.
    saved.time = 1500;
    Driver play = Driver::resuming(saved);
    play.key(Key::Escape);
    play.click("buttonnewgame");
    return play;
}

TEST(EndOfGame, AScoreThatDoesNotFitIsBookedAtOnce) {
    // 100.9 is booked as 101, the same as the fifteen entries already there. An equal score does
    // not push one of them out, so no name is asked for.
    auto play = atGameOver(100.9, {.configure = [](Profile& profile) {
                               for (int row = 0; row < 15; ++row)
                                   profile.storage.highScores().getInstanceOf("").insert({.score = 101});
                           }});
    EXPECT_TRUE(showsGameOver(play));
    EXPECT_TRUE(isBooked(play, 101));
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_GAME_OVER_NO_HIGHSCORE));
    EXPECT_FALSE(play.app().currentlyEnteringName());

    play.wait(700);
    EXPECT_EQ(play.texts("profilenametxt"), "< A >");
    EXPECT_EQ(play.find("profilenametxt")->alpha, 1);
    play.key(Key::Enter);
    EXPECT_TRUE(runsANewGame(play));
}

TEST(EndOfGame, TheGameOverButtonsLeadToTheHighScoresTheMenuAndTheProfiles) {
    auto play = atGameOver(0);
    // Forgetting what was heard so far makes the later check cover only the way back from the high
    // scores, which must not play the game over sound again.
    play.forgetSounds();
    play.click("buttonhiscore");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_HIGHSCORES));
    play.click("buttonclose");
    EXPECT_TRUE(showsGameOver(play));
    EXPECT_FALSE(play.raised(C::AUDIO_EVENT_GAME_OVER_NO_HIGHSCORE));
    play.click("buttonmenu");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_END_OF_GAME));

    // The same driver plays a second game here, because the menu button has already left the first
    // game over.
    playOut(play, outOfTime(0), C::MENU_SCREEN_END_OF_GAME);
    play.click("buttonchangeprofile");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_SELECT_PROFILE));
}

TEST(EndOfGame, EnterComesBackToTheGameOverWhenTheHighScoresOverItClose) {
    auto play = atGameOver(0);
    play.click("buttonhiscore");
    play.click("buttonclose");
    ASSERT_TRUE(showsGameOver(play));
    play.key(Key::Enter);
    EXPECT_TRUE(runsANewGame(play));
}

TEST(EndOfGame, AFittingScoreTakesANameThenShowsTheHighScoresThenGameOver) {
    auto play = atGameOver(1234.5);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_GOT_HIGHSCORE));
    // The restart happens while the name is still being asked for, so the pending entry has to
    // come back with the saved game.
    play.restartAndResume();
    ASSERT_TRUE(play.find("thename")) << "leaving does not cost the entry";

    play.wait(350);
    // These letters must land in the name and do nothing else. The letter p, for one, is what
    // playOut presses to get a resumed game going.
    play.type("pmfbw");
    EXPECT_TRUE(play.profile().get(setting::muteAudio));
    EXPECT_FALSE(play.device().fullScreen);
    play.click("buttonok");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_HIGHSCORES));
    // 1234.5 rounds up to 1235, and the personal best must use that same rounded figure and not
    // the raw score.
    EXPECT_TRUE(isBooked(play, 1235)) << "the best is the score of its entry in the lists";
    EXPECT_EQ(play.profile().getName(), "pmfbw");

    play.key(Key::Enter);
    EXPECT_TRUE(showsGameOver(play));
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_GAME_OVER_GOT_HIGHSCORE));
    // After a restart the table is read back from storage, so the entry has to have been written
    // and not just shown.
    play.restart();
    ASSERT_EQ(hallOfFame(play).size(), 1u);
    EXPECT_EQ(hallOfFame(play)[0].score, 1235);
    EXPECT_EQ(hallOfFame(play)[0].name, "pmfbw");
}

TEST(EndOfGame, EnterClosesTheHighScoresThatTheNameLedToAndThenStartsANewGame) {
    auto play = atGameOver(1234.5);
    play.wait(350);
    play.type("ann");
    play.key(Key::Enter);
    ASSERT_TRUE(play.showsScreen(C::MENU_SCREEN_HIGHSCORES));
    play.key(Key::Enter);
    ASSERT_TRUE(showsGameOver(play));
    // The high scores let go of Enter only after the game over has taken it.
    play.key(Key::Enter);
    EXPECT_TRUE(runsANewGame(play));
}

TEST(EndOfGame, TheSecondButtonSkipsTheHighScoresAndAnEmptyNameGivesTheSeal) {
    SavedGame saved = outOfTime(500);
    // The entry counts in tenths of a second: 65,000 ms become 650.
    saved.milliSecondsPlayed = 65'000;
    auto play = atTheEndOf(saved, C::MENU_SCREEN_END_OF_GAME,
                           {.configure = [](Profile& a) { a.store("totalGamesPlayed", 9); }});
    play.click("buttonpowerok");
    EXPECT_TRUE(showsGameOver(play));

    const HighScoreEntry& entry = hallOfFame(play).at(0);
    // No name was typed, so the entry takes the letter of profile 0, the one that also appears as
    // "< A >" on the game over.
    EXPECT_EQ(entry.name, "A");
    EXPECT_EQ(entry.madeItToLevel, 3);
    EXPECT_EQ(entry.timeUsed, 650);
    EXPECT_EQ(entry.gameNumber, 9);
    EXPECT_EQ(entry.profileId, 0);
}

TEST(EndOfGame, ANameThatHadToBeCleanedIsShownBeforeItIsStored) {
    auto play = atGameOver(500);
    play.click("thenamecover");
    play.type("  Zoë <É>  ");
    play.key({Key::Enter, "\r"});
    // The outer spaces go, the ë is dropped and the É becomes a plain E. As the result differs
    // from what was typed, the first OK just shows it, and a second one, here by Tab, stores it.
    EXPECT_EQ(play.texts("thename"), "Zo <E>");
    EXPECT_TRUE(hallOfFame(play).empty());

    play.key({Key::Tab, "\t"});
    EXPECT_EQ(hallOfFame(play).at(0).name, "Zo <E>");
}

TEST(EndOfGame, APastedLineBreakIsOneOkAndOnlyTheFirstOfEachKindGoes) {
    const struct {
        const char* pasted;
        const char* name;
        bool stored;
    } cases[] = {
        {"Ann\nBo", "AnnBo", true},
        {"Ann\r\nBo\t", "AnnBo", true},
        {"Ann\n\nBo", "AnnBo", false},
        {"\tAnn\tBo", "AnnBo", false},
    };
    // The first line feed, carriage return and tab each pass as part of an OK and leave the name
    // unaltered. A second one of the same kind is a character to be cleaned away, so "Ann\n\nBo"
    // is shown again as "AnnBo" and waits for another OK.
    for (const auto& [pasted, name, stored] : cases) {
        auto play = atGameOver(500);
        play.click("thenamecover");
        platform::runtime().inputs().type(pasted);
        play.frames(2);
        if (stored) {
            EXPECT_EQ(hallOfFame(play).at(0).name, name) << pasted;
        } else {
            EXPECT_EQ(play.texts("thename"), name) << pasted;
            EXPECT_TRUE(hallOfFame(play).empty()) << pasted;
        }
    }
}

TEST(EndOfGame, AnEnterThatArrivesAsAKeyAndAsALineBreakIsOneOk) {
    for (const bool keyFirst : {true, false}) {
        auto play = atGameOver(500);
        // One press of Enter can reach the game both as a key and as a typed line break, in either
        // order. Both are delivered before the frames run; were they taken as two OKs, the first
        // press would clean "Zoé" and store it at once.
        const auto pressEnter = [&] {
            if (keyFirst) play.keyDown({Key::Enter});
            platform::runtime().inputs().type("\n");
            if (!keyFirst) play.keyDown({Key::Enter});
            play.keyUp({Key::Enter});
            play.frames(2);
        };
        play.click("thenamecover");
        play.type("Zoé");
        pressEnter();
        EXPECT_TRUE(hallOfFame(play).empty());
        pressEnter();
        EXPECT_EQ(hallOfFame(play).size(), 1u);
        EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_HIGHSCORES));
    }
}

TEST(EndOfGame, AStoredNameIsOfferedForOvertypingOnlyToANewGuest) {
    Driver play;
    // Profile 3 is the guest, whose stored name is replaced by the typing. Profile 0 keeps its
    // name, and the typed letters are ignored.
    for (const int id : {0, 3}) {
        Profile(play.app().storage(), id).setName("Ada", false);
        play.enterProfile(id);
        playOut(play, outOfTime(500), C::MENU_SCREEN_END_OF_GAME);
        play.wait(350);
        play.type("Bo");
        EXPECT_EQ(play.texts("thename"), id == 3 ? "Bo" : "Ada");
        // Going to the profile selection abandons the entry, which leaves nothing open when the
        // next round enters another profile.
        play.app().profileSelection();
        play.frames();
        EXPECT_FALSE(play.app().currentlyEnteringName());
    }
}

TEST(EndOfGame, ATouchDeviceGoesFullScreenForItsKeyboardAndBack) {
    // With the setting off, full screen can come only from the click on the name, and OK has to
    // undo it.
    auto play =
        atGameOver(500, {.touch = true, .configure = [](Profile& a) { a.set(setting::showInFullscreen, false); }});
    play.click("thenamecover");
    EXPECT_TRUE(play.device().fullScreen);
    play.wait(2500);
    play.click("buttonok");
    EXPECT_FALSE(play.device().fullScreen);
}

TEST(EndOfGame, AskingForANewGameEndsTheRunningOneAsThePlayerChooses) {
    const struct {
        int score;
        bool ticked;
        const char* button;
        bool highScoresShow, newGameFollows;
    } choices[] = {
        {0, false, "buttonok", false, true},        {500, false, "buttonpowerok", false, true},
        {500, false, "buttonok", true, true},       {500, true, "buttonok", true, false},
        {500, true, "buttonpowerok", false, false},
    };
    // The tick means that no new game follows, so the game over shows instead. The high scores
    // appear only for a score above 0 confirmed with the first button: 500 with "buttonok" shows
    // them, 0 does not.
    for (const auto& choice : choices) {
        SCOPED_TRACE(&choice - choices);
        auto play = askedForANewGame(choice.score);
        EXPECT_TRUE(play.raised(C::AUDIO_EVENT_CONFIRM_NEW_GAME));
        if (choice.ticked) play.click("checkboxcover");
        play.click(choice.button);

        ASSERT_EQ(play.showsScreen(C::MENU_SCREEN_HIGHSCORES), choice.highScoresShow);
        if (choice.highScoresShow) play.click("buttonclose");
        EXPECT_EQ(runsANewGame(play), choice.newGameFollows);
        EXPECT_EQ(showsGameOver(play), !choice.newGameFollows);
        EXPECT_EQ(play.raised(C::AUDIO_EVENT_GAME_OVER_NO_HIGHSCORE), !choice.newGameFollows);
        EXPECT_TRUE(isBooked(play, choice.score));
        EXPECT_EQ(hallOfFame(play).size(), choice.score > 0 ? 1u : 0u);
        // The wish for a new game must be cleared once it is dealt with, or a later game over
        // would start a game unasked.
        EXPECT_FALSE(play.app().window(C::MENU_TYPE_GAME).newGameFollows());
    }
}

TEST(EndOfGame, CancelLeavesTheGameAsItWas) {
    auto play = askedForANewGame(500);
    play.click("buttoncancelnewgame");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_END_OF_GAME));
    EXPECT_TRUE(play.game().gamePaused());
    EXPECT_FALSE(play.game().isOver() || play.app().currentlyEnteringName());
    EXPECT_EQ(play.profile().bests().getMyPersonalBest(""), 0);

    // The second half asks from a level that is already won. Cancelling must leave its end screen
    // in place beneath the main menu.
    playOut(play, walledIn(2), C::MENU_SCREEN_END_OF_LEVEL);
    play.click("buttonmenu");
    play.click("buttonnewgame");
    play.click("buttoncancelnewgame");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_END_OF_LEVEL));
}

TEST(EndOfGame, CompletingTheLastLevelEntersAsTheEnd) {
    auto play = atTheEndOf(walledIn(2, 5, 50), C::MENU_SCREEN_END_OF_LEVEL);
    play.click("buttonnext");
    play.clickText("Alright!");
    play.click("buttonok");
    // Winning level 50 books level 51, one past the last, and the lists show that number as END.
    EXPECT_EQ(hallOfFame(play).at(0).madeItToLevel, 51);
    EXPECT_TRUE(play.texts("hoflevels").starts_with("END\n"));
    EXPECT_EQ(play.texts("mytoplvl"), "END");
}

SavedGame inFirstRoom(SavedGame saved) {
    saved.room = RoomsAndMissions::ROOMS[0].code;
    // The room must be set first, since its code is used to look up the mods that belong to it.
    saved.modStr = RoomsAndMissions::getRoomModStr(saved.room);
    return saved;
}

TEST(EndOfRoom, AfterAClearedRoomEnterMovesOnAndThenPlays) {
    SavedGame saved = inFirstRoom(walledIn(1, 2, 1));
    saved.score = 1e6;
    auto play = atTheEndOf(saved, C::MENU_SCREEN_END_OF_GAME);
    EXPECT_EQ(marked(play, "gameovertxt"), "[009900]Room Cleared!");
    EXPECT_EQ(marked(play, "roomnumbertxt"), "[009900]Room 1");
    EXPECT_EQ(play.texts("buttonnewgame"), "AGAIN");
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_ROOM_CLEARED));
    EXPECT_TRUE(play.profile().progress.getGameState().isNone());

    play.key(Key::Enter);
    // This press comes while the header is still folding away. If it counted, the header would not
    // settle on Room 2, where Enter has just led.
    play.click("buttonprevroom");
    EXPECT_EQ(play.texts("roomnumbertxt"), "Room 1") << "the header folds away first, and takes no presses meanwhile";
    play.wait(250);
    EXPECT_EQ(marked(play, "roomnumbertxt"), "[887733]Room 2");
    EXPECT_EQ(play.texts("buttonnewgame"), "PLAY");
    // Alphas are not negative, so a sum of 0 means that both texts are invisible.
    EXPECT_EQ(play.find("gameovertxt")->alpha + play.find("profilenametxt")->alpha, 0);

    play.key(Key::Enter);
    EXPECT_EQ(play.game().room(), RoomsAndMissions::ROOMS[1].code);
}

TEST(EndOfRoom, ALostRoomCanBeRetriedAfterBrowsingOthers) {
    auto play = atTheEndOf(inFirstRoom(outOfTime(0, 1)), C::MENU_SCREEN_END_OF_GAME);
    EXPECT_EQ(play.texts("gameovertxt"), "-- Room Lost --");
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_ROOM_OVER));
    EXPECT_FALSE(play.profile().progress.getRoomCompleted(play.game().room()));

    play.click("buttonprevroom");
    play.wait(250);
    // Browsing back from the first room wraps round to index 99. The loop then goes on to 98 and
    // ends on 97, so three steps forward pass 98 and 99 and return to index 0, where the lost room
    // offers RETRY.
    for (const Room& room : {RoomsAndMissions::ROOMS[99], RoomsAndMissions::ROOMS[98]}) {
        EXPECT_EQ(play.texts("roomdesc"), room.description);
        EXPECT_EQ(play.profile().progress.getCurrentRoom(), room.code);
        play.click("buttonprevroom");
    }
    for (int step = 0; step < 3; ++step) play.click("buttonnextroom");
    EXPECT_EQ(play.texts("buttonnewgame"), "RETRY");
    play.click("buttonnewgame");
    EXPECT_TRUE(runsANewGame(play));
    EXPECT_EQ(play.game().room(), RoomsAndMissions::ROOMS[0].code);
}

TEST(EndOfRoom, LeavingWhileTheHeaderFoldsChoosesNoOtherRoom) {
    auto play = atTheEndOf(inFirstRoom(outOfTime(0, 1)), C::MENU_SCREEN_END_OF_GAME);
    play.click("buttonnextroom");
    play.click("buttonchangeprofile");
    // The wait outlasts the fold, so a room change still pending after the screen was left would
    // have happened by now.
    play.wait(300);
    play.enterProfile();
    EXPECT_EQ(play.profile().progress.getCurrentRoom(), RoomsAndMissions::ROOMS[0].code);
}

}
