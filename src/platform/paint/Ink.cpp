/*
 * Turns a paint into either one premultiplied pixel or a ramp of 256 colours and a matrix from
 * pixels back to the gradient's own space. Reading a gradient maps the pixel's centre through that
 * matrix, works out its share of the way and looks that up in the ramp. All of this is settled on
 * construction, and reading changes none of it.
 */
#include "platform/paint/Ink.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int rampLength = 256;

/// Mixed premultiplied, so that a stop's colour fades with its opacity.
std::vector<pixels::Pixel> rampOf(std::vector<GradientStop> stops) {
    if (stops.empty()) return {};
    // Stable, so that stops at the same place keep their given order and the colour jumps there.
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    for (GradientStop& stop : stops) stop.colour = argb(pixels::premultiplied(stop.colour));
    std::vector<pixels::Pixel> ramp(rampLength);
    std::size_t next = 0;
    for (int i = 0; i < rampLength; ++i) {
        const double at = i / (rampLength - 1.0);
        while (next + 1 < stops.size() && stops[next].at < at) ++next;
        // Up to the first stop both ends are that stop. With stops at 0 and 0.5, entry 51 lies at
        // 0.2, so 0.4 of the way.
        const GradientStop &from = stops[next - (next > 0)], &to = stops[next];
        const Colour c = from.colour.mixed(to.colour, to.at > from.at ? (at - from.at) / (to.at - from.at) : 1);
        ramp[i] = pixels::Pixel(c.a) << 24 | c.r << 16 | c.g << 8 | c.b;
    }
    return ramp;
}

}

Ink::Ink(const Paint& paint, const Matrix& toPixels) {
    if (const auto* linear = std::get_if<LinearGradient>(&paint)) {
        const Point along = linear->to - linear->from;
        ramp_ = rampOf(linear->stops);
        toGradient_ =
            Matrix{along.x, along.y, -along.y, along.x, linear->from.x, linear->from.y}.then(toPixels).inverted();
    } else if (const auto* radial = std::get_if<RadialGradient>(&paint)) {
        const Point focus = radial->focus.value_or(radial->centre);
        const Matrix fromGradient{radial->radius, 0, 0, radial->radius, focus.x, focus.y};
        ramp_ = rampOf(radial->stops);
        toGradient_ = fromGradient.then(toPixels).inverted();
        centre_ = fromGradient.inverted().map(radial->centre);
    } else {
        solid_ = pixels::premultiplied(std::get<Colour>(paint));
    }
}

pixels::Quad Ink::gradientAt(int x, int y) const {
    using Reals = float __attribute__((vector_size(16)));
    constexpr Reals steps{0, 1, 2, 3};
    const Point first = toGradient_.map({x + 0.5, y + 0.5});
    Reals shares = float(first.x) + steps * float(toGradient_.a);
    if (centre_) {
        // The share at which the circle that grows from the focus passes through the point.
        const Reals xs = shares, ys = float(first.y) + steps * float(toGradient_.b);
        const Reals toward = xs * float(centre_->x) + ys * float(centre_->y);
        // Kept above nought because it divides below. With the centre at (0.6, 0) it is 0.64, and
        // (1.6, 0) on the rim gets (1.6 - 0.96) / 0.64 = 1.
        const auto room = float(std::max(1e-3, 1 - centre_->x * centre_->x - centre_->y * centre_->y));
        const Reals square = toward * toward + room * (xs * xs + ys * ys);
        for (int i = 0; i < 4; ++i) shares[i] = std::sqrt(square[i]);
        shares = (shares - toward) / room;
    }
    // Clamped to keep the index within the ramp; the half makes the cut to int round.
    const Reals places = (shares >= 1 ? 1 : shares > 0 ? shares : 0) * (rampLength - 1.0f) + 0.5f;
    const pixels::Pixel* const ramp = ramp_.data();
    return pixels::Quad{ramp[int(places[0])], ramp[int(places[1])], ramp[int(places[2])], ramp[int(places[3])]};
}

}
