#pragma once

#include <vector>

#include "platform/Drawing.h"
#include "platform/paint/Pixels.h"

namespace platform {

/// A paint as pixels.
class Ink {
public:
    /// The matrix maps the paint's coordinates to pixels.
    Ink(const Paint& paint, const Matrix& toPixels);

    /// The four pixels from (x, y) rightward.
    pixels::Quad at(int x, int y) const { return ramp_.empty() ? pixels::Quad{} + solid_ : gradientAt(x, y); }

private:
    pixels::Quad gradientAt(int x, int y) const;

    pixels::Pixel solid_ = 0;
    std::vector<pixels::Pixel> ramp_;
    /// To where a linear gradient runs from x = 0 to 1, or a radial one from the origin to a circle of radius 1.
    Matrix toGradient_;
    /// Of that circle.
    std::optional<Point> centre_;
};

}
