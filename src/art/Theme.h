#pragma once

#include <cstdint>

/// The game's one look: a bright, crisp laboratory containment chamber.
namespace art {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

namespace colour {

inline constexpr Rgb white = 0xffffff;
inline constexpr Rgb black = 0x000000;

// Surfaces, from the lightest to the darkest.
inline constexpr Rgb card = 0xffffff;
inline constexpr Rgb panel = 0xf2f6fa;
inline constexpr Rgb well = 0xe4ebf3;
inline constexpr Rgb hairline = 0xd3dde9;
inline constexpr Rgb outline = 0xa9b9cd;
inline constexpr Rgb navyLight = 0x27477a;
inline constexpr Rgb navy = 0x142a4f;
inline constexpr Rgb navyDeep = 0x0a162e;

// Lettering on light surfaces, and on navy.
inline constexpr Rgb ink = 0x14233f;
inline constexpr Rgb inkSoft = 0x4f6180;
inline constexpr Rgb inkFaint = 0x8b9ab1;
inline constexpr Rgb onNavy = 0xf2f8ff;
inline constexpr Rgb onNavySoft = 0x93aacd;

// Teal is what the player is invited to do, or has switched on.
inline constexpr Rgb accentPale = 0xdcf5f3;
inline constexpr Rgb accentBright = 0x35dcd0;
inline constexpr Rgb accent = 0x0aa5a2;
inline constexpr Rgb accentDeep = 0x06767d;

// Amber is for hints and hazards.
inline constexpr Rgb amberPale = 0xfff3d3;
inline constexpr Rgb amber = 0xffb81f;
inline constexpr Rgb amberDeep = 0xb97400;

inline constexpr Rgb success = 0x17a34a;
inline constexpr Rgb danger = 0xe0333f;

}

/// The colours that mark words within a text.
namespace mark {

inline constexpr Rgb red = 0xff0000;
inline constexpr Rgb blue = 0x0000ff;
inline constexpr Rgb purple = 0xaa00bb;
inline constexpr Rgb paleGrey = 0xaaaaaa;
inline constexpr Rgb grey = 0x888888;
inline constexpr Rgb midGrey = 0x777777;
inline constexpr Rgb darkGrey = 0x444444;
inline constexpr Rgb completed = 0x009900;
inline constexpr Rgb unfinished = 0x887733;
/// The grades of the missions, from Bronze to Zorv.
inline constexpr Rgb grades[] = {0xa54901, 0x899fa3, 0xffc000, 0xcc00ff};

}

/// The scale of type, in game pixels.
namespace type {

inline constexpr const char* family = "Inter";

inline constexpr double small = 12;
inline constexpr double reading = 13;
inline constexpr double body = 14;
inline constexpr double large = 16;
inline constexpr double heading = 20;
inline constexpr double title = 26;
inline constexpr double display = 40;

}

/// The grid that controls stand on, in game pixels.
namespace grid {

/// Between a screen's edge and what it holds.
inline constexpr double margin = 12;
/// Between neighbouring controls.
inline constexpr double gap = 8;

inline constexpr double button = 44;

inline constexpr double smallRadius = 4;
inline constexpr double radius = 7;

}

}
