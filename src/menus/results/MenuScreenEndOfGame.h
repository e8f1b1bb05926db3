#pragma once

#include "menus/MenuScreen.h"
#include "menus/ProfileReminder.h"
#include "menus/layouts/EndOfGameLayout.h"
#include "menus/results/RoomResult.h"

/// Closes every game: takes the player's name for the high scores, and books the game once.
class MenuScreenEndOfGame : public MenuScreen {
public:
    enum Frame { NameEntry = 1, GameOver, ConfirmNewGame, RoomEnded };

    explicit MenuScreenEndOfGame(Shell& app);

    void refresh() override;
    platform::Size size() const override;
    /// While a name is typed, the keys are letters and not commands.
    bool isTakingName() const { return static_cast<bool>(watchingNameEntry_); }

private:
    void askForName();
    void endNameEntry();
    NameField& nameField();
    void showGameOver();

    void pressedEnterKey();
    bool isFirstOfItsKeyPress();
    /// The name is confirmed. The high scores then show, or are passed over.
    enum class HighScores { Show, PassOver };
    void buttonOk(HighScores highScores);
    void insertHighScore(const std::string& playerName);
    void bookGame();
    void startConfirmedGame();
    void cancelNewGame();
    void showMainMenu();

    NameEntryLayout nameEntry_{frame(NameEntry)};
    GameOverLayout gameOver_{frame(GameOver)};
    ConfirmNewGameLayout confirm_{frame(ConfirmNewGame)};
    RoomResult roomResult_{app_, frame(RoomEnded)};
    ProfileReminder reminder_{gameOver_.gameovertxt, gameOver_.profilenametxt};
    bool justGotHighScore_ = false;
    platform::Listener keyPressUnderWay_;
    /// From the opening of the name field to its closing.
    platform::Listener watchingNameEntry_;
};
