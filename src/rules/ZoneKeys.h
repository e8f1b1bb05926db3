#pragma once

#include <array>
#include <string_view>

/// A zone is named by its colour. Only the first digit of each channel shows, so the second tells alike zones apart.
namespace C {

inline constexpr std::string_view ZONE_BLUE = "0000ff";
inline constexpr std::string_view ZONE_RED = "ff0000";
inline constexpr std::string_view ZONE_GREEN = "00cc00";
inline constexpr std::string_view ZONE_PURPLE = "aa00ff";
inline constexpr std::string_view ZONE_PAINT = "ffff00";
inline constexpr std::array<std::string_view, 4> ZONES_CORNER{"f10000", "f20000", "f30000", "f40000"};
inline constexpr std::array<std::string_view, 4> ZONES_YELLOW{"ffff01", "ffff02", "ffff03", "ffff04"};

inline constexpr std::string_view ZONE_LAVA_STILL = "ff8800";
inline constexpr std::string_view ZONE_LAVA_EAST = "ff8801";
inline constexpr std::string_view ZONE_LAVA_SOUTH = "ff8802";

struct LavaKind {
    std::string_view mod;
    /// Its character in a lava string, which has one character for each cell and a blank where there is no lava.
    char letter;
    std::string_view zone;
};

inline constexpr LavaKind LAVA_KINDS[] = {
    {"LAV", 'S', ZONE_LAVA_STILL},
    {"HML", '>', ZONE_LAVA_EAST},
    {"VML", 'v', ZONE_LAVA_SOUTH},
};

}
