#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// The rectangles of the screen that must be painted again. Neighbours are merged where that costs little.
class Damage {
public:
    void add(PixelRect area);
    std::vector<PixelRect> take();

private:
    std::vector<PixelRect> areas_;
};

}
