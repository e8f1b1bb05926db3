#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Red, green, blue and opacity, not premultiplied. The default is fully transparent.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Colour&) const = default;
    constexpr Colour withAlpha(double opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(!(opacity > 0) ? 0 : opacity > 1 ? 255 : opacity * 255 + 0.5)};
    }
    /// Share 0 gives this colour and 1 the other.
    constexpr Colour mixed(Colour other, double share) const {
        const double t = !(share > 0) ? 0 : share > 1 ? 1 : share;
        const auto mix = [t](int from, int to) { return static_cast<std::uint8_t>(from + (to - from) * t + 0.5); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    /// From exactly six hexadecimal digits.
    static std::optional<Colour> fromHex(std::string_view digits);
    /// Six lower-case hexadecimal digits.
    std::string hex() const;
};

constexpr Colour argb(std::uint32_t value) {
    using Byte = std::uint8_t;
    return {Byte(value >> 16), Byte(value >> 8), Byte(value), Byte(value >> 24)};
}

constexpr Colour rgb(std::uint32_t value, double opacity = 1) {
    return argb(value).withAlpha(opacity);
}

}
