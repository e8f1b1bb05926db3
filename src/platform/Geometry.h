#pragma once

#include <algorithm>

namespace platform {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    /// Grown by the margin on every side; a negative margin shrinks it.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    /// The smallest one that covers the rectangle.
    static PixelRect around(const Rect& rect);

    bool operator==(const PixelRect&) const = default;
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr long long area() const { return isEmpty() ? 0 : 1LL * width * height; }
    constexpr PixelRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    constexpr PixelRect grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr Rect toRect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
    constexpr bool intersects(const PixelRect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    // Here rather than beside Rect's, since painting asks for them for every tile and row that it lays.
    constexpr PixelRect united(const PixelRect& other) const {
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        const int left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
    constexpr PixelRect intersected(const PixelRect& other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const PixelRect common{left, top, std::min(right(), other.right()) - left,
                               std::min(bottom(), other.bottom()) - top};
        return common.isEmpty() ? PixelRect{} : common;
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static constexpr Matrix scaling(double factor) { return scaling(factor, factor); }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees);

    bool operator==(const Matrix&) const = default;
    /// This mapping first, then the next.
    Matrix then(const Matrix& next) const;
    /// A mapping that flattens everything has no inverse and gives the identity.
    Matrix inverted() const;
    constexpr bool isUpright() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    constexpr Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the mapped rectangle.
    Rect mapBounds(const Rect& rect) const;
};

}
