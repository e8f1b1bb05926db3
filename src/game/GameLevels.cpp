/*
 * Takes a game from level to level: builds a level, puts it on display, starts it, and at its end
 * books it and prepares the next. A fresh level passes through resetForNewLevel, makeFreshLevel,
 * showLevel and startCurrentLevel, while a restored one joins at showLevel. endOfLevel leaves the
 * building to the next frame, which fills newLevel_; showNextLevel moves that into currentLevel_.
 * An empty newLevel_ is taken there as the end of the game.
 */
#include <vector>

#include "game/DirectionToggler.h"
#include "game/EnteredProfile.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "game/Host.h"
#include "game/Level.h"
#include "game/PlayfieldView.h"
#include "game/Targeter.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "stages/RoomsAndMissions.h"

namespace {
/// The one place where play reads the chosen speed.
bool thePlayerAsksForFast() {
    return zvc->profile()->settings().get(setting::speed);
}

/// The press that started the level must not also land on its board.
constexpr platform::Millis gateShutAtLevelStart = 100;

/// On a wall away from the edges if there is one, else on any wall, else at the edge of the chamber.
int determineRedWallcrawlerSpiritCellNumber(const Grid& grid) {
    const auto isInside = [](int cell, int margin) {
        return C::columnOf(cell) >= margin && C::columnOf(cell) < C::COLUMNS - margin && C::rowOf(cell) >= margin &&
               C::rowOf(cell) < C::ROWS - margin;
    };
    std::vector<int> innerWalls, walls, edge;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        // `walls` gets only the walls within four cells of the edge. That is enough, as it is
        // consulted only when there are no inner walls.
        if (grid.isBlack(cell)) (isInside(cell, 4) ? innerWalls : walls).push_back(cell);
        if (!isInside(cell, 1)) edge.push_back(cell);
    }
    // The edge cells exist on every board, so the draw below always has a candidate.
    const auto& candidates = !innerWalls.empty() ? innerWalls : !walls.empty() ? walls : edge;
    return candidates[platform::randomBelow(candidates.size())];
}

void addSpecialAtoms(SpecialAtoms& atoms, const Rulebook& rules) {
    if (rules.useBonusBall()) atoms.useBonusBall(C::BALL_DESTROYED_NOT);
    if (rules.useGeneralBall()) atoms.useGeneralBall();
    if (rules.useMissileBall()) atoms.useMissileBall();
    if (rules.useDashBall()) atoms.useDashBall();
    if (rules.useAdrenalineBall()) atoms.useAdrenalineBall();
}
}

void Game::showFirstLevel() {
    resetForNewLevel();
    if (isReal()) {
        showLevel(makeFreshLevel(rulebook_->getStartLevelNumber()));
        zvc->profile()->countGameStarted(modStr_);
        zvc->profile()->forgetOldLevelRecord();
    } else {
        showLevel(std::make_unique<Level>(*this, 0, WallLook{}));
    }
    startCurrentLevel(LevelStart::Fresh);
}

void Game::showNextLevel() {
    targeter_->reappearIfAlwaysShown();
    resetForNewLevel();
    if (!newLevel_) {
        gameOver_ = true;
        completedAllLevels_ = currentLevel_->levelNumber == lastLevel;
        return zvc->showScreen(C::MENU_SCREEN_COMPLETED_ALL_LEVELS);
    }

    hud_->clearBonusAll();
    // currentLevel_ is still the finished level here, so this builds the same number again with
    // the settings as they are now. After showLevel it would build one level too far.
    if (redoNewLevel_) prepareNewLevel();
    totals_.noteScoreAtStartOfLevel(roundedScore());
    zvc->profile()->forgetOldLevelRecord();
    showLevel(std::move(newLevel_));
    startCurrentLevel(LevelStart::Fresh);
}

void Game::takeThePlayersSpeed() {
    setCurrentSpeed(thePlayerAsksForFast());
}

// Runs before the first level exists, so nothing called from here may touch currentLevel_.
void Game::resetForNewLevel() {
    // Set directly, because setCurrentSpeed ignores calls in a room and could not make a room's
    // game fast.
    currentSpeedIsFast_ = !isReal() || isInRoom() || thePlayerAsksForFast();
    totals_.forgetDeploymentWeights();
    setNumberOfBlackCells(0);
}

std::unique_ptr<Level> Game::makeFreshLevel(int number) {
    EnteredProfile& player = *zvc->profile();
    const int picture = rulebook_->shouldWallsBeVisible() ? player.getWallGraphicsNumber() : 0;
    return std::make_unique<Level>(*this, number, wallLookOf(picture, player.calculateBlackWallColor()));
}

WallLook Game::wallLookOf(int wallGraphicsNumber, std::string wallColorHex) const {
    return {
        .wallGraphicsNumber = wallGraphicsNumber,
        .wallColorHex = std::move(wallColorHex),
        .actuallyDrawBackgroundImage = zvc->profile()->settings().get(setting::drawWallGraphics),
    };
}

void Game::prepareNewLevel() {
    redoNewLevel_ = false;
    // Must be gone before the level is built, or the new level would lay the old lava again
    // instead of drawing its own.
    lavaString_.reset();
    // After level 49 this builds level 50. After level 50 it builds nothing, and newLevel_ stays
    // empty because showNextLevel has moved the previous one out.
    if (currentLevel_->levelNumber < lastLevel) newLevel_ = makeFreshLevel(currentLevel_->levelNumber + 1);
    theNextLevelIsReady_ = true;
}

