#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace platform {

class Drawing;
class Node;

/// A halo around whatever is opaque.
struct Glow {
    Colour colour;
    /// The size of the blur's box.
    double blur = 4;
    /// Above 1 the halo is denser.
    double strength = 1;

    bool operator==(const Glow&) const = default;
};

/// Pixels with opacity. Every operation clips to the bitmap, and notes what it changed, so that only that is painted
/// again on the screen.
class Bitmap {
public:
    Bitmap(int width, int height, Colour colour = {});
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;
    /// A bitmap whose every pixel is computed from its column and row.
    static Bitmap shaded(int width, int height, const std::function<Colour(int x, int y)>& shader);
    /// Pixels kept by another, such as a window's own image, row after row with no gap: they are taken as they are,
    /// painted in place and never freed. They must outlive the bitmap. A copy has pixels of its own. What the window
    /// shows is sent by the screen's damage, so nothing notes where it changed: any change counts as one of the whole,
    /// and nothing of it is known to be clear.
    static Bitmap over(std::uint32_t* pixels, int width, int height);
    /// Pixels not cleared, for one whose every pixel is set next, as resampling sets them: a tile made afresh at
    /// every frame would otherwise be written twice. They count as changed.
    static Bitmap unfilled(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect rect() const { return {0, 0, width_, height_}; }
    Colour pixel(int x, int y) const;

    /// Replaces the pixels, opacity included.
    void fill(const PixelRect& area, Colour colour);
    void fill(Colour colour) { fill(rect(), colour); }
    /// Costs nothing where the bitmap is clear already.
    void clear(const PixelRect& area) { fill(area, {}); }
    void clear() { clear(rect()); }

    /// Replaces the pixels at (x, y) by an area of another bitmap.
    void copy(const Bitmap& source, const PixelRect& area, int x, int y);
    void copy(const Bitmap& source, int x, int y) { copy(source, source.rect(), x, y); }
    /// Lays an area of another bitmap over the pixels at (x, y). The opacity acts as an even alpha mask.
    void blend(const Bitmap& source, const PixelRect& area, int x, int y, double opacity = 1);
    void blend(const Bitmap& source, int x, int y, double opacity = 1) { blend(source, source.rect(), x, y, opacity); }
    /// Takes the pixels of another of the same size, but notes as changed only the blocks of them that differ: for a
    /// picture drawn afresh at every frame, much of which stays as it was. One of another size is taken whole.
    void takeChanges(const Bitmap& other);
    /// Keeps of each pixel as much as the mask, laid on the top left corner, is opaque there.
    void keepThrough(const Bitmap& mask);

    /// Smoothly, over what is there.
    void draw(const Bitmap& source, const Matrix& matrix);
    void draw(const Drawing& drawing, const Matrix& matrix = {});
    /// The node and all below it, in the node's own coordinates: its position, scale and visibility do not count.
    void draw(const Node& node, const Matrix& matrix = {});

    /// A box blur applied three times; the area's edge pixels are repeated outward.
    void blur(const PixelRect& area, double boxWidth, double boxHeight);
    /// Puts the halo behind what the bitmap holds.
    void glow(const Glow& glow);

    /// As PNG or JPEG, by the name's ending.
    bool save(const std::filesystem::path& file, int quality = 90) const;

    /// Premultiplied 0xAARRGGBB, row after row.
    const std::uint32_t* row(int y) const { return pixels_.get() + std::size_t(y) * width_; }
    /// The first pixel of the bitmap, for writing within the area.
    std::uint32_t* edit(const PixelRect& area);

    /// Rises with every change; no two bitmaps with different pixels share a revision.
    std::uint64_t revision() const { return revision_; }
    /// Areas that cover all that changed after that revision; the whole where changes are not noted.
    std::vector<PixelRect> changesSince(std::uint64_t revision) const;
    /// True only if the area is fully transparent; it may be false for one that is.
    bool isKnownClear(const PixelRect& area) const;
    /// The part of the area outside of which every pixel is known to be transparent.
    PixelRect knownContent(const PixelRect& area) const;

private:
    static constexpr int blockSize = 16;
    struct Block {
        std::uint64_t revision : 63;
        std::uint64_t isClear : 1;
    };

    using Owner = void (*)(std::uint32_t*);
    Bitmap(std::uint32_t* pixels, Owner owner, int width, int height);

    PixelRect blocksOf(const PixelRect& area) const;
    PixelRect areaOfBlock(int column, int row) const;
    std::size_t pixelCount() const { return std::size_t(width_) * height_; }

    int width_, height_, blockColumns_;
    /// Whether `blocks_` note where it changed.
    bool notesChanges_ = true;
    std::uint64_t revision_;
    /// Made without clearing, so that pictures that are never painted never touch their memory.
    std::unique_ptr<std::uint32_t[], Owner> pixels_;
    std::vector<Block> blocks_;
};

using SharedBitmap = std::shared_ptr<const Bitmap>;

/// The revision of the latest change of any bitmap, from whichever thread.
std::uint64_t latestBitmapRevision();
/// How many revisions the calling thread has taken, by changing or making bitmaps.
std::uint64_t bitmapRevisionsOfThisThread();

/// Off, every bitmap keeps its size but its own operations above (filling, copying, blending, drawing, blurring,
/// glowing and shading) leave its pixels as they were, and a new one's pixels are not even cleared. For a program that
/// plays without ever looking at its pictures, such as a fuzz target, whose every input would otherwise pay for them.
/// On unless turned off.
void setPaintingPictures(bool on);
bool paintsPictures();

}
