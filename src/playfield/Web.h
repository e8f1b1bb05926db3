#pragma once

#include <compare>
#include <span>
#include <vector>

/// The figure that a group of atoms makes under GRP: a small cross on each atom and a thread between every two.
class Web {
public:
    /// In pixels at the render scale.
    struct Point {
        int x, y;
        auto operator<=>(const Point&) const = default;
    };
    struct Thread {
        Point from, to;
    };

    Web(std::span<const Point> atoms, int renderScale);

    /// Whether the two have a point in common.
    bool touches(const Web& other) const;

private:
    bool mayReach(const Thread& thread) const;

    /// The crosses come first: they show the quickest that an atom sits among the other group.
    std::vector<Thread> threads_;
    /// The corners of the convex hull, in turning order.
    std::vector<Point> outline_;
};
