/*
 * Builds outlines as one flat list of segments, in which the end of one segment is where the next
 * begins. The ready-made shapes are chains of the same drawing calls, and arcs and quadratic
 * curves are stored as cubics. Moves, lines and closes fill their control points with the end
 * point, so transforming and measuring need not look at the kind.
 */
#include "platform/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Path Path::rect(const Rect& r) {
    return polygon({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

Path Path::roundedRect(const Rect& rect, double radius) {
    return roundedRect(rect, radius, radius, radius, radius);
}

// Works with corner diameters, kept between zero and the shorter side: a radius of 30 on a 100 by
// 40 box gives min(60, 100, 40) = 40, a curve of radius 20. The straight sides come from the lines
// that join the arcs and from the close.
Path Path::roundedRect(const Rect& r, double topLeft, double topRight, double bottomRight, double bottomLeft) {
    const auto span = [&r](double radius) { return std::max(0.0, std::min({2 * radius, r.width, r.height})); };
    const double a = span(topLeft), b = span(topRight), c = span(bottomRight), d = span(bottomLeft);
    return Path()
        .arc({r.x, r.y, a, a}, 180, 90)
        .arc({r.right() - b, r.y, b, b}, 270, 90)
        .arc({r.right() - c, r.bottom() - c, c, c}, 0, 90)
        .arc({r.x, r.bottom() - d, d, d}, 90, 90)
        .close();
}

Path Path::ellipse(const Rect& box) {
    return Path().arc(box, 0, 360).close();
}

Path Path::circle(Point centre, double radius) {
    return ellipse({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

Path Path::line(Point from, Point to) {
    return polyline({from, to});
}

Path Path::polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path Path::polygon(const std::vector<Point>& points) {
    return polyline(points).close();
}

Path& Path::moveTo(Point to) {
    segments_.push_back({Segment::Move, to, to, to});
    return *this;
}

Path& Path::lineTo(Point to) {
    // An outline begins with a move, so the first point, and the first after a close, becomes one.
    if (segments_.empty() || segments_.back().kind == Segment::Close) return moveTo(to);
    segments_.push_back({Segment::Line, to, to, to});
    return *this;
}

Path& Path::quadTo(Point control, Point to) {
    const Point from = segments_.empty() ? control : segments_.back().to;
    // The same curve as a cubic has its control points two thirds of the way to the quadratic one:
    // from 0 by 3 to 6 gives 2 and 4.
    return cubicTo(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::cubicTo(Point control1, Point control2, Point to) {
    if (segments_.empty()) moveTo(control1);
    segments_.push_back({Segment::Cubic, to, control1, control2});
    return *this;
}

Path& Path::arc(const Rect& box, double startDegrees, double sweepDegrees) {
    constexpr double radians = std::numbers::pi / 180;
    const auto at = [&box](double angle) {
        return box.centre() + Point{std::cos(angle) * box.width / 2, std::sin(angle) * box.height / 2};
    };
    const auto tangent = [&box](double angle) {
        return Point{-std::sin(angle) * box.width / 2, std::cos(angle) * box.height / 2};
    };
    // A cubic curve follows an ellipse closely for a quarter turn at most.
    const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
    // A sweep of 100 degrees makes two pieces of 50, and a sweep of zero still makes one.
    const double pieces = std::max(1.0, std::ceil(std::abs(sweep) / 90));
    // A negative sweep makes the reach negative too, which turns the tangents to the direction of
    // travel.
    const double step = sweep * radians / pieces, reach = 4.0 / 3 * std::tan(step / 4);
    lineTo(at(startDegrees * radians));
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = startDegrees * radians + piece * step, to = from + step;
        cubicTo(at(from) + tangent(from) * reach, at(to) - tangent(to) * reach, at(to));
    }
    return *this;
}

Path& Path::close() {
    if (segments_.empty()) return *this;
    const Point last = segments_.back().to;
    segments_.push_back({Segment::Close, last, last, last});
    return *this;
}

Path& Path::add(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    return *this;
}

Path Path::transformed(const Matrix& matrix) const {
    Path moved = *this;
    for (Segment& s : moved.segments_) s = {s.kind, matrix.map(s.to), matrix.map(s.control1), matrix.map(s.control2)};
    return moved;
}

Rect Path::bounds() const {
    if (segments_.empty()) return {};
    // Starts from a real point, since zero would stretch the box to the origin.
    Point low = segments_.front().to, high = low;
    for (const Segment& segment : segments_) {
        for (const Point point : {segment.to, segment.control1, segment.control2}) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}
