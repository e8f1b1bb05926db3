/*
 * Keeps the running sums of a game and copies them to and from its saved record through one shared
 * list of field pairs.
 */
#include "game/Totals.h"

#include "game/SavedGame.h"

double Totals::fastPercentageThisLevel() const {
    const double points = fastGamePoints_ + slowGamePoints_;
    // Weights of 30 fast and 10 slow give 0.75; with nothing deployed, the test avoids dividing
    // zero by zero.
    return points > 0 ? fastGamePoints_ / points : 1;
}

void Totals::addLevel(int blackCells) {
    totalNumberOfBlackCells_ += blackCells;
    // Reads the weights of the level just ended, so it must run before they are forgotten.
    totalSpeed_ += fastPercentageThisLevel();
}

// Constness is deduced from the arguments, which lets one list serve both directions; a new saved
// field needs its line here.
template <class Part, class Saved, class Copy>
void Totals::pairWithRecord(Part& part, Saved& saved, Copy copy) {
    copy(part.livesAtStartOfLevel_, saved.livesAtStartOfLevel);
    copy(part.roundedScoreAtTheStartOfTheCurrentLevel_, saved.roundedScoreAtTheStartOfTheCurrentLevel);
    copy(part.milliSecondsPlayed_, saved.milliSecondsPlayed);
    copy(part.fastGamePoints_, saved.fastGamePoints);
    copy(part.slowGamePoints_, saved.slowGamePoints);
    copy(part.totalLivesTaken_, saved.totalLivesTaken);
    copy(part.totalLivesHad_, saved.totalLivesHad);
    copy(part.totalNumberOfBlackCells_, saved.totalNumberOfBlackCells);
    copy(part.totalTimeUsed_, saved.totalTimeUsed);
    copy(part.totalSpeed_, saved.totalSpeed);
}

void Totals::saveInto(SavedGame& saved) const {
    pairWithRecord(*this, saved, [](const auto& mine, auto& stored) { stored = mine; });
}

void Totals::resume(const SavedGame& saved) {
    pairWithRecord(*this, saved, [](auto& mine, const auto& stored) { mine = stored; });
}
