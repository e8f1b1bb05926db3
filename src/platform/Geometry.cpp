/*
 * Combines boxes, rounds them out to whole pixels and composes, inverts and applies matrices.
 * Empty boxes are handled apart throughout, so that their positions never leak into a result. The
 * steps from fractions to pixels go through one rounding helper that also bounds the numbers.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

template <typename Box>
Box unite(const Box& a, const Box& b) {
    // An empty box is left out; otherwise a default one would stretch every union to the point (0,
    // 0).
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const auto left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

template <typename Box>
Box intersect(const Box& a, const Box& b) {
    const auto left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const Box common{left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
    // Boxes that do not meet give a negative width or height here, which becomes the plain empty
    // box.
    return common.isEmpty() ? Box{} : common;
}

/// Far beyond any screen, and small enough that sums of such numbers cannot overflow.
constexpr int pixelLimit = 1 << 24;

/// The whole number of pixels below the value, or above it, within the limit: as `std::floor` or `std::ceil` and then
/// a clamp, but cheaper, and every node's box on the screen is rounded out so every frame.
template <bool upward>
int pixelBeside(double value) {
    // Not a number gives 0. This and the limits come before the cast, which is undefined for
    // values that an int cannot hold.
    if (value != value) return 0;
    if (value <= -pixelLimit) return -pixelLimit;
    if (value >= pixelLimit) return pixelLimit;
    // The cast cuts toward zero, so one step may be missing: -2.5 becomes -2, which is right
    // upward, while downward the comparison takes it to -3.
    const int whole = static_cast<int>(value);
    return upward ? whole + (whole < value) : whole - (whole > value);
}

}

Rect Rect::united(const Rect& other) const {
    return unite(*this, other);
}

Rect Rect::intersected(const Rect& other) const {
    return intersect(*this, other);
}

PixelRect PixelRect::around(const Rect& rect) {
    if (rect.isEmpty()) return {};
    constexpr double roundingNoise = 1e-6;
    // Edges are drawn in by a hair first, so a right edge of 10.0000001 ends at pixel 10 and does
    // not claim another column.
    const int left = pixelBeside<false>(rect.x + roundingNoise), top = pixelBeside<false>(rect.y + roundingNoise);
    return {left, top, pixelBeside<true>(rect.right() - roundingNoise) - left,
            pixelBeside<true>(rect.bottom() - roundingNoise) - top};
}

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // This matrix's shift is a point that the next one maps like any other, its own shift
    // included.
    const Point origin = next.map({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::mapBounds(const Rect& rect) const {
    if (rect.isEmpty()) return {};
    const Point centre = map(rect.centre());
    // The centre maps exactly, and absolute values add up the reach of both sides. With a = 0, b =
    // 1, c = -1 and d = 0, a box of 4 by 2 becomes 2 by 4.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}
