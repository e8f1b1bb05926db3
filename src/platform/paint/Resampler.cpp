#include "platform/paint/Resampler.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/paint/Pixels.h"

namespace platform {
namespace {

using namespace pixels;

/// Along one axis: which source pixels make up each target pixel, and their weights out of 256.
struct Taps {
    Taps(int sourceLength, double scale, double offset, int targetLength) : stride((targetLength + 3) / 4 * 4) {
        const double window = std::min(std::max(1.0, 1 / scale), 1.0 * sourceLength);
        count = std::min(truncate(std::ceil(window - 1e-9)) + 1, sourceLength);
        first.resize(stride);
        weights.resize(std::size_t(stride) * count);
        for (int i = 0; i < stride; ++i) {
            // A pixel that the source's edge cuts through is as opaque as it is covered.
            const double covered = std::min(i + 1.0, offset + sourceLength * scale) - std::max(1.0 * i, offset);
            const double total = 256 * std::clamp(covered, 0.0, 1.0);
            const double start = std::clamp((i + 0.5 - offset) / scale - window / 2, 0.0, sourceLength - window);
            first[i] = std::min(int(start), sourceLength - count);
            int given = 0;
            for (int tap = 0; tap < count; ++tap) {
                const int due = int(total * std::clamp((first[i] + tap + 1 - start) / window, 0.0, 1.0) + 0.5);
                weights[tap * stride + i] = due - given;
                given = due;
            }
        }
    }

    int stride, count;
    std::vector<int> first;
    /// Tap after tap, each for all target pixels.
    std::vector<Pixel> weights;
};

struct Sum {
    void add(Quad quad, Lanes weight) {
        low += redAndBlue(quad) * weight;
        high += alphaAndGreen(quad) * weight;
    }
    Quad result() const { return Quad((low + 128) >> 8 | ((high + 128) & 0xff00)); }

    Lanes low{}, high{};
};

/// `Fixed` is the number of taps on both axes where it is known, so that the usual case is unrolled.
template <int Fixed>
void filter(const Bitmap& source, const Taps& columns, const Taps& rows, Bitmap& target) {
    const int columnTaps = Fixed ? Fixed : columns.count, rowTaps = Fixed ? Fixed : rows.count;
    const int left = columns.first.front(), length = columns.first.back() + columnTaps - left;
    const int width = target.width();
    const std::size_t sourceWidth = source.width();
    std::vector<Pixel> line(length + 3);
    Pixel* const mixed = line.data();
    const int* const firsts = columns.first.data();
    const Pixel* const columnWeights = columns.weights.data();
    Pixel* out = target.edit(target.rect());
    for (int y = 0; y < target.height(); ++y, out += width) {
        const Pixel* const top = source.row(rows.first[y]) + left;
        const Pixel* const rowWeights = &rows.weights[y];
        forEachQuad(length, [&](int x, int count) {
            Sum sum;
            for (int tap = 0; tap < rowTaps; ++tap) {
                sum.add(load(top + tap * sourceWidth + x, count),
                        Lanes{} + std::uint16_t(rowWeights[tap * rows.stride]));
            }
            store(mixed + x, sum.result());
        });
        forEachQuad(width, [&](int x, int count) {
            Sum sum;
            for (int tap = 0; tap < columnTaps; ++tap) {
                const auto at = [&](int i) { return mixed[firsts[x + i] - left + tap]; };
                sum.add(Quad{at(0), at(1), at(2), at(3)}, spread(load(columnWeights + tap * columns.stride + x)));
            }
            store(out + x, sum.result(), count);
        });
    }
}

}

void resample(const Bitmap& source, const Matrix& matrix, Bitmap& target, int cornerX, int cornerY) {
    if (source.rect().isEmpty() || target.rect().isEmpty()) return;
    const Taps columns(source.width(), matrix.a, matrix.tx - cornerX, target.width());
    const Taps rows(source.height(), matrix.d, matrix.ty - cornerY, target.height());
    (columns.count == 2 && rows.count == 2 ? filter<2> : filter<0>)(source, columns, rows, target);
}

PixelRect reachOf(const PixelRect& sourceArea, const Matrix& matrix) {
    return PixelRect::around(matrix.mapBounds(sourceArea.toRect().grown(0.5))).grown(1);
}

}
