#include "platform/paint/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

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
                weights[tap * stride + i] = (due - given) * 0x10001;
                given = due;
            }
        }
    }

    /// How many source pixels are read.
    int span() const { return first.back() + count - first.front(); }

    int stride, count;
    std::vector<int> first;
    /// Tap after tap, each for all target pixels, and in both of their lanes.
    std::vector<Pixel> weights;
};

}

struct ResamplingWeights::Kept {
    struct Key {
        int sourceLength;
        double scale, offset;
        int targetLength;
        bool operator==(const Key&) const = default;
    };

    /// Before a piece, which may add two.
    void makeRoom() {
        // A picture has a few dozen columns and rows of pieces; one that has moved about may have left more.
        if (all.size() >= 256) all.clear();
    }

    const Taps& find(int sourceLength, double scale, double offset, int targetLength) {
        const Key key{sourceLength, scale, offset, targetLength};
        for (const auto& [known, taps] : all)
            if (known == key) return taps;
        return all.emplace_back(key, Taps(sourceLength, scale, offset, targetLength)).second;
    }

    std::deque<std::pair<Key, Taps>> all;
};

ResamplingWeights::ResamplingWeights() : kept(std::make_unique<Kept>()) {}
ResamplingWeights::~ResamplingWeights() = default;

void ResamplingWeights::forget() {
    kept->all.clear();
}

namespace {

struct Sum {
    void add(Quad quad, Lanes weight) {
        low += redAndBlue(quad) * weight;
        high += alphaAndGreen(quad) * weight;
    }
    Quad result() const { return Quad((low + 128) >> 8 | ((high + 128) & 0xff00)); }

    Lanes low{}, high{};
};

/// A part of a larger picture, addressed as in the whole.
struct Rows {
    const Pixel* at(int x, int y) const { return first + std::ptrdiff_t(y - top) * stride + (x - left); }

