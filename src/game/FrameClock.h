#pragma once

#include <optional>

#include "platform/Runtime.h"

/// Turns display frames into logic steps of a fixed length.
class FrameClock {
public:
    /// Sped up, while the player holds the speed-up, a step takes half as long.
    enum class Pace { Normal, SpedUp };
    /// How many steps the frame at `now` has to run. The first frame runs one.
    long long stepsDue(platform::Millis now, Pace pace);
    /// The frames may have stopped while nothing played: of the time since the last frame, no more than `kept` is
    /// made up for.
    void forgetIdleTime(platform::Millis now, platform::Millis kept);

private:
    std::optional<platform::Millis> lastTick_;
    /// Time not yet run as steps, in units that divide both a millisecond and a step.
    long long tickPot_ = 0;
};
