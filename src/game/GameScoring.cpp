/*
 * Keeps lives, time, score and black cells, and passes their changes on to the HUD. The setters do
 * nothing in the attract game or while a saved level is being rebuilt. Lost lives and used time
 * also go to the totals, so a drop that is not a loss must bypass the setter. New cells and
 * bounties reach the score through setScore. checkIfWinningConditionsAreMet decides whether the
 * level is won or lost.
 */
#include <algorithm>

#include "game/EnteredProfile.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "game/Host.h"
#include "game/Level.h"
#include "game/Scoring.h"
#include "platform/Numbers.h"
#include "playfield/PlayArea.h"
#include "rules/Bonus.h"
#include "rules/Rulebook.h"
#include "stages/RoomsAndMissions.h"

namespace {
constexpr platform::Millis bountyShownFor = 3000;
}

void Game::setLives(int lives) {
    if (!isCounting()) return;
    if (lives < lives_) totals_.takeLives(lives_ - lives);
    lives_ = std::max(lives, 0);
    hud_->setLives(lives_);
}

void Game::increaseLivesAndShowIt(int gain) {
    // setLives books only losses, so the gain has to be handed to the totals here.
    totals_.handOutLives(gain);
    setLives(lives_ + gain);
    hud_->showLivesGain(gain);
}

void Game::setTime(int time) {
    if (!isCounting()) return;
    time = std::max(time, 0);
    // Going from 100 to 97 books 3 tenths as used; a rise books nothing.
    if (time < time_) totals_.useTime(time_ - time);
    time_ = time;
    hud_->setTimeLeft(time_);
    timeWarnings_.timeChanged(time_);
}

void Game::timeReset(int time) {
    // The warnings are reset first, because setTime reports the new time to them.
    timeWarnings_.reset(rulebook_->getAmountOfTimeAtTheStartOfLevel(currentLevel_->levelNumber), time);
    setTime(time);
}

int Game::roundedScore() const {
    return platform::roundHalfUp(score_);
}

void Game::setScore(double score) {
    if (!isCounting()) return;
    score_ = score;
    hud_->setScore(score_);
}

void Game::setNumberOfBlackCells(int count) {
    if (!isCounting()) return;
    setScore(score_ + blackCellCount_.recount(count, *rulebook_, totals_.fastPercentageThisLevel()));
    hud_->setBlackCells(count);
}

int Game::endOfLevelBonus() const {
    return C::calculateBonus(currentLevel_->levelNumber, time_, lives_, blackCellCount_.cells(),
                             totals_.fastPercentageThisLevel(), *rulebook_);
}

void Game::giveBonusVisually() {
    const int bonus = endOfLevelBonus();
    hud_->addBonus(bonus, C::BONUS_TYPE_END_OF_LEVEL);
    // Only the display gets the sum; score_ itself takes the bonus in endOfLevel.
    hud_->setScore(score_ + bonus);
}

void Game::giveBountyFromBonusBall(bool caughtWhileFrozen) {
    const int startTime = rulebook_->getAmountOfTimeAtTheStartOfLevel(currentLevel_->levelNumber);
    zvc->raise(caughtWhileFrozen ? C::AUDIO_EVENT_DOUBLE_BOUNTY : C::AUDIO_EVENT_NORMAL_BOUNTY);
    giveBounty(scoring::bonusAtomBounty(startTime, time_, caughtWhileFrozen), C::BONUS_TYPE_BOUNTY_BONUS_ATOM);
}

void Game::giveBountyFromDrawingComplex(int cells) {
    giveBounty(scoring::drawingBounty(currentLevel_->levelNumber, cells), C::BONUS_TYPE_DRAWING);
}

void Game::giveBounty(double pointsAtFastSpeed, C::BonusType type) {
    const int points = scoring::bountyAtSpeed(pointsAtFastSpeed, totals_.fastPercentageThisLevel());
    setScore(score_ + points);
    hud_->addBonus(points, type);
    bonusLineTimer_ = platform::onFrame([this, shownUntil = platform::clockMs() + bountyShownFor] {
        if (platform::clockMs() <= shownUntil) return;
        // The lines of a won level stay, among them its end-of-level bonus, until showNextLevel
        // clears them.
        if (!currentLevel_->levelWon()) hud_->clearBonusAll();
        bonusLineTimer_.stop();
    });
}

void Game::checkIfWinningConditionsAreMet(bool allowFinalBuild) {
    Level& level = *currentLevel_;
    // Evaluated afresh at each use, since the room's own rules may settle the level before the
    // general ones are asked.
    const auto canStillBeWon = [&] { return !level.levelWon() && (!level.isGameOverPending() || allowFinalBuild); };

    if (!isInRoom()) {
        RoomsAndMissions::checkIfAnyMissionsWasCompleted(*this, zvc->profile()->campaign());
    } else if (canStillBeWon()) {
        // Loss is tested first, so a room that meets both conditions at once is lost.
        if (RoomsAndMissions::hasRoomBeenLost(*this, room_))
            level.markGameOverPending();
        else if (RoomsAndMissions::hasRoomBeenWon(*this, room_))
            level.win();
    }

    if (canStillBeWon()) {
        using SpecialWin = Rulebook::SpecialWin;
        const SpecialWin special = rulebook_->wonBySpecialConditions(*this);
        // The delay and the permission to win with ends out are both set before win() is called.
        if (special == SpecialWin::InAZone) level.victoryWaitsOneKeyFrame();
        if (special != SpecialWin::None)
            level.allowWinWithEndsOut(rulebook_->winningBySpecialConditionsIgnoresWallbuildersBeingOut());
        if (special != SpecialWin::None || isWonByArea()) {
            level.win();
            roomRun_.winByNormalMeans();
        }
    }
    if (middleCover_ && level.levelWon()) middleCover_->alpha = 0.1;
}

bool Game::isWonByArea() const {
    return currentLevel_->isWonByArea(blackCellCount_.enoughToWin());
}

bool Game::onlyPlayedOnFastSpeed() const {
    // During level 5 four levels count; once it is won or the game is over, five do. totalSpeed()
    // must equal that number.
    const int levelsInTotal = currentLevel_->levelNumber - (currentLevel_->levelWon() || gameOver_ ? 0 : 1);
    return totals_.fastPercentageThisLevel() == 1 && totals_.totalSpeed() == levelsInTotal;
}