    const Pixel* first;
    int stride, left = 0, top = 0;
};

// In the next two, `Fixed` is the number of taps where it is known, so that the usual case is unrolled.

/// Scales the rows from `top` on in width.
template <int Fixed>
void filterAcross(Rows source, int top, const Taps& taps, Pixel* out, int width, int height) {
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
    const int count = Fixed ? Fixed : taps.count, stride = taps.stride, left = taps.first.front();
    const int* const firsts = taps.first.data();
    const Pixel* const weights = taps.weights.data();
    for (int y = 0; y < height; ++y, out += width) {
        const Pixel* const row = source.at(left, top + y);
        forEachQuad(width, [=](int x, int length) {
            const auto at = [=](int i) { return row + (firsts[x + i] - left); };
            Sum sum;
            if constexpr (Fixed == 2) {
                const auto pair = [=](int i) { return Pairs(load(at(i), 2))[0]; };
                const Quad a = Quad(Pairs{pair(0), pair(1)}), b = Quad(Pairs{pair(2), pair(3)});
                sum.add(__builtin_shufflevector(a, b, 0, 2, 4, 6), Lanes(load(weights + x)));
                sum.add(__builtin_shufflevector(a, b, 1, 3, 5, 7), Lanes(load(weights + stride + x)));
            } else {
                for (int tap = 0; tap < count; ++tap) {
                    sum.add(Quad{at(0)[tap], at(1)[tap], at(2)[tap], at(3)[tap]},
                            Lanes(load(weights + tap * stride + x)));
                }
            }
            store(out + x, sum.result(), length);
        });
    }
}

/// Scales the columns from `left` on in height.
template <int Fixed>
void filterDown(Rows source, int left, const Taps& taps, Pixel* out, int width, int height) {
    const int count = Fixed ? Fixed : taps.count;
    const std::ptrdiff_t stride = source.stride;
    std::vector<Quad> perTap(count);
    Quad* const weights = perTap.data();
    for (int y = 0; y < height; ++y, out += width) {
        const Pixel* const top = source.at(left, taps.first[y]);
        for (int tap = 0; tap < count; ++tap) weights[tap] = Quad{} + taps.weights[tap * taps.stride + y];
        forEachQuad(width, [=](int x, int length) {
            Sum sum;
            for (int tap = 0; tap < count; ++tap) sum.add(load(top + tap * stride + x, length), Lanes(weights[tap]));
            store(out + x, sum.result(), length);
        });
    }
}

void filter(const Bitmap& bitmap, const Matrix& matrix, Bitmap& target, int cornerX, int cornerY,
            ResamplingWeights* weights) {
    const int width = target.width(), height = target.height();
    std::optional<Taps> madeAcross, madeDown;
    if (weights) weights->kept->makeRoom();
    const auto taps = [&](std::optional<Taps>& made, int sourceLength, double scale, double offset,
                          int targetLength) -> const Taps& {
        if (weights) return weights->kept->find(sourceLength, scale, offset, targetLength);
        return made.emplace(sourceLength, scale, offset, targetLength);
    };
    const Taps& columns = taps(madeAcross, bitmap.width(), matrix.a, matrix.tx - cornerX, width);
    const Taps& rows = taps(madeDown, bitmap.height(), matrix.d, matrix.ty - cornerY, height);
    const auto across = columns.count == 2 ? filterAcross<2> : filterAcross<0>;
    const auto down = rows.count == 2 ? filterDown<2> : filterDown<0>;
    const Rows source{bitmap.row(0), bitmap.width()};
    const PixelRect read{columns.first.front(), rows.first.front(), columns.span(), rows.span()};
    Pixel* const out = target.edit(target.rect());
    // Going across is the slower pass, so it is made where there are fewer rows.
    if (matrix.d >= 1) {
        const auto between = std::make_unique_for_overwrite<Pixel[]>(std::size_t(width) * read.height);
        across(source, read.y, columns, between.get(), width, read.height);
        down({between.get(), width, 0, read.y}, 0, rows, out, width, height);
    } else {
        const auto between = std::make_unique_for_overwrite<Pixel[]>(std::size_t(read.width) * height);
        down(source, read.x, rows, between.get(), read.width, height);
        across({between.get(), read.width, read.x, 0}, 0, columns, out, width, height);
    }
}

/// The columns of a target row, from the first up to the second, outside of which no pixel maps within the source
/// or its edge. It is wider by a pixel on both sides than the exact reach, which is not needed.
std::pair<int, int> reachInRow(const Matrix& toSource, int cornerX, double rowY, unsigned width, unsigned height,
                               int length) {
    double low = 0, high = length;
    // Each coordinate in the source is linear along the row: slope * column + start, and must lie in [0, limit).
    const auto keepWithin = [&](double slope, double start, double limit) {
        constexpr double slack = 1e-3;
        if (slope == 0) {
            if (start < -slack || start > limit + slack) high = low;
            return;
        }
        const double one = (-slack - start) / slope, other = (limit + slack - start) / slope;
        low = std::max(low, std::min(one, other));
        high = std::min(high, std::max(one, other));
    };
    // Column x of the target is cornerX + x + 0.5 on the screen, and the source's pixels are counted from -0.5.
    const double startX = toSource.a * (cornerX + 0.5) + toSource.c * rowY + toSource.tx + 0.5;
    const double startY = toSource.b * (cornerX + 0.5) + toSource.d * rowY + toSource.ty + 0.5;
    keepWithin(toSource.a, startX, width + 1.0);
    keepWithin(toSource.b, startY, height + 1.0);
    if (!(low < high)) return {0, 0};
    return {std::clamp(int(std::floor(low)) - 1, 0, length), std::clamp(int(std::ceil(high)) + 1, 0, length)};
}

/// The four pixels around a point, weighted by how near each lies, as a Sum over them would give: two channels to a
/// word, since the weights come to 256 and no channel can carry into the next.
Pixel between(Pixel topLeft, Pixel topRight, Pixel bottomLeft, Pixel bottomRight, unsigned shareX, unsigned shareY) {
    const unsigned both = shareX * shareY >> 8;
    const unsigned weights[]{256 + both - shareX - shareY, shareX - both, shareY - both, both};
    const Pixel four[]{topLeft, topRight, bottomLeft, bottomRight};
    Pixel low = 0x800080, high = 0x800080;
    for (int i = 0; i < 4; ++i) {
        low += (four[i] & 0xff00ff) * weights[i];
        high += (four[i] >> 8 & 0xff00ff) * weights[i];
    }
    return (low >> 8 & 0xff00ff) | (high & 0xff00ff00);
}

/// The same from two pairs of neighbours, the top one and the bottom one, each channel in a lane of its own: no sum
/// of a channel passes 255 * 256 + 128, so sixteen bits hold it, and it is rounded alike.
Pixel betweenPairs(std::uint64_t top, std::uint64_t bottom, unsigned shareX, unsigned shareY) {
#if defined(__SSE2__)
    const unsigned both = shareX * shareY >> 8;
    const __m128i four = _mm_set_epi64x(std::int64_t(bottom), std::int64_t(top)), none = _mm_setzero_si128();
    const __m128i weights = _mm_set_epi16(0, 0, 0, 0, short(both), short(shareY - both), short(shareX - both),
                                          short(256 + both - shareX - shareY));
    const __m128i pairs = _mm_unpacklo_epi16(weights, weights), first = _mm_unpacklo_epi32(pairs, pairs),
                  second = _mm_unpackhi_epi32(pairs, pairs);
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(four, none), first),
                                _mm_mullo_epi16(_mm_unpackhi_epi8(four, none), second));
    sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    return Pixel(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    return between(Pixel(top), Pixel(top >> 32), Pixel(bottom), Pixel(bottom >> 32), shareX, shareY);
#endif
}

