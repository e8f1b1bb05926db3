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

bool Freeze::atomWaitsOneKeyFrame() {
    return atomLeavesIn_ > 0 && --atomLeavesIn_ <= 1;
}

void Freeze::start(int keyFrames, int deployments) {
    timeLeft_ = keyFrames;
    deploymentsLeft_ = deployments;
}

void Freeze::countDownOneKeyFrame(bool fast) {
    timeLeft_ = countDownStandstill(timeLeft_, fast);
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
