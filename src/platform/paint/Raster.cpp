#include "platform/paint/Raster.h"

#include <utility>

namespace platform {
namespace {

struct Cover {
    bool any, all;
};

Cover coverOf(const Bitmap& bitmap) {
    std::uint32_t any = 0, all = ~0u;
    const std::uint32_t* const pixels = bitmap.row(0);
    for (long long i = 0, count = bitmap.rect().area(); i < count; ++i) any |= pixels[i], all &= pixels[i];
    return {any != 0, all >> 24 == 255};
}

}

Raster::Pixels::Pixels(Bitmap made) : bitmap(std::move(made)) {
    const Cover cover = coverOf(bitmap);
    holdsAny = cover.any;
    isOpaque = cover.all;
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
    forEachTile(area, [](Tile& tile, const PixelRect&) { tile.isTrue = false; });
}

void Raster::paint(const PixelRect& area, Bitmap& target, int x, int y, double opacity, const Renderer& render) {
    forEachTile(area, [&](Tile& tile, const PixelRect& place) {
        if (!tile.isTrue) {
            tile.pixels = render(place, std::move(tile.pixels));
            if (tile.pixels && !tile.pixels->holdsAny) tile.pixels.reset();
            tile.isTrue = true;
        }
        if (!tile.pixels) return;
        const PixelRect part = place.intersected(area), source = part.moved(-place.x, -place.y);
        if (tile.pixels->isOpaque && opacity >= 1) {
            target.copy(tile.pixels->bitmap, source, part.x + x, part.y + y);
        } else {
            target.blend(tile.pixels->bitmap, source, part.x + x, part.y + y, opacity);
        }
    });
}

}
