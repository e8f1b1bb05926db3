#pragma once

#include <vector>

#include "platform/Bitmap.h"
#include "rules/Constants.h"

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
    /// What does not change while the sphere turns.
    struct Sample {
        float longitude, row;
        /// The colour is the skin's times `lit`, plus `sheen`; all are premultiplied.
        float lit, sheen, opacity;
    };

    int size_, samplesPerSide_;
    platform::Bitmap skin_;
    std::vector<Sample> samples_;
};

}
