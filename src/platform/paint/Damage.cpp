/*
 * Gathers the areas to be painted again, merging neighbours where one rectangle costs little more
 * than two, until take() hands them over. Two lists run in parallel: areas_ holds the rectangles
 * and edges_ the same ones in a form that is quick to search, so each change must be made to both.
 * The free functions reshape finished lists: into bands, into pieces that do not overlap, or into
 * runs from top to bottom.
 */
#include "platform/paint/Damage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace platform {

std::size_t Damage::firstMeeting(const PixelRect& reach, std::size_t from) const {
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    // With the far edges negated on both sides, one "less than" asks all four questions of an
    // overlap. An area over 0 to 10 on both axes is {0, 0, -10, -10}; a reach over 5 to 15 gives
    // the limits {15, 15, -5, -5}, and all four hold. Edges that only touch do not meet.
    const Edges limits{reach.right(), reach.bottom(), -reach.x, -reach.y};
    for (std::size_t i = from; i < edges_.size(); ++i) {
        const Halves meets = Halves(edges_[i] < limits);
        if ((meets[0] & meets[1]) == ~std::uint64_t{0}) return i;
    }
    return edges_.size();
}

void Damage::add(PixelRect area) {
    if (area.isEmpty()) return;
    // Areas that come within 8 pixels of each other may be merged. Most areas lie far from the new one, so the search
    // for those near it runs on their edges alone.
    for (std::size_t i = firstMeeting(area.grown(8), 0); i < areas_.size(); i = firstMeeting(area.grown(8), i)) {
        const PixelRect both = areas_[i].united(area);
        // Two areas of 10 by 10 with 4 pixels between them make one of 24 by 10: 240 pixels
        // against 200, so they merge if pixelsPerRectangle_ is at least 40.
        if (both.area() > areas_[i].area() + area.area() + pixelsPerRectangle_) {
            ++i;
            continue;
        }
        area = both;
        // The last area fills the hole in both lists, which keeps their indexes alike but not
        // their order.
        areas_[i] = areas_.back();
        areas_.pop_back();
        edges_[i] = edges_.back();
        edges_.pop_back();
        // The merged area is larger and may now reach areas already passed over, so the search
        // starts again.
        i = 0;
    }
    areas_.push_back(area);
    edges_.push_back(Edges{area.x, area.y, -area.right(), -area.bottom()});
}

void Damage::add(const PixelRect& was, const PixelRect& is) {
    // As adding them one after the other would merge them, if nothing else had come between.
    const PixelRect both = was.united(is);
    if (!was.isEmpty() && !is.isEmpty() && was.intersects(is.grown(8)) &&
        both.area() <= was.area() + is.area() + pixelsPerRectangle_)
        return add(both);
    // An empty side comes through here too, and add() ignores it.
    add(was);
    add(is);
}

std::vector<PixelRect> Damage::take() {
    // Edges left behind would no longer match areas_ index for index.
    edges_.clear();
    return std::exchange(areas_, {});
}

std::vector<PixelRect> inBands(const std::vector<PixelRect>& areas, int gap) {
    std::vector<int> edges;
    for (const PixelRect& area : areas) {
        if (!area.isEmpty()) edges.insert(edges.end(), {area.y, area.bottom()});
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<PixelRect> bands;
    std::size_t lastBand = 0;
    std::vector<std::pair<int, int>> spans;
    // No area begins or ends between two neighbouring edges, so each one either spans the whole
    // strip or misses it. Areas over 0 to 10 and 5 to 15 on both axes give strips at 0, 5 and 10,
    // whose spans are 0 to 10, 0 to 15 and 5 to 15.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1];
        spans.clear();
        for (const PixelRect& area : areas) {
            if (!area.isEmpty() && area.y <= top && area.bottom() >= bottom) spans.emplace_back(area.x, area.right());
        }
        std::ranges::sort(spans);
        std::vector<PixelRect> band;
        for (const auto& [left, right] : spans) {
            if (!band.empty() && left <= band.back().right() + gap) {
                // The earlier span may reach further right than this one, hence the larger of the
                // two.
                band.back().width = std::max(band.back().right(), right) - band.back().x;
            } else {
                band.push_back({left, top, right - left, bottom - top});
            }
        }
        // A band like the one just above it makes that one taller.
        const bool continues =
            bands.size() - lastBand == band.size() && !band.empty() && bands.back().bottom() == top &&
            std::equal(band.begin(), band.end(), bands.begin() + std::ptrdiff_t(lastBand),
                       [](const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.width == b.width; });
        if (continues) {
            for (std::size_t j = lastBand; j < bands.size(); ++j) bands[j].height += bottom - top;
        } else if (!band.empty()) {
            // Marks where the newest band starts. A strip without spans leaves it alone, and the
            // band after it cannot continue the old one, whose bottom lies higher.
            lastBand = bands.size();
            bands.insert(bands.end(), band.begin(), band.end());
        }
    }
    return bands;
}

// Earlier areas stay whole, and each later one keeps only what they do not cover.
std::vector<PixelRect> disjoint(const std::vector<PixelRect>& areas) {
    std::vector<PixelRect> kept, pieces, next;
    for (const PixelRect& area : areas) {
        if (area.isEmpty()) continue;
        pieces.assign(1, area);
        for (const PixelRect& other : kept) {
            next.clear();
            for (const PixelRect& piece : pieces) {
                if (!piece.intersects(other)) {
                    next.push_back(piece);
                    continue;
                }
                // Up to four pieces remain: above and below at full width, left and right only as
                // high as the overlap. Cutting 0 to 10 out of 5 to 15, on both axes, leaves 10 by
                // 5 below and 5 by 5 at the right.
                const PixelRect both = piece.intersected(other);
                if (piece.y < both.y) next.push_back({piece.x, piece.y, piece.width, both.y - piece.y});
                if (both.bottom() < piece.bottom())
                    next.push_back({piece.x, both.bottom(), piece.width, piece.bottom() - both.bottom()});
                if (piece.x < both.x) next.push_back({piece.x, both.y, both.x - piece.x, both.height});
                if (both.right() < piece.right())
                    next.push_back({both.right(), both.y, piece.right() - both.right(), both.height});
            }
            std::swap(pieces, next);
            if (pieces.empty()) break;
        }
        kept.insert(kept.end(), pieces.begin(), pieces.end());
    }
    return kept;
}

// Within a run each rectangle starts at or below the end of the one before. Going from the top
// down, it is enough to compare with the last of each run; two side by side open two runs, and one
// beneath both joins the first.
std::vector<std::vector<PixelRect>> inRuns(std::vector<PixelRect> rectangles) {
    std::ranges::sort(rectangles,
                      [](const PixelRect& a, const PixelRect& b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    std::vector<std::vector<PixelRect>> runs;
    for (const PixelRect& rectangle : rectangles) {
        const auto free =
            std::ranges::find_if(runs, [&](const auto& run) { return run.back().bottom() <= rectangle.y; });
        free == runs.end() ? runs.push_back({rectangle}) : free->push_back(rectangle);
    }
    return runs;
}

}
