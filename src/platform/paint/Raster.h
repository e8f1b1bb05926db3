#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

/// One node's content at the screen's resolution, in tiles that are made when first painted and kept while they are
/// true. Painting is then only copying, and it skips the tiles that hold nothing.
class Raster {
public:
    /// A tile's pixels, which rasters may share; shared pixels are never written again.
    struct Pixels {
        /// Without rows, as for a tile laid only once, it is blended as a bitmap is: its rows would cost more to
        /// look over than they save.
        explicit Pixels(Bitmap made, bool withRows = true);
        /// Looks again at what a part of the bitmap holds after it was drawn anew.
        void remade(const PixelRect& part);

        /// Where a row holds anything, and the first run of it that is opaque; elsewhere the row is transparent.
        struct Row {
            int begin, end, opaqueBegin, opaqueEnd;
        };
        /// How a row, or the part of it in an area, is laid: its left edge blended four pixels at a time up to
        /// `quadsEnd`, then either the rest blended, or the right edge blended from `tail`, four at a time if
        /// `tailInQuads`, and the opaque run copied.
        struct Plan {
            int begin, end, quadsEnd, opaqueEnd, tail;
            bool blendsRest, tailInQuads;
        };

        Bitmap bitmap;
        std::vector<Row> rows;
        /// Each whole row's plan, made once: most areas hold the whole width of a tile. Both are empty for a tile
        /// made without rows, and for one wholly opaque or clear.
        std::vector<Plan> plans;
        bool holdsAny, isOpaque;
    };
    /// Gives the pixels of an area, or none if it knows that they are clear. It is handed the tile's last pixels, if
    /// any, to draw into again if no other raster shares them, and the part of the area that is no longer true in
    /// them: all of it, unless they are true elsewhere, and then it may draw only that part into them.
    using Renderer = std::function<std::shared_ptr<Pixels>(const PixelRect& area, std::shared_ptr<Pixels> last,
                                                           const PixelRect& stale)>;

    /// Forgets all tiles.
    void reset(const PixelRect& bounds, int tileSize);
    void invalidate(const PixelRect& area);
    /// Lays an area over the target, where the raster's (0, 0) lies at (x, y).
    void paint(const PixelRect& area, Bitmap& target, int x, int y, double opacity, const Renderer& render);
    /// True only if every pixel of the area is opaque. The tiles there are made if they are not true.
    bool isOpaqueOver(const PixelRect& area, const Renderer& render);

    const PixelRect& bounds() const { return bounds_; }

private:
    struct Tile {
        /// What is no longer true of it, in the raster's coordinates; all of it until it is first made.
        PixelRect stale;
        bool isMade = false;
        std::shared_ptr<Pixels> pixels;
    };

    template <typename Visit>
    void forEachTile(const PixelRect& area, Visit visit);
    /// The tile's pixels, made first if they are not true; none where it holds nothing.
    const Pixels* madeFor(Tile& tile, const PixelRect& place, const Renderer& render);

    PixelRect bounds_;
    int tileSize_ = 1, columns_ = 0;
    std::vector<Tile> tiles_;
};

}