/// Between the four nearest source pixels; beyond the source's edge lies nothing.
void interpolate(const Bitmap& source, const Matrix& matrix, Bitmap& target, int cornerX, int cornerY,
                 ResamplingWeights*) {
    const Matrix toSource = matrix.inverted();
    const unsigned width = source.width(), height = source.height();
    const Pixel* const pixels = source.row(0);
    const auto at = [=](unsigned x, unsigned y) { return x < width && y < height ? pixels[y * width + x] : 0; };
    Pixel* const first = target.edit(target.rect());
    for (int y = 0; y < target.height(); ++y) {
        Pixel* const line = first + std::size_t(y) * target.width();
        // A turned picture fills only a slanted band of each row; beyond a pixel's margin of it everything is clear.
        const auto [begin, end] = reachInRow(toSource, cornerX, cornerY + y + 0.5, width, height, target.width());
        std::fill(line, line + begin, Pixel{});
        std::fill(line + end, line + target.width(), Pixel{});
#if defined(__SSE2__)
        // Both coordinates of a point at once, each worked out as `map` works it out, so each comes out the same.
        const double rowY = cornerY + y + 0.5;
        const __m128d along = _mm_set_pd(toSource.b, toSource.a),
                      down = _mm_set_pd(toSource.d * rowY, toSource.c * rowY),
                      shift = _mm_set_pd(toSource.ty, toSource.tx), half = _mm_set1_pd(0.5),
                      limit = _mm_set_pd(height + 1.0, width + 1.0), fine = _mm_set1_pd(256), zero = _mm_setzero_pd();
        __m128d column = _mm_set1_pd(cornerX + begin + 0.5);
        for (int x = begin; x < end; ++x, column = _mm_add_pd(column, _mm_set1_pd(1))) {
            const __m128d p = _mm_add_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(along, column), down), shift), half);
            Pixel value = 0;
            if (_mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(p, zero), _mm_cmplt_pd(p, limit))) == 3) {
                const __m128i fineXY = _mm_cvttpd_epi32(_mm_mul_pd(p, fine));
                const unsigned fineX = unsigned(_mm_cvtsi128_si32(fineXY)),
                               fineY = unsigned(_mm_cvtsi128_si32(_mm_srli_si128(fineXY, 4)));
#else
        for (int x = begin; x < end; ++x) {
            // Counted from the middle of the pixel before the first, so that it is never negative.
            const Point p = toSource.map({cornerX + x + 0.5, cornerY + y + 0.5}) + Point{0.5, 0.5};
            Pixel value = 0;
            if (p.x >= 0 && p.y >= 0 && p.x < width + 1 && p.y < height + 1) {
                const unsigned fineX = unsigned(p.x * 256), fineY = unsigned(p.y * 256);
#endif
                const unsigned right = fineX >> 8, below = fineY >> 8;
                if (right - 1 < width - 1 && below - 1 < height - 1) {
                    // All four within the source, as nearly all are: two neighbours above and two below.
                    const Pixel* const top = pixels + (below - 1) * width + (right - 1);
                    std::uint64_t upper, lower;
                    std::memcpy(&upper, top, sizeof upper);
                    std::memcpy(&lower, top + width, sizeof lower);
                    // Much of a turned picture's band is its clear margin.
                    if (upper | lower) value = betweenPairs(upper, lower, fineX & 255, fineY & 255);
                } else {
                    const Pixel topLeft = at(right - 1, below - 1), topRight = at(right, below - 1);
                    const Pixel bottomLeft = at(right - 1, below), bottomRight = at(right, below);
                    if (topLeft | topRight | bottomLeft | bottomRight)
                        value = between(topLeft, topRight, bottomLeft, bottomRight, fineX & 255, fineY & 255);
                }
            }
            line[x] = value;
        }
    }
}

}

void resample(const Bitmap& source, const Matrix& matrix, Bitmap& target, int cornerX, int cornerY,
              ResamplingWeights* weights) {
    if (target.rect().isEmpty()) return;
    // The target may not have been cleared: nothing is still all clear.
    if (source.rect().isEmpty()) return target.clear();
    (matrix.isUpright() ? filter : interpolate)(source, matrix, target, cornerX, cornerY, weights);
}

PixelRect reachOf(const PixelRect& sourceArea, const Matrix& matrix) {
    return PixelRect::around(matrix.mapBounds(sourceArea.toRect().grown(0.5))).grown(1);
}

}
