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
    if (!isOn()) return atomLeavesIn_ > 0 && --atomLeavesIn_ <= 1 ? Step::TakeTheAtomOut : Step::Nothing;

    timeLeft_ = countDownStandstill(timeLeft_, fast);
    const bool usedUp = !isOn() || deploymentsLeft_ == 0;
    if (deploymentsLeft_ < 0 || (usedUp && !endsAreOut)) return Step::End;
    if (!isOn()) timeLeft_ = 1; // The ends that are out may finish in peace.
    return Step::Nothing;
}

void Freeze::saveInto(SavedGame& saved) const {
    saved.freezeBallsUsed = atomsUsed_;
    saved.freezeTimeLeft = timeLeft_;
    saved.freezeBallShouldBeRemovedAfterThisManyKeyFrames = atomLeavesIn_;
    saved.freezeBallWallbuilderDeploymentsLeft = deploymentsLeft_;
}

void Freeze::resume(const SavedGame& saved) {
    atomsUsed_ = saved.freezeBallsUsed;
    timeLeft_ = saved.freezeTimeLeft;
    atomLeavesIn_ = saved.freezeBallShouldBeRemovedAfterThisManyKeyFrames;
    deploymentsLeft_ = saved.freezeBallWallbuilderDeploymentsLeft;
}
