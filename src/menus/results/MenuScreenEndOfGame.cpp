/*
 * Takes a finished or abandoned game through name entry, high-score insertion and booking, then on
 * to the game-over frame, a new game or the high scores. refresh() chooses the frame from the
 * state of the game and the window, and buttonOk() does the work once a name is confirmed. Both
 * may run more than once for one game, so bookGame() ignores a game already marked as ended. The
 * name field in use depends on the current frame, which makes the order of closing it and changing
 * frames matter.
 */
#include "menus/results/MenuScreenEndOfGame.h"

#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "audio/AudioMaster.h"
#include "game/Game.h"
#include "menus/Menu.h"
#include "menus/Shell.h"
#include "menus/results/MenuScreenHighscores.h"
#include "platform/Numbers.h"
#include "shared/Readouts.h"

namespace {

std::string summaryOf(const Game& game) {
    const int level = game.getLevelWhenGameOver();
    return C::numberToText(game.roundedScore()) + " points, " +
           (level > Game::lastLevel ? "all levels completed" : "level " + std::to_string(level));
}

}

MenuScreenEndOfGame::MenuScreenEndOfGame(Shell& app) : MenuScreen(app, "END OF GAME") {
    // The two frames that ask for a name have different layout types but the same member names, so
    // one generic lambda binds both.
    const auto bindNameEntry = [this](auto& layout) {
        layout.buttonok.onClick([this] { buttonOk(HighScores::Show); });
        layout.buttonpowerok.onClick([this] { buttonOk(HighScores::PassOver); });
        layout.name.submitted = [this] { pressedEnterKey(); };
    };
    bindNameEntry(nameEntry_);
    bindNameEntry(confirm_);
    confirm_.checkbox.onClick([this] { confirm_.checkbox.setTicked(!confirm_.checkbox.isTicked()); });
    confirm_.buttoncancelnewgame.onClick([this] { cancelNewGame(); });

    const auto bindWaysOut = [this](auto& layout) {
        layout.buttonmenu.onClick([this] { showMainMenu(); });
        layout.buttonchangeprofile.onClick([this] { app_.profileSelection(); });
    };
    bindWaysOut(gameOver_);
    bindWaysOut(roomResult_.layout);
    gameOver_.buttonhiscore.onClick([this] { app_.showScreen(C::MENU_SCREEN_HIGHSCORES); });
    gameOver_.buttonnewgame.onClick([this] { app_.startNewGame(); });

    setEnterAction([this] { pressedEnterKey(); });
}

// A room game skips the name and the high scores. Other games ask for a name unless it was already
// taken, and are otherwise booked at once.
void MenuScreenEndOfGame::refresh() {
    Game& game = *app_.currentGame();
    // This has to precede any change of frame, since nameField() finds the open field through the
    // current frame.
    endNameEntry();
    if (game.isInRoom()) {
        justGotHighScore_ = false;
        gotoAndStop(RoomEnded);
        roomResult_.show(game);
        return bookGame();
    }

    // The window's mark stands first in the condition so that it is called on every pass, even
    // when the game has ended.
    const bool nameWasTaken = app_.window(C::MENU_TYPE_HIGHSCORES).forgetReturnToEndOfGame() || game.hasEnded();
    const bool newGameWanted = window().newGameFollows();
    // When a new game is waiting, the question is asked even for a score too low for the list,
    // because that frame also serves to confirm or cancel.
    if (!nameWasTaken && (newGameWanted || currentHighScores(app_).fits(game.roundedScore()))) {
        return askForName();
    }
    bookGame();
    newGameWanted ? startConfirmedGame() : showGameOver();
    // Cleared only now, because showGameOver() still reads it to choose the sound. askForName()
    // set it on an earlier pass.
    justGotHighScore_ = false;
}

platform::Size MenuScreenEndOfGame::size() const {
    switch (currentFrame()) {
    case NameEntry: return NameEntryLayout::size;
    case ConfirmNewGame: return ConfirmNewGameLayout::size;
    case RoomEnded: return {RoomResultLayout::width, roomResult_.layout.height};
    default: return GameOverLayout::size;
    }
}

void MenuScreenEndOfGame::askForName() {
    const Profile& profile = *app_.profile();
    const bool confirming = window().newGameFollows();
    justGotHighScore_ = !confirming;
    gotoAndStop(confirming ? ConfirmNewGame : NameEntry);
    app_.audioMaster().raise(confirming ? C::AUDIO_EVENT_CONFIRM_NEW_GAME : C::AUDIO_EVENT_GOT_HIGHSCORE);
    // The tick belongs to one question only and must not carry over from the last one.
    confirm_.checkbox.setTicked(false);
    nameEntry_.scoretxt.setText(summaryOf(*app_.currentGame()));

    // An empty name is in doubt in both frames, an unconfirmed guest name only when no new game is
    // waiting.
    const bool nameIsInDoubt = profile.getName().empty() || (!confirming && profile.haveNotYetConfirmedGuestName());
    nameField().open(profile.getName(), nameIsInDoubt);
    // Whatever takes the screen away, the letter keys must become commands again.
    watchingNameEntry_ = platform::onFrame([this] {
        if (!isShowing()) endNameEntry();
    });
}

// Stopping the watcher is also what makes isTakingName() false. The frame must still be the one in
// which the field was opened.
void MenuScreenEndOfGame::endNameEntry() {
    watchingNameEntry_.stop();
    nameField().close();
}

NameField& MenuScreenEndOfGame::nameField() {
    return currentFrame() == ConfirmNewGame ? confirm_.name : nameEntry_.name;
}

