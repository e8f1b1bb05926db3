/*
 * Keeps pieces by key: the hash leads to a place in the table, which numbers a slot shared by
 * `kept_` and `lastUses_`. Finding and keeping both stamp the slot from a rising clock and queue
 * that use, so the queue's front leads to the piece to drop once the bytes pass the budget. Slots
 * of dropped pieces are filled again before new ones are added.
 */
#include "platform/paint/ResampledFrames.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// Pixels only, without rows or plans. A kept piece must not change size, since the same sum is
// taken off when it goes.
std::size_t bytesOf(const Raster::Pixels& piece) {
    return std::size_t(piece.bitmap.rect().area()) * sizeof(std::uint32_t);
}

std::uint32_t hashOf(const ResampledFrames::Key& key) {
    std::uint64_t hash = key.revision;
    const auto mix = [&hash](std::uint64_t value) { hash = std::rotl((hash ^ value) * 0x9e3779b97f4a7c15, 29); };
    mix(std::uint64_t(std::uint32_t(key.sourceWidth)) << 32 | std::uint32_t(key.sourceHeight));
    mix(std::uint64_t(std::uint32_t(key.width)) << 32 | std::uint32_t(key.height));
    // Keys are equal by value, so nought hashes as one: -0 + 0 is +0. A sprite a hair left of a whole pixel is
    // placed at -0, and would otherwise keep a second piece, the same as the first.
    for (const double value : {key.scaleX, key.scaleY, key.offsetX, key.offsetY})
        mix(std::bit_cast<std::uint64_t>(value + 0.0));
    return std::uint32_t(hash);
}

}

std::size_t ResampledFrames::placeOf(const Key& key, std::uint32_t hash) const {
    // Works as a remainder only for a power of two: of 64 places, hash 130 starts at 2. The search
    // ends because some place is always free.
    const std::size_t mask = places_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Place& place = places_[at];
        if (!place.kept || (place.hash == hash && kept_[place.kept - 1].key == key)) return at;
    }
}

std::shared_ptr<Raster::Pixels> ResampledFrames::find(const Key& key) {
    if (places_.empty()) return nullptr;
    const Place& place = places_[placeOf(key, hashOf(key))];
    if (!place.kept) return nullptr;
    use(place.kept - 1);
    return kept_[place.kept - 1].piece;
}

void ResampledFrames::keep(const Key& key, std::shared_ptr<Raster::Pixels> piece) {
    if (bytesOf(*piece) > budget_ / 16) return;
    // Must come before the place is sought, as growing moves places. The 33rd piece takes 64
    // places to 128.
    if ((count_ + 1) * 2 > places_.size()) grow();
    const std::uint32_t hash = hashOf(key);
    Place& place = places_[placeOf(key, hash)];
    if (place.kept) return;
    bytes_ += bytesOf(*piece);
    ++count_;
    std::uint32_t kept = std::uint32_t(kept_.size());
    if (unused_.empty()) {
        kept_.push_back({key, std::move(piece)});
        lastUses_.push_back(0);
    } else {
        kept = unused_.back();
        unused_.pop_back();
        kept_[kept] = {key, std::move(piece)};
    }
    place = {hash, kept + 1};
    use(kept);
    while (bytes_ > budget_) {
        const Use oldest = uses_.front();
        uses_.pop_front();
        // With A used at 1 and 3 and B at 2, A's first use is skipped and B goes.
        if (lastUses_[oldest.kept] == oldest.at) {
            const Key& gone = kept_[oldest.kept].key;
            forget(placeOf(gone, hashOf(gone)));
        }
    }
}

void ResampledFrames::use(std::uint32_t kept) {
    lastUses_[kept] = ++clock_;
    uses_.push_back({kept, clock_});
    // Leaves at most one use a piece, so the sweep is seldom repeated.
    if (uses_.size() > 2 * count_ + 64)
        std::erase_if(uses_, [this](const Use& use) { return lastUses_[use.kept] != use.at; });
}

void ResampledFrames::forget(std::size_t at) {
    const std::uint32_t kept = places_[at].kept - 1;
    bytes_ -= bytesOf(*kept_[kept].piece);
    --count_;
    kept_[kept].piece.reset();
    // The clock starts at 1, so no queued use matches this, nor a later piece in the same slot.
    lastUses_[kept] = 0;
    unused_.push_back(kept);
    // The places after it up to a free one are moved up where their search would pass the hole, so that no search
    // stops short of them.
    const std::size_t mask = places_.size() - 1;
    std::size_t hole = at;
    for (std::size_t next = (at + 1) & mask; places_[next].kept; next = (next + 1) & mask) {
        const std::size_t home = places_[next].hash & mask;
        // With the hole at 5, an entry at 6 whose home is 6 stays, while one at 7 whose home is 5
        // moves.
        if (((next - home) & mask) >= ((next - hole) & mask)) places_[hole] = places_[next], hole = next;
    }
    places_[hole] = {};
}

// The stored hashes suffice to place everything again; slots keep their numbers.
void ResampledFrames::grow() {
    std::vector<Place> old(std::max<std::size_t>(64, places_.size() * 2));
    old.swap(places_);
    const std::size_t mask = places_.size() - 1;
    for (const Place& place : old) {
        if (!place.kept) continue;
        std::size_t at = place.hash & mask;
        while (places_[at].kept) at = (at + 1) & mask;
        places_[at] = place;
    }
}

}
