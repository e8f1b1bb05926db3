#pragma once

#include <functional>

#include "platform/Runtime.h"

/// Fast at first, then slowing to a stop.
constexpr double easeOut(double share) {
    return 1 - (1 - share) * (1 - share);
}

/// A short animation on the clock.
class Tween {
public:
    /// After the delay, calls `step` on every frame with the share of the duration that has passed, last with 1.
    void start(platform::Millis delay, platform::Millis duration, std::function<void(double)> step);
    void stop() { frames_.stop(); }
    bool isRunning() const { return static_cast<bool>(frames_); }

private:
    platform::Listener frames_;
};
