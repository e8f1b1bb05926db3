#include <algorithm>

#include "game/EnteredProfile.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "game/Host.h"
#include "game/Level.h"
#include "game/SavedGame.h"
#include "game/Targeter.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"

SavedGame Game::snapshot() const {
    SavedGame saved;
    static_cast<GameProgress&>(saved) = *this;
    static_cast<Standing&>(saved) = *this;
    saved.lives = lives_;
    saved.score = score_;
    saved.time = time_;
    saved.numberOfBlackCells = numberOfBlackCells_;
    currentLevel_->saveInto(saved);
    return saved;
}

void Game::saveState(Saving why) {
    if (hasEnded || (why == Saving::ToReload && gameOver)) return;
    zvc->profile()->keepGameState(snapshot().toValue());
}

void Game::loadState(const SavedGame& saved) {
    loadingMode_ = true;
    static_cast<GameProgress&>(*this) = saved;
    EnteredProfile& player = *zvc->profile();
    if (rulebook_->shouldWallsBeVisible() && currentWallGraphicsNumber == 0)
        currentWallGraphicsNumber = player.getWallGraphicsNumber();
    const WallLook walls{currentWallGraphicsNumber, currentWallColorHex,
                         player.settings().get(setting::drawWallGraphics)};
    showLevel(std::make_unique<Level>(*this, saved.levelNumber, walls, &saved));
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
    numberOfBlackCells_ = saved.numberOfBlackCells;
    setNumberOfBlackCells(saved.numberOfBlackCells);
    static_cast<Standing&>(*this) = saved;

    // A game can be saved just before a deserted space is filled. Rebuilding the board has then filled it.
    const int blackCells = currentLevel_->playArea().grid.countNumberOfBlackCells();
    if (blackCells > std::ranges::count(saved.board, 'X')) currentLevel_->reportBlackCells(blackCells);
}

void Game::comeBack(C::Outcome savedOutcome) {
    Level& level = *currentLevel_;
    if (gameRunning) {
        level.delayVictoryOneKeyFrame = false;
        // A level that was saved in its end spin is simply decided again.
        if (savedOutcome != C::OUTCOME_UNDECIDED) return;
        setGamePaused(true);
        return zvc->showScreen(C::MENU_SCREEN_PAUSE);
    }

    level.playArea().bringHUDToFront();
    if (gameOver) {
        zvc->showScreen(C::MENU_SCREEN_END_OF_GAME);
    } else {
        level.updateEndLevelGraphics();
        hud_->addBonus(endOfLevelBonus(), C::BONUS_TYPE_END_OF_LEVEL);
        prepareNewLevel();
        zvc->showScreen(C::MENU_SCREEN_END_OF_LEVEL);
        level.won = true;
    }
    targeter_->beGone();
    level.hideDeadWallcrawler();
}
