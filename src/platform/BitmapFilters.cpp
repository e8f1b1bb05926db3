/*
 * Blurs along rows, then along columns, on premultiplied channels held as floats, so that rounding
 * to bytes happens once per direction and not at every pass. The glow blurs a copy of the bitmap,
 * turns the copy's alpha into a coloured halo, and lays the unblurred original over it.
 */
#include <algorithm>

#include "platform/Bitmap.h"
#include "platform/Numbers.h"
#include "platform/paint/Pixels.h"

namespace platform {
namespace {

using pixels::Pixel;
using Channels = float __attribute__((vector_size(16)));

Channels unpack(Pixel pixel) {
    return Channels{float(pixel >> 24), float(pixel >> 16 & 255), float(pixel >> 8 & 255), float(pixel & 255)};
}

Pixel pack(Channels channels) {
    const auto byte = [](float value) { return Pixel(int(value + 0.5f)); };
    const Pixel alpha = byte(channels[0]);
    // A premultiplied colour may not exceed its alpha, which inexact sums could otherwise bring
    // about.
    const auto colour = [&](int i) { return std::min(byte(channels[i]), alpha); };
    return alpha << 24 | colour(1) << 16 | colour(2) << 8 | colour(3);
}

/// A box of any width: the pixels that its ends cut through count by their share.
void boxPass(const std::vector<Channels>& from, std::vector<Channels>& to, double box) {
    // A box of 4 reaches 1.5 to each side: a radius of 1, an end share of 0.5 and a scale of 1 /
    // 4.
    const int last = int(from.size()) - 1, radius = std::min(truncate((box - 1) / 2), last);
    const float endShare = float(std::min((box - 1) / 2 - radius, 1.0)), scale = 1 / (2 * (radius + endShare) + 1);
    const auto at = [line = from.data(), last](int i) { return line[std::clamp(i, 0, last)]; };
    Channels sum{};
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i <= last; ++i) {
        const Channels ahead = at(i + radius + 1);
        to[i] = (sum + (at(i - radius - 1) + ahead) * endShare) * scale;
        // `sum` held the pixels from `i - radius` to `i + radius`, and moves on by one.
        sum += ahead - at(i - radius);
    }
}

void blurLines(Pixel* first, int lines, std::size_t lineStep, int length, std::size_t pixelStep, double box) {
    if (!(box > 1)) return;
    std::vector<Channels> a(length), b(length);
    for (int line = 0; line < lines; ++line, first += lineStep) {
        for (int i = 0; i < length; ++i) a[i] = unpack(first[i * pixelStep]);
        boxPass(a, b, box);
        boxPass(b, a, box);
        // Each pass needs a target apart from its source, so the third one ends in `b`.
        boxPass(a, b, box);
        for (int i = 0; i < length; ++i) first[i * pixelStep] = pack(b[i]);
    }
}

}

void Bitmap::blur(const PixelRect& wanted, double boxWidth, double boxHeight) {
    const PixelRect area = wanted.intersected(rect());
    if (area.isEmpty() || !paintsPictures()) return;
    Pixel* const corner = edit(area) + std::size_t(area.y) * width_ + area.x;
    blurLines(corner, area.height, width_, area.width, 1, boxWidth);
    blurLines(corner, area.width, 1, area.height, width_, boxHeight);
}

void Bitmap::glow(const Glow& glow) {
    if (!paintsPictures()) return;
    Bitmap spread = *this;
    spread.blur(rect(), glow.blur, glow.blur);
    Bitmap result = shaded(width_, height_, [&](int x, int y) {
        // Alpha 51 at strength 3 gives 0.2 * 3 = 0.6; at strength 6 the cap holds it at 1.
        const double density = std::min(1.0, (spread.row(y)[x] >> 24) / 255.0 * glow.strength);
        return glow.colour.withAlpha(density * glow.colour.a / 255);
    });
    result.blend(*this, 0, 0);
    copy(result, 0, 0);
}

}
