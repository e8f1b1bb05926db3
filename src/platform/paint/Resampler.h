#pragma once

#include <memory>

#include "platform/Bitmap.h"

namespace platform {

/// The weights of upright resampling, kept for the pieces of one picture: the pieces in a column share those across,
/// and those in a row those down, so each is worked out once.
class ResamplingWeights {
public:
    ResamplingWeights();
    ~ResamplingWeights();
    void forget();

    struct Kept;
    std::unique_ptr<Kept> kept;
};

/// Fills the target with the source as the matrix maps it; the target's corner lies at `corner` in the mapped
/// coordinates. It interpolates when enlarging and averages when reducing upright, and a pixel's value does not depend
/// on which target it falls in, so pictures made piece by piece have no seams.
void resample(const Bitmap& source, const Matrix& matrix, Bitmap& target, int cornerX, int cornerY,
              ResamplingWeights* weights = nullptr);

/// The pixels that an area of the source has a share in.
PixelRect reachOf(const PixelRect& sourceArea, const Matrix& matrix);

}
