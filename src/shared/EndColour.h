#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "shared/Constants.h"

/// The four wallbuilder ends. Yellow and green are the second pair, in play only under 2WA.
enum class EndColour { Red, Blue, Yellow, Green };

/// In the order in which the ends are always handled.
inline constexpr std::array allEndColours{EndColour::Red, EndColour::Blue, EndColour::Yellow, EndColour::Green};

/// One value for each end.
template <class T>
struct PerEnd {
    std::array<T, allEndColours.size()> values{};

    constexpr T& operator[](EndColour colour) { return values[static_cast<std::size_t>(colour)]; }
    constexpr const T& operator[](EndColour colour) const { return values[static_cast<std::size_t>(colour)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    constexpr void fill(const T& value) { values.fill(value); }
    bool operator==(const PerEnd&) const = default;
};

/// What a cell holds while the end itself stands in it.
constexpr C::Content endContent(EndColour colour) {
    return PerEnd<C::Content>{{C::CONTENT_RED_WALLBUILDER, C::CONTENT_BLUE_WALLBUILDER, C::CONTENT_YELLOW_WALLBUILDER,
                               C::CONTENT_GREEN_WALLBUILDER}}[colour];
}

/// What the end leaves behind it: its pending wall.
constexpr C::Content wallContent(EndColour colour) {
    return PerEnd<C::Content>{
        {C::CONTENT_RED_WALL, C::CONTENT_BLUE_WALL, C::CONTENT_YELLOW_WALL, C::CONTENT_GREEN_WALL}}[colour];
}

/// None unless the content is an end.
constexpr std::optional<EndColour> colourOfEnd(C::Content content) {
    switch (content) {
    case C::CONTENT_RED_WALLBUILDER: return EndColour::Red;
    case C::CONTENT_BLUE_WALLBUILDER: return EndColour::Blue;
    case C::CONTENT_YELLOW_WALLBUILDER: return EndColour::Yellow;
    case C::CONTENT_GREEN_WALLBUILDER: return EndColour::Green;
    default: return std::nullopt;
    }
}

/// None unless the content is a pending wall.
constexpr std::optional<EndColour> colourOfWall(C::Content content) {
    switch (content) {
    case C::CONTENT_RED_WALL: return EndColour::Red;
    case C::CONTENT_BLUE_WALL: return EndColour::Blue;
    case C::CONTENT_YELLOW_WALL: return EndColour::Yellow;
    case C::CONTENT_GREEN_WALL: return EndColour::Green;
    default: return std::nullopt;
    }
}

/// The other end of the same pair.
constexpr EndColour partnerOf(EndColour colour) {
    return PerEnd<EndColour>{{EndColour::Blue, EndColour::Red, EndColour::Green, EndColour::Yellow}}[colour];
}
