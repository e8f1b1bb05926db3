#pragma once

#include <cstddef>

/// The sounds that tell, once each in a level, that three quarters, a half, a quarter or a tenth of its time is left.
class TimeWarnings {
public:
    /// Warnings that `timeLeft` has already passed stay silent.
    void reset(int timeAtTheStartOfLevel, int timeLeft);
    void timeChanged(int timeLeft);

private:
    std::size_t warningsDue(int timeLeft) const;

    int timeAtTheStartOfLevel_ = 0;
    std::size_t warningsGiven_ = 0;
};
