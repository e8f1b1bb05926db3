#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Colour.h"

/// Arithmetic on premultiplied 0xAARRGGBB pixels, four at a time.
namespace platform::pixels {

using Pixel = std::uint32_t;
using Quad = Pixel __attribute__((vector_size(16)));
/// Two of the four channels of a quad, each widened to 16 bits so that it can be multiplied.
using Lanes = std::uint16_t __attribute__((vector_size(16)));

inline Quad load(const Pixel* from, int count = 4) {
    Quad quad{};
    std::memcpy(&quad, from, count * sizeof(Pixel));
    return quad;
}

inline void store(Pixel* to, Quad quad, int count = 4) {
    std::memcpy(to, &quad, count * sizeof(Pixel));
}

inline bool isZero(Quad quad) {
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    return (Halves(quad)[0] | Halves(quad)[1]) == 0;
}

inline Lanes redAndBlue(Quad quad) {
    return Lanes(quad) & 0xff;
}

inline Lanes alphaAndGreen(Quad quad) {
    return Lanes(quad) >> 8;
}

/// One factor a pixel, below 256, in both of its lanes.
inline Lanes spread(Quad factors) {
    return __builtin_shufflevector(Lanes(factors), Lanes(factors), 0, 0, 2, 2, 4, 4, 6, 6);
}

/// Each lane, up to 255 * 255, divided by 255 and rounded half up. The rounding of `(p + (p >> 8)) >> 8` for p the
/// product plus 128 is that of `p * 257 >> 16`, which the processor's high multiply gives in one step.
inline Lanes dividedBy255(Lanes product) {
    const Lanes rounded = product + 128;
#if defined(__SSE2__)
    return Lanes(_mm_mulhi_epu16(__m128i(rounded), __m128i(Lanes{} + 257)));
#else
    return (rounded + (rounded >> 8)) >> 8;
#endif
}

/// Each pixel times its factor / 255.
inline Quad scaled(Quad quad, Quad factors) {
    const Lanes by = spread(factors);
    return Quad(dividedBy255(redAndBlue(quad) * by) | dividedBy255(alphaAndGreen(quad) * by) << 8);
}

inline Quad over(Quad top, Quad below) {
    return top + scaled(below, 255 - (top >> 24));
}

/// Calls `step(first, count)` for each quad of a row; only the last may be short.
template <typename Step>
void forEachQuad(int length, Step step) {
    int first = 0;
    for (; first + 4 <= length; first += 4) step(first, 4);
    if (first < length) step(first, length - first);
}

/// Lays up to four pixels over others, faded to factor / 255.
[[gnu::always_inline]] inline void blendQuad(Pixel* to, const Pixel* from, int count, Pixel factor) {
    const Quad top = load(from, count);
    if (isZero(top)) return;
    // Opaque pixels hide what lies below them.
    if (factor == 255 && isZero(~top & 0xff000000)) return store(to, top, count);
    store(to, over(factor == 255 ? top : scaled(top, Quad{} + factor), load(to, count)), count);
}

/// Lays four pixels over four others, as `blendQuad` does at full strength but with no test for clear or opaque
/// pixels, for a sprite's edges, which are seldom either. The arithmetic gives the same for those.
[[gnu::always_inline]] inline void layQuad(Pixel* to, const Pixel* from) {
    const Quad top = load(from);
    store(to, over(top, load(to)));
}

/// Lays a row of pixels over another, each faded to factor / 255.
inline void blendRow(Pixel* to, const Pixel* from, int length, Pixel factor = 255) {
    int i = 0;
    for (; i + 4 <= length; i += 4) blendQuad(to + i, from + i, 4, factor);
    if (i < length) blendQuad(to + i, from + i, length - i, factor);
}

/// Moves each channel of a row a share of the way, weight / 256, toward another's, the step cut toward zero:
/// `a + (b - a) * weight / 256` in whole numbers, for weights up to 256. A step either way is taken as its size, which
/// times the weight fits in 16 bits, so four pixels go at once.
inline void mixRow(Pixel* to, const Pixel* from, int length, int weight) {
    const Lanes by = Lanes{} + std::uint16_t(weight);
    const auto mixed = [by](Lanes a, Lanes b) {
        const Lanes up = (b - a) & Lanes(b > a), down = (a - b) & Lanes(a > b);
        return a + (up * by >> 8) - (down * by >> 8);
    };
    forEachQuad(length, [=](int i, int count) {
        const Quad a = load(to + i, count), b = load(from + i, count);
        store(to + i, Quad(mixed(redAndBlue(a), redAndBlue(b)) | mixed(alphaAndGreen(a), alphaAndGreen(b)) << 8),
              count);
    });
}

constexpr Pixel premultiplied(Colour c) {
    const auto scale = [&c](Pixel channel) { return (channel * c.a + 127) / 255; };
    return Pixel(c.a) << 24 | scale(c.r) << 16 | scale(c.g) << 8 | scale(c.b);
}

}
