#pragma once

#include <vector>

#include "platform/Bitmap.h"
#include "shared/Constants.h"

namespace art {

/// In game pixels.
inline constexpr int atomSize = C::CELL_HEIGHT;

/// Paints one kind of atom as a lit sphere with its markings wrapped around it.
class AtomPainter {
public:
    AtomPainter(C::Gfx kind, double scale);

    /// At turn 0 an emblem faces the player.
    platform::Bitmap paint(double turn) const;

private:
    /// What stays the same at a point of the picture while the sphere turns.
    struct Sample {
        /// Where the skin lies at turn 0, in 256ths of its pixels.
        int column = 0, row = 0;
        /// The premultiplied colour is the skin's times `lit`, plus `sheen`.
        float lit = 0, sheen = 0, opacity = 0;
    };

    Sample sampleAt(double x, double y) const;

    int size_, samplesPerSide_;
    platform::Bitmap skin_;
    /// Pixel by pixel, each pixel's together.
    std::vector<Sample> samples_;
};

}
