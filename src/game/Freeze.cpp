/*
 * Counts a freeze, or else a freeze atom's wait, down by key frames, and moves the same four
 * counters to and from the saved record through one template.
 */
#include "game/Freeze.h"

#include "game/SavedGame.h"
#include "game/Standstill.h"

void Freeze::reset() {
    *this = {};
}

void Freeze::atomCameIn(int keyFramesToCatch) {
    ++atomsUsed_;
    atomLeavesIn_ = keyFramesToCatch;
}

void Freeze::start(int keyFrames, int deployments) {
    timeLeft_ = keyFrames;
    deploymentsLeft_ = deployments;
}

Freeze::Step Freeze::countDownOneKeyFrame(bool fast, bool endsAreOut) {
    // With 3 key frames to go, the first call leaves 2 and asks for nothing; the second leaves 1
    // and asks for the atom's removal.
    if (!isOn()) return atomLeavesIn_ > 0 && --atomLeavesIn_ <= 1 ? Step::TakeTheAtomOut : Step::Nothing;

    timeLeft_ = countDownStandstill(timeLeft_, fast);
    const bool usedUp = !isOn() || deploymentsLeft_ == 0;
    // Zero deployments left end the freeze only when no ends are out; a count below zero ends it
    // at once.
    if (deploymentsLeft_ < 0 || (usedUp && !endsAreOut)) return Step::End;
    if (!isOn()) timeLeft_ = 1; // The ends that are out may finish in peace.
    return Step::Nothing;
}

template <class Part, class Saved, class Copy>
void Freeze::pairWithRecord(Part& part, Saved& saved, Copy copy) {
    copy(part.atomsUsed_, saved.freezeBallsUsed);
    copy(part.timeLeft_, saved.freezeTimeLeft);
    copy(part.atomLeavesIn_, saved.freezeBallShouldBeRemovedAfterThisManyKeyFrames);
    copy(part.deploymentsLeft_, saved.freezeBallWallbuilderDeploymentsLeft);
}

void Freeze::saveInto(SavedGame& saved) const {
    pairWithRecord(*this, saved, [](const auto& mine, auto& stored) { stored = mine; });
}

void Freeze::resume(const SavedGame& saved) {
    pairWithRecord(*this, saved, [](auto& mine, const auto& stored) { mine = stored; });
}
