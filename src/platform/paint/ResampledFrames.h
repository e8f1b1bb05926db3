#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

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
    std::size_t count() const { return order_.size(); }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    using Order = std::list<std::pair<Key, std::shared_ptr<Raster::Pixels>>>;

    std::size_t budget_, bytes_ = 0;
    /// The most recently used first.
    Order order_;
    std::unordered_map<Key, Order::iterator, Hash> where_;
};

}
