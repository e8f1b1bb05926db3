/*
 * Adds up elapsed time in sixths of a millisecond, so that steps of 50 units, or 25 when sped up,
 * lose nothing to rounding.
 */
#include "game/FrameClock.h"

#include <utility>

namespace {
constexpr int unitsPerMillisecond = 6;
constexpr int stepsPerSecond = 120;
constexpr int unitsPerStep = 1000 * unitsPerMillisecond / stepsPerSecond;
}

long long FrameClock::stepsDue(platform::Millis now, Pace pace) {
    const auto previous = std::exchange(lastTick_, now);
    if (!previous) return 1;

    tickPot_ += (now - *previous) * unitsPerMillisecond;
    const int step = pace == Pace::SpedUp ? unitsPerStep / 2 : unitsPerStep;
    const long long steps = tickPot_ / step;
    // A 16 ms frame brings 96 units: one normal step, with 46 kept for the next frame.
    tickPot_ %= step;
    return steps;
}

void FrameClock::forgetIdleTime(platform::Millis now, platform::Millis kept) {
    if (lastTick_ && now - *lastTick_ > kept) lastTick_ = now - kept;
}
