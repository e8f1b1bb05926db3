/*
 * Carries out one step for the atoms in two passes: each atom taking part chooses its direction,
 * again after any wall end has failed, and only then do they move. For the length of the step the
 * list is ordered by how long atoms have been stuck, and both passes follow that order. Creation
 * order and gapless numbers are restored at the end.
 */
#include <algorithm>

#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"

namespace {

/// A space is small when fewer than this many cells are left after each atom has had its due.
constexpr int spareCellsOfALargeSpace = 30;
constexpr int cellsDueToAnAtom = 15;

bool takesPart(const Ball& ball, bool turboOnly) {
    return !turboOnly || ball.isInAdrenalineTurboMode();
}

}

void PlayArea::moveBallsAndMaybeHaveWallbuildersFail(Logic logic, Atoms atoms) {
    const bool frozen = logic == Logic::Frozen, turboOnly = atoms == Atoms::TurboOnly;
    sortMostStuckFirst();
    if (grid.rules.takeSmallSpaceCheck()) noteAtomsInSmallSpaces();
    // A destroyed end no longer bounces anything, so every atom chooses again.
    do chooseDirections(frozen, turboOnly);
    while (failEndsThatWereHit());
    // Runs after the last choice and before the first move. In a turbo-only step the other atoms
    // stay where they are, so just the turbo ones are forgotten.
    if (turboOnly)
        grid.forgetTurboBalls();
    else
        grid.forgetAllBalls();
    moveAtoms(frozen, turboOnly);
    otherRegularLogic();
    restoreCreationOrder();
}

void PlayArea::sortMostStuckFirst() {
    // Stable, so atoms stuck equally long keep their creation order.
    std::stable_sort(balls_.begin(), balls_.end(),
                     [](const auto& a, const auto& b) { return a->timeStuck() > b->timeStuck(); });
}

void PlayArea::noteAtomsInSmallSpaces() {
    // While there are no black cells, no space counts as small.
    for (const auto& ball : balls_)
        ball->noteInsideSmallSpace(owner_->blackCells() > 0 &&
                                   grid.spaces.getNumberOfCellsInArea(ball->cell(), cellsDueToAnAtom) <
                                       spareCellsOfALargeSpace);
}

void PlayArea::chooseDirections(bool frozen, bool turboOnly) {
    for (const auto& ball : balls_)
        if (takesPart(*ball, turboOnly)) ball->firstPass(frozen);
}

bool PlayArea::failEndsThatWereHit() {
    bool anyFailed = false;
    for (Wallbuilder* each : ends()) {
        const auto origin = grid.walls.destroyedOrigin(each->colour);
        // An end that isn't building is passed over, and so can't by itself send the atoms round
        // again.
        if (!origin || !each->isBuilding()) continue;
        each->fail(Wallbuilder::Failure::Hit, *origin);
        anyFailed = true;
    }
    return anyFailed;
}

void PlayArea::moveAtoms(bool frozen, bool turboOnly) {
    for (const auto& ball : balls_)
        if (takesPart(*ball, turboOnly)) ball->secondPass(frozen);
}

void PlayArea::otherRegularLogic() {
    // Before this step's new atoms, which come on top of it.
    if (hudWanted_ && !hudBroughtToFront_) bringHUDToFront();
    specialAtoms.addAndRemoveAsRequested();
    for (const auto& ball : balls_) {
        const auto colour = ball->takeEndBouncedOn();
        // Taking the colour and reporting it are separate: a bounce on an invisible end is taken
        // but not reported.
        if (colour && end(*colour)->visible()) owner_->atomBouncedOnEnd();
    }
}

void PlayArea::restoreCreationOrder() {
    std::stable_sort(balls_.begin(), balls_.end(),
                     [](const auto& a, const auto& b) { return a->myBallsIndex() < b->myBallsIndex(); });
    // A removed atom leaves a gap.
    int index = 0;
    // Indexes 0, 1 and 3 become 0, 1 and 2.
    for (const auto& ball : balls_) ball->renumber(index++);
}

void PlayArea::recheckIfSensitiveBallsReallyDidGetDestroyedByRunningIntoAPendingWall() {
    for (const auto& ball : balls_) ball->redoUpdateIfWasSetToBeDestroyedByPendingWall(isTimeFrozen());
}
