#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/paint/Raster.h"

namespace platform {

/// Pieces of pictures as upright resampling made them, kept for every node that shows the same pixels at the same
/// scale and phase: all the atoms of a kind share their frames. A kept piece is the very one that resampling would
/// make again. The least recently used go first when the pieces would take more memory than the budget.
class ResampledFrames {
public:
    /// All that upright resampling makes a piece from: the source's pixels, by their revision, both axes' scale, and
    /// where the piece lies.
    struct Key {
        std::uint64_t revision;
        int sourceWidth, sourceHeight, width, height;
        double scaleX, scaleY, offsetX, offsetY;
        bool operator==(const Key&) const = default;
    };

    explicit ResampledFrames(std::size_t budgetBytes = 32 << 20) : budget_(budgetBytes) {}

    std::shared_ptr<Raster::Pixels> find(const Key& key);
    /// Unless the piece alone would take a good share of the budget.
    void keep(const Key& key, std::shared_ptr<Raster::Pixels> piece);

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return count_; }

private:
    struct Kept {
        Key key;
        std::shared_ptr<Raster::Pixels> piece;
    };
    /// A place in the table: the low half of the key's hash, which says where its search starts, and the number of
    /// its piece in `kept_` plus one; nought where the place is free.
    struct Place {
        std::uint32_t hash, kept;
    };
    struct Use {
        std::uint32_t kept;
        std::uint64_t at;
    };

    /// The table's place of the key, or of the free place where the search for it ended.
    std::size_t placeOf(const Key& key, std::uint32_t hash) const;
    void use(std::uint32_t kept);
    void forget(std::size_t place);
    void grow();

    std::size_t budget_, bytes_ = 0, count_ = 0;
    /// Open addressing over a power of two of places, at most half of them taken: a search seldom leaves the first
    /// place it looks at, and touches nothing of the pieces that it passes.
    std::vector<Place> places_;
    std::vector<Kept> kept_;
    /// When each kept piece was last used, apart from the pieces so that passing over old uses stays in the cache;
    /// nought for a number that is not in use.
    std::vector<std::uint64_t> lastUses_;
    std::vector<std::uint32_t> unused_;
    /// Every use in order, the oldest first; one that a later use of the same piece has outdated is passed over.
    std::deque<Use> uses_;
    std::uint64_t clock_ = 0;
};

}
