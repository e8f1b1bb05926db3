#include "game/Totals.h"

#include "game/SavedGame.h"

double Totals::fastPercentageThisLevel() const {
    const double points = fastGamePoints_ + slowGamePoints_;
    return points > 0 ? fastGamePoints_ / points : 1;
}

void Totals::addLevel(int blackCells) {
    totalNumberOfBlackCells_ += blackCells;
    totalSpeed_ += fastPercentageThisLevel();
}

void Totals::saveInto(SavedGame& saved) const {
    saved.livesAtStartOfLevel = livesAtStartOfLevel_;
    saved.roundedScoreAtTheStartOfTheCurrentLevel = roundedScoreAtTheStartOfTheCurrentLevel_;
    saved.milliSecondsPlayed = milliSecondsPlayed_;
    saved.fastGamePoints = fastGamePoints_;
    saved.slowGamePoints = slowGamePoints_;
    saved.totalLivesTaken = totalLivesTaken_;
    saved.totalLivesHad = totalLivesHad_;
    saved.totalNumberOfBlackCells = totalNumberOfBlackCells_;
    saved.totalTimeUsed = totalTimeUsed_;
    saved.totalSpeed = totalSpeed_;
}

void Totals::resume(const SavedGame& saved) {
    livesAtStartOfLevel_ = saved.livesAtStartOfLevel;
    roundedScoreAtTheStartOfTheCurrentLevel_ = saved.roundedScoreAtTheStartOfTheCurrentLevel;
    milliSecondsPlayed_ = saved.milliSecondsPlayed;
    fastGamePoints_ = saved.fastGamePoints;
    slowGamePoints_ = saved.slowGamePoints;
    totalLivesTaken_ = saved.totalLivesTaken;
    totalLivesHad_ = saved.totalLivesHad;
    totalNumberOfBlackCells_ = saved.totalNumberOfBlackCells;
    totalTimeUsed_ = saved.totalTimeUsed;
    totalSpeed_ = saved.totalSpeed;
}
