#include <algorithm>

#include "game/EnteredProfile.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "game/Host.h"
#include "game/Level.h"
#include "game/PlayfieldView.h"
#include "game/SavedGame.h"
#include "game/Targeter.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"

SavedGame Game::snapshot() const {
    SavedGame saved;
    saved.modStr = modStr_;
    saved.room = room_;
    saved.gameOver = gameOver_;
    saved.gameRunning = gameRunning_;
    saved.currentSpeedIsFast = currentSpeedIsFast_;
    saved.lives = lives_;
    saved.score = score_;
    saved.time = time_;
    saved.numberOfBlackCells = blackCellCount_.cells();
    saved.currentWallGraphicsNumber = currentWallGraphicsNumber_;
    saved.currentWallColorHex = currentWallColorHex_;
    saved.medkitBallWasActivated = blackCellCount_.medkit().wasActivated;
    saved.lavaString = lavaString_;
    saved.movingLava = movingLava_;
    freeze_.saveInto(saved);
    roomRun_.saveInto(saved);
    steering_.saveInto(saved);
    totals_.saveInto(saved);
    currentLevel_->saveInto(saved);
    return saved;
}

void Game::saveState(Saving why) {
    if (hasEnded_ || (why == Saving::ToReload && gameOver_)) return;
    zvc->profile()->keepGameState(snapshot().toValue());
}

void Game::loadState(const SavedGame& saved) {
    loadingMode_ = true;
    // What the level is built with. The rules were chosen with the saved room and mods already.
    currentWallGraphicsNumber_ = saved.currentWallGraphicsNumber;
    currentWallColorHex_ = saved.currentWallColorHex;
    blackCellCount_.medkit().wasActivated = saved.medkitBallWasActivated;
    lavaString_ = saved.lavaString;
    movingLava_ = saved.movingLava;
    freeze_.resume(saved);
    roomRun_.resume(saved);
    steering_.resume(saved);
    EnteredProfile& player = *zvc->profile();
    if (rulebook_->shouldWallsBeVisible() && currentWallGraphicsNumber_ == 0)
        currentWallGraphicsNumber_ = player.getWallGraphicsNumber();
    showLevel(std::make_unique<Level>(*this, saved.levelNumber,
                                      wallLookOf(currentWallGraphicsNumber_, currentWallColorHex_), &saved));
    startCurrentLevel(LevelStart::Restored);
    loadingMode_ = false;

    restoreCounters(saved);
    comeBack(saved.outcome);
}

void Game::restoreCounters(const SavedGame& saved) {
    setLives(saved.lives);
    setScore(saved.score);
    timeReset(saved.time);
    // With the count in place first, the setter finds no new cells to score.
    blackCellCount_.resume(saved.numberOfBlackCells);
    setNumberOfBlackCells(saved.numberOfBlackCells);
    // Last, over what the setters have added to the totals.
    gameOver_ = saved.gameOver;
    gameRunning_ = saved.gameRunning;
    currentSpeedIsFast_ = saved.currentSpeedIsFast;
    totals_.resume(saved);

    // A game can be saved just before a deserted space is filled. Rebuilding the board has then filled it.
    const int blackCells = currentLevel_->playArea().grid.countNumberOfBlackCells();
    if (blackCells > std::ranges::count(saved.board, 'X')) currentLevel_->reportBlackCells(blackCells);
}

void Game::comeBack(C::Outcome savedOutcome) {
    Level& level = *currentLevel_;
    if (gameRunning_) {
        level.victoryWaitsNoLonger();
        // A level that was saved in its end spin is simply decided again.
        if (savedOutcome != C::OUTCOME_UNDECIDED) return;
        setGamePaused(true);
        return zvc->showScreen(C::MENU_SCREEN_PAUSE);
    }

    level.playfieldView().bringHUDToFront();
    if (gameOver_) {
        zvc->showScreen(C::MENU_SCREEN_END_OF_GAME);
    } else {
        level.updateEndLevelGraphics();
        hud_->addBonus(endOfLevelBonus(), C::BONUS_TYPE_END_OF_LEVEL);
        prepareNewLevel();
        zvc->showScreen(C::MENU_SCREEN_END_OF_LEVEL);
        level.win();
    }
    targeter_->beGone();
    level.hideDeadWallcrawler();
}
