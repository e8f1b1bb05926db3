#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// An outline of lines and curves. Where outlines overlap with opposite winding they leave a hole.
class Path {
public:
    struct Segment {
        enum Kind { Move, Line, Cubic, Close } kind;
        Point to, control1, control2;

        bool operator==(const Segment&) const = default;
    };

    static Path rect(const Rect& rect);
    static Path roundedRect(const Rect& rect, double radius);
    /// With a radius for each corner, clockwise from the top left.
    static Path roundedRect(const Rect& rect, double topLeft, double topRight, double bottomRight, double bottomLeft);
    static Path ellipse(const Rect& box);
    static Path circle(Point centre, double radius);
    static Path line(Point from, Point to);
    static Path polyline(const std::vector<Point>& points);
    static Path polygon(const std::vector<Point>& points);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& quadTo(Point control, Point to);
    Path& cubicTo(Point control1, Point control2, Point to);
    /// Along the ellipse in the box, joined by a line to what came before. Degrees run clockwise from east.
    Path& arc(const Rect& box, double startDegrees, double sweepDegrees);
    Path& close();
    Path& add(const Path& other);

    Path transformed(const Matrix& matrix) const;
    /// The box around all points, control points included.
    Rect bounds() const;
    const std::vector<Segment>& segments() const { return segments_; }
    bool operator==(const Path&) const = default;

private:
    std::vector<Segment> segments_;
};

}
