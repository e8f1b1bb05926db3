#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Numbers.h"

namespace platform {
namespace {

template <typename Box>
Box unite(const Box& a, const Box& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const auto left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

template <typename Box>
Box intersect(const Box& a, const Box& b) {
    const auto left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const Box common{left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
    return common.isEmpty() ? Box{} : common;
}

/// Far beyond any screen, and small enough that sums of such numbers cannot overflow.
int toPixel(double value) {
    constexpr int limit = 1 << 24;
    return std::clamp(truncate(value), -limit, limit);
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
    const int left = toPixel(std::floor(rect.x + roundingNoise)), top = toPixel(std::floor(rect.y + roundingNoise));
    return {left, top, toPixel(std::ceil(rect.right() - roundingNoise)) - left,
            toPixel(std::ceil(rect.bottom() - roundingNoise)) - top};
}

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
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
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}
