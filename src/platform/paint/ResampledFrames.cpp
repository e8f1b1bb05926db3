#include "platform/paint/ResampledFrames.h"

#include <bit>

namespace platform {
namespace {

std::size_t bytesOf(const Raster::Pixels& piece) {
    return std::size_t(piece.bitmap.rect().area()) * sizeof(std::uint32_t);
}

}

std::size_t ResampledFrames::Hash::operator()(const Key& key) const {
    std::uint64_t hash = key.revision;
    const auto mix = [&hash](std::uint64_t value) { hash = std::rotl((hash ^ value) * 0x9e3779b97f4a7c15, 29); };
    mix(std::uint64_t(std::uint32_t(key.sourceWidth)) << 32 | std::uint32_t(key.sourceHeight));
    mix(std::uint64_t(std::uint32_t(key.width)) << 32 | std::uint32_t(key.height));
    for (const double value : {key.scaleX, key.scaleY, key.offsetX, key.offsetY})
        mix(std::bit_cast<std::uint64_t>(value));
    return hash;
}

std::shared_ptr<Raster::Pixels> ResampledFrames::find(const Key& key) {
    const auto known = where_.find(key);
    if (known == where_.end()) return nullptr;
    order_.splice(order_.begin(), order_, known->second);
    return known->second->second;
}

void ResampledFrames::keep(const Key& key, std::shared_ptr<Raster::Pixels> piece) {
    if (bytesOf(*piece) > budget_ / 16 || where_.contains(key)) return;
    bytes_ += bytesOf(*piece);
    order_.emplace_front(key, std::move(piece));
    where_[key] = order_.begin();
    while (bytes_ > budget_) {
        bytes_ -= bytesOf(*order_.back().second);
        where_.erase(order_.back().first);
        order_.pop_back();
    }
}

}
