#include "playfield/Web.h"

#include <algorithm>
#include <cstdint>

namespace {

using Point = Web::Point;
using Thread = Web::Thread;

/// From an atom's centre to the tips of its cross along each axis, in game pixels.
constexpr int crossReach = 9;

/// 1 or -1 for the two sides of the thread's line, 0 on it.
int sideOf(const Thread& line, Point point) {
    const std::int64_t area = std::int64_t{line.to.x - line.from.x} * (point.y - line.from.y) -
                              std::int64_t{line.to.y - line.from.y} * (point.x - line.from.x);
    return (area > 0) - (area < 0);
}

bool rangesOverlap(int a1, int a2, int b1, int b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::min(a1, a2) <= std::max(b1, b2);
}

/// In whole numbers, so that threads which only just touch are never missed.
bool linesIntersect(const Thread& a, const Thread& b) {
    return rangesOverlap(a.from.x, a.to.x, b.from.x, b.to.x) && rangesOverlap(a.from.y, a.to.y, b.from.y, b.to.y) &&
           sideOf(a, b.from) * sideOf(a, b.to) <= 0 && sideOf(b, a.from) * sideOf(b, a.to) <= 0;
}

/// What the hull encloses lies on side 1 of each of its edges.
std::vector<Point> convexHull(std::vector<Point> points) {
    std::vector<Point> hull;
    if (points.empty()) return hull;
    std::sort(points.begin(), points.end());
    for (int half = 0; half < 2; ++half) {
        const std::size_t settled = hull.size();
        for (const Point point : points) {
            while (hull.size() >= settled + 2 && sideOf({hull[hull.size() - 2], hull.back()}, point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

}

Web::Web(std::span<const Point> atoms, int renderScale) {
    const int reach = crossReach * renderScale;
    std::vector<Point> tips;
    threads_.reserve(atoms.size() * (atoms.size() + 3) / 2);
    for (const Point atom : atoms) {
        for (const int across : {-reach, reach}) {
            const Thread arm{{atom.x + across, atom.y - reach}, {atom.x - across, atom.y + reach}};
            threads_.push_back(arm);
            tips.insert(tips.end(), {arm.from, arm.to});
        }
    }
    for (std::size_t i = 0; i < atoms.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) threads_.push_back({atoms[j], atoms[i]});
    outline_ = convexHull(std::move(tips));
}

/// Two large webs have millions of pairs of threads, but a thread that stays outside the outline needs no closer look.
bool Web::mayReach(const Thread& thread) const {
    if (outline_.empty()) return false;
    Point previous = outline_.back();
    for (const Point corner : outline_) {
        const Thread edge{previous, corner};
        if (sideOf(edge, thread.from) < 0 && sideOf(edge, thread.to) < 0) return false;
        previous = corner;
    }
    const int side = sideOf(thread, outline_.front());
    return side == 0 || std::ranges::any_of(outline_, [&](Point corner) { return sideOf(thread, corner) != side; });
}

bool Web::touches(const Web& other) const {
    return std::ranges::any_of(threads_, [&](const Thread& mine) {
        return other.mayReach(mine) &&
               std::ranges::any_of(other.threads_, [&](const Thread& theirs) { return linesIntersect(mine, theirs); });
    });
}