// The targeter, the HUD and the toggler go over to the new level while currentLevel_ still owns
// the old one. The assignment to currentLevel_ then destroys the old level, so it has to come
// after them.
void Game::showLevel(std::unique_ptr<Level> level) {
    if (targeter_) {
        targeter_->setLevelReference(*level);
    } else {
        targeter_ = std::make_unique<Targeter>(*level, *dirToggler_, renderScale_);
        dirToggler_->init(*targeter_);
    }
    level->playfieldView().attachStuff(*hud_, *dirToggler_);
    currentLevel_ = std::move(level);

    addChild(*currentLevel_);
    if (middleCover_) {
        // A won level leaves the cover at 0.1, so each new level has to make it opaque again.
        middleCover_->alpha = 1;
        addChild(*middleCover_);
    }
    addChild(*targeter_);
}

void Game::startCurrentLevel(LevelStart start) {
    const bool restored = start == LevelStart::Restored;
    Level& level = *currentLevel_;
    // A restored level skips this and grantLivesAndTime: loadState has already resumed the freeze,
    // the room run and the steering, and restoreCounters sets lives and time afterwards.
    if (!restored) beginFreshLevel();
    level.renderHighlights();
    steering_.stopListening();
    currentWallGraphicsNumber_ = level.walls().wallGraphicsNumber;
    currentWallColorHex_ = level.walls().wallColorHex;
    if (isReal()) zvc->profile()->usedAWallGraphicsNumber(currentWallGraphicsNumber_);
    if (!restored) grantLivesAndTime();
    // grantLivesAndTime changes lives_ without telling the HUD, so the seeding has to follow it.
    hud_->seed(lives_, score_, time_);

    gameRunning_ = true;
    level.startFill();
    // Counted after startFill, so that cells it fills are included. During a restore this does
    // nothing, as isCounting() is false; restoreCounters puts the count in place later.
    setNumberOfBlackCells(level.playArea().grid.countNumberOfBlackCells());
    controls_.shutGateFor(gateShutAtLevelStart);
    if (isInRoom()) RoomsAndMissions::roomEvent(*this, room_);
    if (const auto spirit = steering_.spiritCell(); steering_.wallcrawlerMode() && spirit)
        level.playArea().showWallcrawler(*spirit);
}

void Game::beginFreshLevel() {
    blackCellCount_.medkit().startLevel();
    freeze_.reset();
    addSpecialAtoms(currentLevel_->playArea().specialAtoms, *rulebook_);
    roomRun_.startLevel();
    steering_.moveSpiritTo(determineRedWallcrawlerSpiritCellNumber(currentLevel_->playArea().grid));
    if (!isReal()) return;
    zvc->raise(isInRoom()                        ? C::AUDIO_EVENT_ROOM_STARTED
               : currentLevel_->levelNumber == 1 ? C::AUDIO_EVENT_GAME_STARTED
                                                 : C::AUDIO_EVENT_LEVEL_STARTED);
}

void Game::grantLivesAndTime() {
    const int number = currentLevel_->levelNumber;
    const int lives = rulebook_->getNumberOfLivesAtTheStartOfLevel(lives_, number);
    if (rulebook_->getsNewBatchOfLivesThisLevel(number)) totals_.handOutLives(lives);
    // Not by the setter: spare lives that the new level does not hand out again have not been lost.
    if (isReal()) lives_ = lives;
    totals_.noteLivesAtStartOfLevel(lives_);
    timeReset(rulebook_->getAmountOfTimeAtTheStartOfLevel(number));
}

void Game::endOfLevel() {
    // Added before saveState, so a game resumed at the end-of-level screen already has the bonus
    // in its score and only needs to show it.
    setScore(score_ + endOfLevelBonus());
    addToTotal();
    // Building a level takes a while; the screen comes first.
    theNextLevelIsReady_ = false;
    nextLevelPreparation_ = platform::onNextFrame([this] { prepareNewLevel(); });
    currentLevel_->playfieldView().bringHUDToFront();
    zvc->showScreen(C::MENU_SCREEN_END_OF_LEVEL);
    // Has to be false before saveState: comeBack reads it to choose between the pause screen and
    // the end-of-level screen.
    gameRunning_ = false;
    targeter_->beGone();
    saveState(Saving::ToKeep);
    zvc->raise(C::AUDIO_EVENT_NEXT_LEVEL_DIALOG);
    RoomsAndMissions::checkIfAnyMissionsWasCompleted(*this, zvc->profile()->campaign());
}

void Game::over(EndScreen screen) {
    // A second call would add the level to the totals again.
    if (gameOver_) return;
    gameOver_ = true;
    addToTotal();
    currentLevel_->playfieldView().bringHUDToFront();
    gameRunning_ = false;
    targeter_->beGone();
    saveState(Saving::ToKeep);
    if (screen == EndScreen::Show) zvc->showScreen(C::MENU_SCREEN_END_OF_GAME);
    RoomsAndMissions::checkIfAnyMissionsWasCompleted(*this, zvc->profile()->campaign());
}

void Game::addToTotal() {
    totals_.addLevel(blackCellCount_.cells());
}

int Game::getLevelWhenGameOver() const {
    // Completing level 50 gives 51, which tells it apart from losing on level 50.
    return completedAllLevels_ ? lastLevel + 1 : currentLevel_->levelNumber;
}
