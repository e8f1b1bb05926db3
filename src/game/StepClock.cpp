/*
 * Counts down the steps of each key frame and carries fractions over to later ones, so that
 * rounding errors do not add up.
 */
#include "game/StepClock.h"

#include <cmath>

namespace {
/// Takes the whole part out of an amount and leaves the fraction.
int takeWhole(double& amount) {
    const double whole = std::floor(amount);
    amount -= whole;
    return static_cast<int>(whole);
}
}

bool StepClock::advance(bool fast) {
    extraSteps_ += (fast ? 13 : 6.5) * (1 / speedFactor_) / 120;
    // The count starts at 1, so the very first step begins a key frame.
    if (--step_ > 0) return false;
    startKeyFrame(fast);
    return true;
}

void StepClock::startKeyFrame(bool fast) {
    double length = ((fast ? 12 : 24) + takeWhole(extraSteps_)) * speedFactor_;
    stepLength_ = takeWhole(length);
    carriedFraction_ += length;
    stepLength_ += takeWhole(carriedFraction_);
    step_ = stepLength_;
}

// Needs a key frame to have started, as the length is 0 before. With 9 of 12 steps left, whole is
// 0.25 and half is 0.5.
StepClock::Phase StepClock::phase() const {
    const int half = stepLength_ / 2;
    const int leftOfHalf = step_ > half ? step_ - half : step_;
    return {.whole = 1 - 1.0 * step_ / stepLength_, .half = 1 - 1.0 * leftOfHalf / half};
}
