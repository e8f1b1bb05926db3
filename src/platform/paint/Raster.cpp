#include "platform/paint/Raster.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/paint/Pixels.h"

namespace platform {

namespace {

struct Cover {
    bool any, all;
};

Cover coverOf(const Bitmap& bitmap) {
    // Four at a time: every picture is looked over whole when it is made.
    pixels::Quad any{}, all = ~pixels::Quad{};
    const std::uint32_t* const pixels = bitmap.row(0);
    const long long count = bitmap.rect().area();
    long long i = 0;
    for (; i + 4 <= count; i += 4) {
        const pixels::Quad quad = pixels::load(pixels + i);
        any |= quad, all &= quad;
    }
    std::uint32_t anyOne = any[0] | any[1] | any[2] | any[3], allOne = all[0] & all[1] & all[2] & all[3];
    for (; i < count; ++i) anyOne |= pixels[i], allOne &= pixels[i];
    return {anyOne != 0, allOne >> 24 == 255};
}

Raster::Pixels::Row rowOf(const std::uint32_t* pixels, int width) {
    using pixels::isZero, pixels::load;
    const auto isOpaque = [pixels](int x) { return pixels[x] >> 24 == 255; };
    // Each edge is sought four pixels at a time first, then one at a time.
    const auto noneOpaque = [pixels](int x) { return isZero(pixels::Quad(load(pixels + x) >> 24 == 255)); };
    const auto allOpaque = [pixels](int x) { return isZero(~load(pixels + x) & 0xff000000); };
    int begin = 0, end = width;
    while (begin + 4 <= end && isZero(load(pixels + begin))) begin += 4;
    while (begin < end && pixels[begin] == 0) ++begin;
    while (end - 4 >= begin && isZero(load(pixels + end - 4))) end -= 4;
    while (end > begin && pixels[end - 1] == 0) --end;
    int opaqueBegin = begin;
    while (opaqueBegin + 4 <= end && noneOpaque(opaqueBegin)) opaqueBegin += 4;
    while (opaqueBegin < end && !isOpaque(opaqueBegin)) ++opaqueBegin;
    int opaqueEnd = opaqueBegin;
    while (opaqueEnd + 4 <= end && allOpaque(opaqueEnd)) opaqueEnd += 4;
    while (opaqueEnd < end && isOpaque(opaqueEnd)) ++opaqueEnd;
    return {begin, end, opaqueBegin, opaqueEnd};
}

/// How the part of a row from `begin` to `end` is laid, as blending does. The opaque run is copied, and only its
/// edges are blended, four pixels at a time where they can be: blending an opaque pixel sets it, and one that is
/// transparent changes nothing.
Raster::Pixels::Plan planOf(const Raster::Pixels::Row& span, int begin, int end) {
    const int opaqueBegin = std::clamp(span.opaqueBegin, begin, end);
    const int opaqueEnd = std::clamp(span.opaqueEnd, opaqueBegin, end);
    // Quads from the left while they start before the opaque run and fit.
    const int quadsEnd = begin + 4 * std::min((opaqueBegin - begin + 3) / 4, (end - begin) / 4);
    Raster::Pixels::Plan plan{begin, end, quadsEnd, opaqueEnd, 0, quadsEnd < opaqueBegin, false};
    // The last pixels are taken four at a time from further left where all up to them was opaque.
    const int rest = std::max(quadsEnd, opaqueEnd), start = end - (end - rest + 3) / 4 * 4;
    plan.tailInQuads = start >= (quadsEnd <= opaqueEnd ? opaqueBegin : quadsEnd);
    plan.tail = plan.tailInQuads ? start : rest;
    return plan;
}

[[gnu::always_inline]] inline void layRow(std::uint32_t* line, const std::uint32_t* from,
                                          const Raster::Pixels::Plan& plan) {
    for (int i = plan.begin; i < plan.quadsEnd; i += 4) pixels::layQuad(line + i, from + i);
    if (plan.blendsRest) return pixels::blendRow(line + plan.quadsEnd, from + plan.quadsEnd, plan.end - plan.quadsEnd);
    // The right edge before the opaque run: its first quad may reach back into the run, and reading pixels that the
    // copy has only just written waits until the copy is done. Over opaque pixels it lays what the copy then lays.
    if (plan.tailInQuads) {
        for (int j = plan.tail; j < plan.end; j += 4) pixels::layQuad(line + j, from + j);
    } else {
        pixels::blendRow(line + plan.tail, from + plan.tail, plan.end - plan.tail);
    }
    if (plan.quadsEnd < plan.opaqueEnd)
        std::memcpy(line + plan.quadsEnd, from + plan.quadsEnd,
                    std::size_t(plan.opaqueEnd - plan.quadsEnd) * sizeof(std::uint32_t));
}

/// Lays a part of the pixels over the target with the part's corner at (x, y), as blending does.
void layOver(const Raster::Pixels& pixels, const PixelRect& area, Bitmap& target, int x, int y) {
    const int dx = x - area.x, dy = y - area.y;
    const PixelRect to = area.intersected(pixels.bitmap.rect()).moved(dx, dy).intersected(target.rect());
    if (to.isEmpty() || !paintsPictures()) return;
    const std::size_t stride = std::size_t(target.width()), sourceStride = std::size_t(pixels.bitmap.width());
    std::uint32_t* line = target.edit(to) + std::size_t(to.y) * stride + dx;
    const std::uint32_t* from = pixels.bitmap.row(to.y - dy);
    const int first = to.y - dy, last = to.bottom() - dy;
    if (to.x - dx == 0 && to.right() - dx == pixels.bitmap.width()) {
        for (int row = first; row < last; ++row, line += stride, from += sourceStride) {
            const Raster::Pixels::Plan& plan = pixels.plans[std::size_t(row)];
            if (plan.begin < plan.end) layRow(line, from, plan);
        }
        return;
    }
    for (int row = first; row < last; ++row, line += stride, from += sourceStride) {
        const Raster::Pixels::Row& span = pixels.rows[std::size_t(row)];
        const int begin = std::max(span.begin, to.x - dx), end = std::min(span.end, to.right() - dx);
        if (begin < end) layRow(line, from, planOf(span, begin, end));
    }
}

}

Raster::Pixels::Pixels(Bitmap made, bool withRows) : bitmap(std::move(made)) {
    const Cover cover = coverOf(bitmap);
    holdsAny = cover.any;
    isOpaque = cover.all;
    if (isOpaque || !holdsAny || !withRows) return;
    rows.reserve(std::size_t(bitmap.height()));
    plans.reserve(std::size_t(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        rows.push_back(rowOf(bitmap.row(y), bitmap.width()));
        plans.push_back(planOf(rows.back(), rows.back().begin, rows.back().end));
    }
}

void Raster::Pixels::remade(const PixelRect& part) {
    if (isOpaque) {
        // As the board mostly is: its rows were never looked at, and need not be while it stays whole.
        bool staysOpaque = true;
        for (int y = part.y; y < part.bottom() && staysOpaque; ++y) {
            const std::uint32_t* const row = bitmap.row(y);
            staysOpaque =
                std::all_of(row + part.x, row + part.right(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
        }
        if (staysOpaque) return;
    }
    // A piece laid once has no rows to mend: it is looked at afresh.
    if (isOpaque || !holdsAny || rows.empty()) {
        *this = Pixels(std::move(bitmap));
        return;
    }
    for (int y = part.y; y < part.bottom(); ++y) {
        rows[std::size_t(y)] = rowOf(bitmap.row(y), bitmap.width());
        plans[std::size_t(y)] = planOf(rows[std::size_t(y)], rows[std::size_t(y)].begin, rows[std::size_t(y)].end);
    }
    const int width = bitmap.width();
    holdsAny = std::ranges::any_of(rows, [](const Row& row) { return row.begin < row.end; });
    isOpaque =
        std::ranges::all_of(rows, [width](const Row& row) { return row.opaqueBegin == 0 && row.opaqueEnd == width; });
}

void Raster::reset(const PixelRect& bounds, int tileSize) {
    bounds_ = bounds;
    tileSize_ = tileSize;
    columns_ = (bounds.width + tileSize - 1) / tileSize;
    tiles_.clear();
}

template <typename Visit>
void Raster::forEachTile(const PixelRect& wanted, Visit visit) {
    const PixelRect area = wanted.intersected(bounds_).moved(-bounds_.x, -bounds_.y);
    if (area.isEmpty()) return;
    const int lastRow = (area.bottom() - 1) / tileSize_, lastColumn = (area.right() - 1) / tileSize_;
    tiles_.resize(std::max(tiles_.size(), std::size_t(lastRow + 1) * columns_));
    for (int row = area.y / tileSize_; row <= lastRow; ++row) {
        for (int column = area.x / tileSize_; column <= lastColumn; ++column) {
            const PixelRect square{bounds_.x + column * tileSize_, bounds_.y + row * tileSize_, tileSize_, tileSize_};
            visit(tiles_[std::size_t(row) * columns_ + column], square.intersected(bounds_));
        }
    }
}

void Raster::invalidate(const PixelRect& area) {
    forEachTile(
        area, [&area](Tile& tile, const PixelRect& place) { tile.stale = tile.stale.united(area.intersected(place)); });
}

const Raster::Pixels* Raster::madeFor(Tile& tile, const PixelRect& place, const Renderer& render) {
    if (!tile.isMade || !tile.stale.isEmpty()) {
        // Pixels that hold nothing were let go, so none are true anywhere.
        const PixelRect stale = tile.isMade && tile.pixels ? tile.stale : place;
        tile.pixels = render(place, std::move(tile.pixels), stale);
        if (tile.pixels && !tile.pixels->holdsAny) tile.pixels.reset();
        tile.isMade = true;
        tile.stale = {};
    }
    return tile.pixels.get();
}

bool Raster::isOpaqueOver(const PixelRect& area, const Renderer& render) {
    if (area.isEmpty() || area.intersected(bounds_) != area) return false;
    bool isOpaque = true;
    forEachTile(area, [&](Tile& tile, const PixelRect& place) {
        const Pixels* const pixels = isOpaque ? madeFor(tile, place, render) : nullptr;
        isOpaque = pixels && pixels->isOpaque;
    });
    return isOpaque;
}

void Raster::paint(const PixelRect& area, Bitmap& target, int x, int y, double opacity, const Renderer& render) {
    forEachTile(area, [&](Tile& tile, const PixelRect& place) {
        if (!madeFor(tile, place, render)) return;
        const PixelRect part = place.intersected(area), source = part.moved(-place.x, -place.y);
        if (tile.pixels->isOpaque && opacity >= 1) {
            target.copy(tile.pixels->bitmap, source, part.x + x, part.y + y);
        } else if (opacity >= 1 && !tile.pixels->rows.empty()) {
            layOver(*tile.pixels, source, target, part.x + x, part.y + y);
        } else {
            target.blend(tile.pixels->bitmap, source, part.x + x, part.y + y, opacity);
        }
    });
}

}
