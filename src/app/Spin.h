#pragma once

#include <bitset>

#include "platform/Geometry.h"

/// Notices a pressed pointer going round the middle of the screen.
class Spin {
public:
    /// Takes each move with the age of the press in frames. True when it has now been in all four corners.
    bool completedBy(platform::Point stagePoint, int ticks);

    bool firstSpinAround = true;

private:
    std::bitset<4> corners_;
    int lastProgress_ = 0;
};
