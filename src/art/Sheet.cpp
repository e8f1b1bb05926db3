/*
 * Turns a kind of picture into numbered bitmaps, painted on demand and then shared. The
 * constructor looks up a recipe, which is a frame count and a function that paints one frame;
 * asking for a frame runs that function and keeps the result while a pixel budget lasts. Measuring
 * the ink and drawing everything ahead both go through the same request. A change of floor swaps
 * the painter and repaints the kept bitmaps in place.
 */
#include "art/Sheet.h"

#include <algorithm>
#include <cstdint>

#include "art/Atoms.h"
#include "art/Glyphs.h"
#include "art/Pieces.h"
#include "art/StillFrames.h"
#include "platform/Numbers.h"

namespace art {

using platform::Bitmap;
using platform::Drawing;

namespace {

/// One for each logic step of a plain atom's turn.
constexpr int atomFrames = 120;
/// At high render scales a missile's 360 frames would take 150 MB; those beyond this are drawn each time.
constexpr long long mostKeptPixels = 6'000'000;

struct Recipe {
    int frames;
    std::function<Bitmap(int frame)> paint;
};

Recipe drawn(int frames, platform::Size size, int scale, std::function<Drawing(int frame)> draw) {
    // Captures by value, since the function outlives this call. The drawing stays in game pixels
    // and only the matrix scales it.
    return {frames, [=](int frame) {
                Bitmap bitmap(platform::truncate(size.width * scale), platform::truncate(size.height * scale));
                bitmap.draw(draw(frame), platform::Matrix::scaling(scale));
                return bitmap;
            }};
}

Drawing drawStillFrame(int floor, int frame) {
    Drawing cell = drawFloor(floor);
    // Finds what a frame shows by trying each combination against the still numbering, so that
    // numbering is not inverted here. A frame that matches none is bare floor. The variant means
    // shielded for a wall and sensitive for an end.
    for (const EndColour colour : allEndColours) {
        for (const bool variant : {false, true}) {
            if (frame == still::pendingWall(colour, variant)) cell.add(drawPendingWall(colour, variant));
            for (const bool stunned : {false, true})
                if (frame == still::end(colour, variant, stunned)) cell.add(drawEnd(colour, variant, stunned));
        }
    }
    return cell;
}

Recipe recipeOf(C::Gfx kind, int scale, int floor) {
    const auto borders = [scale](BorderTone tone) {
        // The corners follow the 16 pieces, so frame 17 is the inner corner of side 1.
        return drawn(firstInnerCorner + 4, cellSize, scale, [tone](int frame) {
            return frame < firstInnerCorner ? drawBorder(C::CellBorderGfx(frame), tone)
                                            : drawInnerCorner(frame - firstInnerCorner, tone);
        });
    };
    const auto missiles = [scale](EndColour colour) {
        // One frame for each degree, so an angle must be brought into 0 to 359 before it serves as
        // an index.
        return drawn(360, missileSize, scale, [colour](int degrees) { return drawMissile(colour, degrees); });
    };
    switch (kind) {
    case C::GFX_STILL:
        return drawn(still::frameCount, cellSize, scale, [floor](int frame) { return drawStillFrame(floor, frame); });
    case C::GFX_TARGET:
        return drawn(4, flagSize, scale, [](int frame) {
            return drawFlag(frame % 2 == 0 ? Axis::UpDown : Axis::Across,
                            frame >= 2 ? EndColour::Yellow : EndColour::Red);
        });
    case C::GFX_NUMBERS: return drawn(glyphFrames, glyphSize, scale, drawGlyph);
    case C::GFX_DIRTOGGLER:
        return drawn(2, directionButtonSize, scale,
                     [](int frame) { return drawDirectionButton(frame == 0 ? Axis::UpDown : Axis::Across); });
    case C::GFX_CELL_BORDERS: return borders(BorderTone::Dark);
    case C::GFX_CELL_BORDERS_LIGHT: return borders(BorderTone::Light);
    case C::GFX_MISSILE_RED: return missiles(EndColour::Red);
    case C::GFX_MISSILE_BLUE: return missiles(EndColour::Blue);
    case C::GFX_MISSILE_YELLOW: return missiles(EndColour::Yellow);
    case C::GFX_MISSILE_GREEN: return missiles(EndColour::Green);
    default:
        // Kinds not named above are taken for atoms. One painter is made here and serves all
        // frames; frame 30 asks it for 0.25 of the turn, and the 1.0 keeps that from being an
        // integer division.
        return {atomFrames,
                [painter = AtomPainter(kind, scale)](int frame) { return painter.paint(1.0 * frame / atomFrames); }};
    }
}

}

Sheet::Sheet(C::Gfx kind, int renderScale, int floor) : renderScale_(renderScale), floor_(floor) {
    Recipe recipe = recipeOf(kind, renderScale, floor);
    paint_ = std::move(recipe.paint);
    frames_.resize(recipe.frames);
    inks_.resize(recipe.frames);
}

platform::SharedBitmap Sheet::frame(int index) {
    auto& kept = frames_.at(index);
    if (kept) return kept;
    const auto bitmap = std::make_shared<Bitmap>(paint_(index));
    // Tested before the frame is added, so the total may pass the limit by part of one frame. At
    // scale 4 a missile frame has 25,600 pixels, and 235 of the 360 are kept.
    if (keptPixels_ < mostKeptPixels) {
        keptPixels_ += bitmap->rect().area();
        kept = bitmap;
    }
    // Beyond the budget the caller holds the only share, and the next request paints the frame
    // afresh.
    return bitmap;
}

void Sheet::drawAllFrames() {
    for (int index = 0; index < frameCount(); ++index) frame(index);
}

std::pair<int, int> Sheet::inkOf(int index) {
    auto& known = inks_.at(index);
    if (known) return *known;
    const platform::SharedBitmap bitmap = frame(index);
    // These starting values cross over, so a frame without ink ends with first not below end and
    // is stored as an empty range. Ink in columns 3 to 7 gives 3 and 8.
    int first = bitmap->width(), end = 0;
    for (int y = 0; y < bitmap->height(); ++y) {
        const std::uint32_t* row = bitmap->row(y);
        for (int x = 0; x < bitmap->width(); ++x) {
            if (row[x] == 0) continue;
            first = std::min(first, x);
            end = std::max(end, x + 1);
        }
    }
    known = first < end ? std::pair{first, end} : std::pair{0, 0};
    return *known;
}

void Sheet::setFloor(int floor) {
    if (floor == floor_) return;
    floor_ = floor;
    // Takes the still recipe whatever the sheet's kind, so this may be called on a still sheet
    // only.
    paint_ = recipeOf(C::GFX_STILL, renderScale_, floor).paint;
    // The ink was measured on the old floor's pictures.
    std::ranges::fill(inks_, std::nullopt);
    // Copies into the existing bitmaps rather than replacing them, because others may hold shares
    // in them. Frames not kept get the new look when they are next asked for.
    for (int index = 0; index < frameCount(); ++index)
        if (frames_[index]) frames_[index]->copy(paint_(index), 0, 0);
}

}
