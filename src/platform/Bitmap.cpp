/*
 * Keeps premultiplied pixels beside a grid of 16-pixel blocks, each of which holds the revision of
 * its last change and whether it is known to be clear. Writers announce their area through
 * `edit()`, which stamps its blocks with a fresh number from a counter shared by all threads;
 * `takeChanges()` stamps them itself. Clearing and blending then skip clear blocks, and
 * `changesSince()` needs no look at the pixels. A transparent block may be marked as filled, but
 * one that holds something must not be marked clear.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/Numbers.h"
#include "platform/paint/Pixels.h"

namespace platform {
namespace {

using namespace pixels;

/// Pictures are also decoded in the background.
std::atomic<std::uint64_t> lastRevision = 0;
thread_local std::uint64_t revisionsTakenHere = 0;

// The first number handed out is 1, so `changesSince(0)` covers every block. The increment is
// atomic, so no two threads get the same number.
std::uint64_t nextRevision() {
    ++revisionsTakenHere;
    return ++lastRevision;
}

bool painting = true;

void freePixels(Pixel* pixels) {
    delete[] pixels;
}

void leavePixels(Pixel*) {}

bool holdsNothing(const Bitmap& bitmap, const PixelRect& area) {
    Pixel any = 0;
    for (int y = area.y; y < area.bottom() && !any; ++y) {
        for (int x = area.x; x < area.right(); ++x) any |= bitmap.row(y)[x];
    }
    return !any;
}

/// Calls `combine(targetRow, sourceRow, length)` for the rows of the area that lie within both bitmaps.
template <typename Combine>
void transfer(Bitmap& target, const Bitmap& source, const PixelRect& area, int x, int y, Combine combine) {
    if (!painting) return;
    // A copy is read instead, since rows already written could otherwise be read again as source,
    // and `memcpy` needs ranges that do not overlap.
    if (&target == &source) return transfer(target, Bitmap(source), area, x, y, combine);
    const int dx = x - area.x, dy = y - area.y;
    // Ten columns from 0 laid at x = -3 would span -3 to 6. Columns 0 to 6 remain, and are read
    // from source column 3 on.
    const PixelRect to = area.intersected(source.rect()).moved(dx, dy).intersected(target.rect());
    if (to.isEmpty()) return;
    // Row to row by strides worked out once: the combining may write anywhere, as far as the compiler knows, so
    // each row's place would otherwise be worked out again from both bitmaps.
    const std::size_t stride = std::size_t(target.width()), sourceStride = std::size_t(source.width());
    Pixel* line = target.edit(to) + std::size_t(to.y) * stride + to.x;
    const Pixel* from = source.row(to.y - dy) + (to.x - dx);
    for (int row = 0; row < to.height; ++row, line += stride, from += sourceStride) combine(line, from, to.width);
}

}

Bitmap::Bitmap(int width, int height, Colour colour)
    : Bitmap(new std::uint32_t[std::size_t(std::max(width, 0)) * std::max(height, 0)], freePixels, width, height) {
    if (!painting) return;
    std::fill_n(pixels_.get(), pixelCount(), Pixel{});
    if (colour.a) fill(colour);
}

// Every block starts as clear whatever the memory holds, so a caller must zero the pixels or call
// `edit()` at once. Columns round up: a width of 40 gives 55 / 16 = 3.
Bitmap::Bitmap(std::uint32_t* pixels, Owner owner, int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      blockColumns_((width_ + blockSize - 1) / blockSize),
      revision_(nextRevision()),
      pixels_(pixels, owner),
      blocks_(std::size_t(blockColumns_) * ((height_ + blockSize - 1) / blockSize), Block{revision_, true}) {}

Bitmap Bitmap::over(std::uint32_t* pixels, int width, int height) {
    Bitmap bitmap(pixels, leavePixels, width, height);
    // Nothing is known of what they hold, nor will be.
    bitmap.notesChanges_ = false;
    bitmap.blocks_.clear();
    bitmap.edit(bitmap.rect());
    return bitmap;
}

Bitmap Bitmap::unfilled(int width, int height) {
    Bitmap bitmap(new std::uint32_t[std::size_t(std::max(width, 0)) * std::max(height, 0)], freePixels, width, height);
    // Takes away the clear marks, with which blending from this bitmap would skip its pixels and
    // clearing would leave them.
    bitmap.edit(bitmap.rect());
    return bitmap;
}

// The same pixels keep the same revision, so none is taken. The copy frees its own memory even
// where the other's belongs to a window.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      blockColumns_(other.blockColumns_),
      notesChanges_(other.notesChanges_),
      revision_(other.revision_),
      pixels_(new std::uint32_t[pixelCount()], freePixels),
      blocks_(other.blocks_) {
    if (other.pixels_) std::copy_n(other.pixels_.get(), pixelCount(), pixels_.get());
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) *this = Bitmap(other);
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    width_ = other.width_;
    height_ = other.height_;
    blockColumns_ = other.blockColumns_;
    notesChanges_ = other.notesChanges_;
    revision_ = other.revision_;
    // The function that frees the pixels moves along, so a bitmap made by `over()` no longer
    // paints in the outside memory once it is assigned to.
    pixels_ = std::move(other.pixels_);
    blocks_ = std::move(other.blocks_);
    // The revision came along with the pixels, so it is not a new one, but the display may show them.
    nextRevision();
    return *this;
}

std::uint64_t latestBitmapRevision() {
    return lastRevision.load(std::memory_order_relaxed);
}

std::uint64_t bitmapRevisionsOfThisThread() {
    return revisionsTakenHere;
}

void setPaintingPictures(bool on) {
    painting = on;
}

bool paintsPictures() {
    return painting;
}

Bitmap Bitmap::shaded(int width, int height, const std::function<Colour(int, int)>& shader) {
    Bitmap bitmap(width, height);
    if (!painting) return bitmap;
    Pixel* out = bitmap.edit(bitmap.rect());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *out++ = premultiplied(shader(x, y));
    }
    return bitmap;
}

Colour Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const Colour c = argb(row(y)[x]);
    if (c.a == 0) return {};
    // Undoes the premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // An alpha of 0 has left above, as it cannot be divided by.
    const auto straight = [&c](int channel) { return std::uint8_t(std::min(255, (channel * 255 + c.a / 2) / c.a)); };
    return {straight(c.r), straight(c.g), straight(c.b), c.a};
}

// A visible colour is written at once and takes a revision even if clipping leaves nothing.
// Clearing, where changes are noted, takes one only for blocks not marked clear.
void Bitmap::fill(const PixelRect& wanted, Colour colour) {
    if (!painting) return;
    const auto fillRows = [this, value = premultiplied(colour)](const PixelRect& area) {
        Pixel* const pixels = edit(area);
        if (area.isEmpty()) return;
        Pixel* const first = pixels + std::size_t(area.y) * width_ + area.x;
        // One row pixel by pixel, and the others copied from it whole.
        std::fill_n(first, area.width, value);
        for (int y = 1; y < area.height; ++y) std::copy_n(first, area.width, first + std::size_t(y) * width_);
    };
    const PixelRect area = wanted.intersected(rect());
    if (colour.a || !notesChanges_) return fillRows(area);

    const PixelRect blocks = blocksOf(area);
    for (int y = blocks.y; y < blocks.bottom(); ++y) {
        for (int x = blocks.x; x < blocks.right(); ++x) {
            Block& block = blocks_[y * blockColumns_ + x];
            if (block.isClear) continue;
            const PixelRect whole = areaOfBlock(x, y), part = whole.intersected(area);
            fillRows(part);
            // `edit()` has just marked the block as filled. Clearing columns 0 to 19 covers block
            // 0 whole but only 4 columns of block 1, whose other pixels must be searched before it
            // may count as clear.
            block.isClear = part == whole || holdsNothing(*this, whole);
        }
    }
}

void Bitmap::copy(const Bitmap& source, const PixelRect& area, int x, int y) {
    transfer(*this, source, area, x, y, [](Pixel* to, const Pixel* from, int length) {
        std::memcpy(to, from, std::size_t(length) * sizeof(Pixel));
    });
}

void Bitmap::blend(const Bitmap& source, const PixelRect& area, int x, int y, double opacity) {
    const Pixel factor = std::clamp(roundHalfUp(opacity * 255), 0, 255);
    if (factor == 0) return;
    // Blending a transparent pixel changes nothing, and a glyph or a sprite is mostly margin.
    const PixelRect content = source.knownContent(area);
    if (content.isEmpty()) return;
    x += content.x - area.x;
    y += content.y - area.y;
    transfer(*this, source, content, x, y,
             [factor](Pixel* to, const Pixel* from, int length) { blendRow(to, from, length, factor); });
}

void Bitmap::takeChanges(const Bitmap& other) {
    if (!painting) return;
    if (other.width_ != width_ || other.height_ != height_) {
        // No blocks to compare: it takes the other whole, all of it noted as changed.
        *this = other;
        // The assignment brought the other's revision, which may be older than one that a caller
        // of `changesSince()` remembers; a fresh one on every block makes them all count.
        edit(rect());
        return;
    }
    if (!notesChanges_ || !other.notesChanges_) return copy(other, 0, 0);
    const std::uint64_t revision = nextRevision();
    bool changed = false;
    for (int blockRow = 0; blockRow * blockSize < height_; ++blockRow) {
        for (int column = 0; column < blockColumns_; ++column) {
            Block& block = blocks_[blockRow * blockColumns_ + column];
            const Block& theirs = other.blocks_[blockRow * blockColumns_ + column];
            if (block.isClear && theirs.isClear) continue;
            const PixelRect area = areaOfBlock(column, blockRow);
            const std::size_t bytes = std::size_t(area.width) * sizeof(Pixel);
            bool differs = false;
            for (int y = area.y; y < area.bottom() && !differs; ++y)
                differs = std::memcmp(row(y) + area.x, other.row(y) + area.x, bytes) != 0;
            if (!differs) continue;
            for (int y = area.y; y < area.bottom(); ++y)
                std::memcpy(pixels_.get() + std::size_t(y) * width_ + area.x, other.row(y) + area.x, bytes);
            // The pixels were written without `edit()`, which would mark the block as filled and
            // lose the other's clear mark.
            block = {revision, theirs.isClear};
            changed = true;
        }
    }
    if (changed) revision_ = revision;
}

void Bitmap::keepThrough(const Bitmap& mask) {
    if (!painting) return;
    transfer(*this, mask, mask.rect(), 0, 0, [](Pixel* to, const Pixel* from, int length) {
        forEachQuad(length, [=](int i, int count) {
            store(to + i, scaled(load(to + i, count), load(from + i, count) >> 24), count);
        });
    });
    // Beyond its own size the mask keeps nothing. These areas reach past the bitmap and `fill()`
    // clips them: at width 100 and mask width 60, columns 60 to 159 become 60 to 99.
    clear({mask.width_, 0, width_, height_});
    clear({0, mask.height_, width_, height_});
}

// Must name all that is written: pixels changed outside the area, or later through a pointer that
// was kept, go unnoticed. Whole blocks are marked, so columns 10 to 20 mark blocks 0 and 1.
std::uint32_t* Bitmap::edit(const PixelRect& area) {
    revision_ = nextRevision();
    if (!notesChanges_) return pixels_.get();
    const PixelRect blocks = blocksOf(area);
    for (int y = blocks.y; y < blocks.bottom(); ++y) {
        std::fill_n(&blocks_[y * blockColumns_ + blocks.x], blocks.width, Block{revision_, false});
    }
    return pixels_.get();
}

std::vector<PixelRect> Bitmap::changesSince(std::uint64_t revision) const {
    if (!notesChanges_) return revision_ > revision ? std::vector{rect()} : std::vector<PixelRect>{};
    std::vector<PixelRect> changes;
    const PixelRect blocks = blocksOf(rect());
    for (int y = 0; y < blocks.height; ++y) {
        const Block* const line = &blocks_[y * blockColumns_];
        for (int x = 0; x < blocks.width; ++x) {
            const int first = x;
            while (x < blocks.width && line[x].revision > revision) ++x;
            // Neighbours in a row of blocks join into one area, but rows stay apart. Here `x`
            // stands on an unchanged block or at the end, so the loop may step over it.
            if (x > first) changes.push_back(areaOfBlock(first, y).united(areaOfBlock(x - 1, y)));
        }
    }
    return changes;
}

// Goes by the marks alone: a block that holds something only outside the area still makes this
// false.
bool Bitmap::isKnownClear(const PixelRect& area) const {
    if (!notesChanges_) return false;
    const PixelRect blocks = blocksOf(area);
    for (int y = blocks.y; y < blocks.bottom(); ++y) {
        const Block* const first = &blocks_[y * blockColumns_ + blocks.x];
        if (!std::all_of(first, first + blocks.width, [](const Block& block) { return block.isClear; })) return false;
    }
    return true;
}

PixelRect Bitmap::knownContent(const PixelRect& wanted) const {
    const PixelRect area = wanted.intersected(rect()), blocks = blocksOf(area);
    if (!notesChanges_) return area;
    int left = blocks.right(), right = blocks.x, top = blocks.bottom(), bottom = blocks.y;
    for (int y = blocks.y; y < blocks.bottom(); ++y) {
        for (int x = blocks.x; x < blocks.right(); ++x) {
            if (blocks_[y * blockColumns_ + x].isClear) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    const PixelRect known = areaOfBlock(left, top).united(areaOfBlock(right - 1, bottom - 1));
    return known.intersected(area);
}

PixelRect Bitmap::blocksOf(const PixelRect& wanted) const {
    const PixelRect area = wanted.intersected(rect());
    if (area.isEmpty()) return {};
    const int x = area.x / blockSize, y = area.y / blockSize;
    // Counts to the last pixel, not the end: columns 10 to 31 end in block 31 / 16 = 1, which
    // makes two. An empty area has left above, since -1 / 16 is 0 and could count a block.
    return {x, y, (area.right() - 1) / blockSize - x + 1, (area.bottom() - 1) / blockSize - y + 1};
}

// Cut at the edges: at width 40, column 2 covers only 32 to 39, so `fill()` can still find it
// cleared whole.
PixelRect Bitmap::areaOfBlock(int column, int row) const {
    return PixelRect{column * blockSize, row * blockSize, blockSize, blockSize}.intersected(rect());
}

}
