#pragma once

#include <array>
#include <cstdint>

/// How a colour looks to a player, with full colour vision or with one kind of cone missing.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array visions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};

const char* nameOf(Vision vision);

/// Light as it mixes on the screen: red, green and blue without the display's curve, from 0 to 1.
struct Linear {
    double r = 0, g = 0, b = 0;

    Linear& operator+=(const Linear& other) {
        r += other.r, g += other.g, b += other.b;
        return *this;
    }
    Linear operator/(double count) const { return {r / count, g / count, b / count}; }
};

struct Lab {
    double l = 0, a = 0, b = 0;
};

Linear linearOf(std::uint32_t argb);
/// The colour as a dichromat sees it, at full severity.
Linear seenWith(Vision vision, Linear colour);
Lab labOf(Linear colour);
double luminanceOf(Linear colour);
/// Of the lighter to the darker, from 1 to 21.
double contrastRatio(Linear one, Linear other);
/// The difference that the eye sees, about 1 at the least that can be noticed.
double deltaE2000(const Lab& one, const Lab& other);
