#pragma once

#include <cstdint>
#include <cstring>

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

/// One factor a pixel, in both of its lanes.
inline Lanes spread(Quad factors) {
    return Lanes(factors | factors << 16);
}

/// Each pixel times its factor / 255.
inline Quad scaled(Quad quad, Quad factors) {
    const auto scale = [by = spread(factors)](Lanes channels) {
        const Lanes product = channels * by + 128;
        return (product + (product >> 8)) >> 8;
    };
    return Quad(scale(redAndBlue(quad)) | scale(alphaAndGreen(quad)) << 8);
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

constexpr Pixel premultiplied(Colour c) {
    const auto scale = [&c](Pixel channel) { return (channel * c.a + 127) / 255; };
    return Pixel(c.a) << 24 | scale(c.r) << 16 | scale(c.g) << 8 | scale(c.b);
}

}
