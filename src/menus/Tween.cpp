/*
 * Turns the clock into shares for a callback, so a late frame skips ahead and the duration holds.
 */
#include "menus/Tween.h"

void Tween::start(platform::Millis delay, platform::Millis duration, std::function<void(double)> step) {
    const platform::Millis begin = platform::clockMs() + delay;
    frames_ = platform::onFrame([this, begin, duration, show = std::move(step)] {
        const platform::Millis elapsed = platform::clockMs() - begin;
        if (elapsed < 0) return;
        if (elapsed >= duration) stop();
        // A duration of 0 gives 1 at once, without dividing.
        show(elapsed >= duration ? 1 : static_cast<double>(elapsed) / duration);
    });
}