void MenuScreenEndOfGame::showGameOver() {
    app_.audioMaster().raise(justGotHighScore_ ? C::AUDIO_EVENT_GAME_OVER_GOT_HIGHSCORE
                                               : C::AUDIO_EVENT_GAME_OVER_NO_HIGHSCORE);
    gotoAndStop(GameOver);
    gameOver_.buttonnewgame.setLabel(app_.profile()->progress.getCurrentRoom().empty() ? "NEW GAME" : "PLAY ROOM");
    reminder_.start(*app_.profile());
}

void MenuScreenEndOfGame::pressedEnterKey() {
    // Visibility is tested first, so that a press while the screen is hidden does not use up the
    // frame's single key press.
    if (!isShowing() || !isFirstOfItsKeyPress()) return;
    switch (currentFrame()) {
    case GameOver: return app_.startNewGame();
    case RoomEnded: return roomResult_.pressedEnterKey();
    default: return buttonOk(HighScores::Show);
    }
}

/// One press of Enter can arrive twice within a frame: as a key, and as a line break typed into the name.
bool MenuScreenEndOfGame::isFirstOfItsKeyPress() {
    if (keyPressUnderWay_) return false;
    // The listener itself is the flag: while it is held, further presses are refused, and on the
    // next frame it stops itself.
    keyPressUnderWay_ = platform::onNextFrame([this] { keyPressUnderWay_.stop(); });
    return true;
}

// Ends the game, files the name and score, then picks the way out. Without a confirmed name
// nothing happens and the field stays open.
void MenuScreenEndOfGame::buttonOk(HighScores highScores) {
    const bool closeHighScores = highScores == HighScores::PassOver;
    const auto playerName = nameField().confirmedName();
    if (!playerName) return;
    endNameEntry();

    Game& game = *app_.currentGame();
    Menu& gameWindow = window();
    const bool confirming = currentFrame() == ConfirmNewGame;
    // In the confirming frame the game may still be unfinished, as cancelNewGame() shows by going
    // back to it. It is therefore ended here, before its score is judged.
    game.over(Game::EndScreen::Skip);
    if (confirming && confirm_.checkbox.isTicked()) gameWindow.letNoNewGameFollow();

    // Kept in a variable because the way out below needs the answer as it was before the
    // insertion.
    const bool fits = currentHighScores(app_).fits(game.roundedScore());
    app_.profile()->setName(*playerName, confirming);
    if (fits) insertHighScore(*playerName);
    bookGame();

    // A waiting game starts at once if there is no new entry or the list is passed over. If the
    // entry fits and the list is to show, the start waits until refresh() runs again after the
    // list.
    if (gameWindow.newGameFollows() && (!fits || closeHighScores)) return startConfirmedGame();
    // The mark tells the next refresh() that the name was taken, so the player is not asked twice.
    app_.window(C::MENU_TYPE_HIGHSCORES).returnToEndOfGameOnClose();
    if (closeHighScores) return gameWindow.show(C::MENU_SCREEN_END_OF_GAME);
    gameWindow.hide();
    app_.showScreen(C::MENU_SCREEN_HIGHSCORES);
}

void MenuScreenEndOfGame::insertHighScore(const std::string& playerName) {
    const Game& game = *app_.currentGame();
    const Profile& profile = *app_.profile();
    // Without a name the profile's seal stands in. Time is stored in tenths but holds whole
    // seconds: 65,432 ms becomes 65 and then 650, which Focuser divides by 10 again.
    currentHighScores(app_).insert({
        .score = game.roundedScore(),
        .name = playerName.empty() ? profile.seal() : playerName,
        .madeItToLevel = game.getLevelWhenGameOver(),
        .livesTaken = game.totals().totalLivesTaken(),
        .timeUsed = platform::truncate(std::floor(game.totals().milliSecondsPlayed() / 1000) * 10),
        .blacks = game.totals().totalNumberOfBlackCells(),
        .fastShares = game.totals().totalSpeed(),
        .gameNumber = profile.progress.getTotalGamesPlayed(),
        .profileId = profile.id,
        .livesHad = game.totals().totalLivesHad(),
    });
}

void MenuScreenEndOfGame::bookGame() {
    Game& game = *app_.currentGame();
    // Makes repeated calls harmless, so buttonOk() and a later refresh() can both book without
    // counting the game twice.
    if (game.hasEnded()) return;
    game.markEnded();
    Profile& profile = *app_.profile();
    // The score as the head-up display, this screen and the high-score lists show it: with its fraction cut, the
    // best stood a point below the game that set it.
    profile.bookFinishedGame(game.roundedScore(), game.getLevelWhenGameOver(), game.modStr());
    profile.progress.setGameState({});
}

void MenuScreenEndOfGame::startConfirmedGame() {
    // The wish for a new game steers refresh() and askForName(), so it is dropped before the next
    // game begins.
    window().letNoNewGameFollow();
    app_.startNewGame();
}

void MenuScreenEndOfGame::cancelNewGame() {
    Menu& gameWindow = window();
    gameWindow.letNoNewGameFollow();
    app_.showScreen(C::MENU_SCREEN_MAIN);
    // Still the confirming frame here, so this closes the field that was opened.
    endNameEntry();

    const Game* game = app_.currentGame();
    // A game neither running nor over stands between two levels and gets its end-of-level screen
    // back. A paused one returns to the pause screen, and in other cases, no game included, the
    // window just hides.
    if (game && !game->isRunning() && !game->isOver()) {
        gameWindow.show(C::MENU_SCREEN_END_OF_LEVEL);
    } else if (game && game->gamePaused()) {
        gameWindow.show(C::MENU_SCREEN_PAUSE);
    } else {
        gameWindow.hide();
    }
}

void MenuScreenEndOfGame::showMainMenu() {
    window().hide();
    app_.showScreen(C::MENU_SCREEN_MAIN);
}
