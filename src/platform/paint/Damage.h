#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// The rectangles of the screen that must be painted again. Neighbours are merged where that costs little.
class Damage {
public:
    /// Starting on a rectangle is taken to cost about as much as painting this many pixels.
    explicit Damage(int pixelsPerRectangle = 1024) : pixelsPerRectangle_(pixelsPerRectangle) {}

    void add(PixelRect area);
    /// What stood in one area and now stands in the other: mostly the two overlap, and are added at once as one.
    void add(const PixelRect& was, const PixelRect& is);
    std::vector<PixelRect> take();

private:
    /// An area's edges as (left, top, -right, -bottom): it comes within reach of another exactly where each of these
    /// is less than the other's (right, bottom, -left, -top), four at once.
    using Edges = int __attribute__((vector_size(16)));

    /// The first area from `from` on that meets the reach, or the count of areas.
    std::size_t firstMeeting(const PixelRect& reach, std::size_t from) const;

    int pixelsPerRectangle_;
    std::vector<PixelRect> areas_;
    std::vector<Edges> edges_;
};

/// Rectangles that do not overlap and cover the same pixels, and those between rectangles of a band that lie less than
/// `gap` apart, in bands from the top, each band's from the left. No two of a band touch, and a band differs from the
/// one that it touches above.
std::vector<PixelRect> inBands(const std::vector<PixelRect>& areas, int gap = 0);
/// Rectangles that do not overlap and cover the same pixels: each area less what the ones before it cover.
std::vector<PixelRect> disjoint(const std::vector<PixelRect>& areas);
/// The rectangles, none overlapping another, parted into as few runs as can be where each lies wholly below the one
/// before it. A run is then a region of as many rectangles as it holds: the window is sent a few such regions rather
/// than one region cut into bands by every edge.
std::vector<std::vector<PixelRect>> inRuns(std::vector<PixelRect> rectangles);

}
