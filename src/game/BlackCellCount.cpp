/*
 * Derives points, the win by area and the medkit's schedule from each new count.
 */
#include "game/BlackCellCount.h"

#include "game/Scoring.h"
#include "rules/Rulebook.h"

void MedkitSchedule::follow(double shareOfCellsNeeded) {
    // The upper limit is tested first, so a count that leaps from below a quarter to 0.8 does not
    // bring the medkit in.
    if (shareOfCellsNeeded >= 0.75) {
        active = false;
    } else if (shareOfCellsNeeded >= 0.25 && !wasActivated) {
        wasActivated = true;
        active = true;
    }
}

double BlackCellCount::recount(int count, const Rulebook& rules, double fastShare) {
    const double points = count > cells_ ? scoring::pointsForNewCells(count - cells_, fastShare) : 0;
    cells_ = count;
    const int needed = rules.getNumberOfClearedCellsNeededToCompleteALevel();
    enoughToWin_ = count > needed;
    // Where no cells are needed the share counts as 1, which avoids dividing by zero.
    if (rules.useMedkitBall() && count > 0) medkit_.follow(needed > 0 ? 1.0 * count / needed : 1);
    return points;
}
