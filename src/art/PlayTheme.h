#pragma once

#include "art/Theme.h"
#include "platform/Colour.h"
#include "shared/EndColour.h"

/// The colours of the things in the chamber.
namespace art::play {

/// One colour in the light, as it is, and in the shade.
struct Tones {
    platform::Colour light, base, dark;

    constexpr Tones(Rgb lightTone, Rgb baseTone, Rgb darkTone)
        : light(platform::rgb(lightTone)), base(platform::rgb(baseTone)), dark(platform::rgb(darkTone)) {}
};

inline constexpr platform::Colour white = platform::rgb(colour::white);
/// Everything that moves is outlined in it, so that it stands out on any floor.
inline constexpr platform::Colour ink = platform::rgb(colour::navyDeep);
inline constexpr platform::Colour navy = platform::rgb(colour::navy);
inline constexpr platform::Colour glow = platform::rgb(colour::accentBright);
inline constexpr platform::Colour hazard = platform::rgb(colour::amber);
inline constexpr platform::Colour cover = platform::rgb(0x222222);

inline constexpr Tones red{0xff8f8a, 0xee2b3b, 0x94101f};
inline constexpr Tones blue{0x8cc0ff, 0x1f6bf2, 0x0f3596};
inline constexpr Tones yellow{0xfff09a, 0xffc60f, 0xa86c00};
inline constexpr Tones green{0x93eeb0, 0x14ad55, 0x075f30};
inline constexpr PerEnd<Tones> ends{{red, blue, yellow, green}};

inline constexpr Tones steel{0xf4f8fc, 0xa9b9cd, 0x4f6180};
inline constexpr Tones armour{0x5d7397, 0x263a5e, 0x0d1a33};
inline constexpr Tones fire{0xfff7c2, 0xffa51f, 0xe0401a};
inline constexpr Tones soot{0x8b8f9c, 0x4a4c58, 0x22232c};

struct Border {
    platform::Colour rim, sheen;
};

inline constexpr Border darkBorder{ink, white};
inline constexpr Border lightBorder{glow.mixed(navy, 0.2), glow};

/// An atom's body and its markings.
struct Livery {
    platform::Colour body, marks;
};

// No two kinds share a lightness and a hue, so that they stay apart for every kind of colour vision, and even
// the darkest stands clear of black wall.
inline constexpr Livery plainAtom{platform::rgb(0xf20a14), platform::rgb(0xe4e2dc)};
inline constexpr Livery blueWhiteAtom{platform::rgb(0x1238f5), platform::rgb(0xe2e2e2)};
inline constexpr Livery medkitAtom{platform::rgb(0xe6e2ea), platform::rgb(0x0e6a2a)};
inline constexpr Livery bonusAtom{platform::rgb(0xffc700), platform::rgb(0x8b4500)};
inline constexpr Livery freezeAtom{platform::rgb(0x93ddff), platform::rgb(0x0a32f5)};
inline constexpr Livery generalAtom{platform::rgb(0x5d7b2b), platform::rgb(0xe7c73e)};
inline constexpr Livery missileAtom{platform::rgb(0x2e3543), platform::rgb(0xe89e33)};
inline constexpr Livery dashAtom{platform::rgb(0x7f3ada), platform::rgb(0xf7ee6a)};
inline constexpr Livery adrenalineAtom{platform::rgb(0xeb6891), platform::rgb(0x452130)};

/// A floor is kept low in contrast, so that it never competes with what moves on it.
struct Floor {
    Tones tile;
    platform::Colour joint;
};

/// Each floor has a hue and a lightness of its own, so that a glance tells them apart to any eye: the grey sea of
/// waves and the green of hexagons are deeper than the light ones, all stay clear of the atoms, and the dark one still
/// stands clear of black wall under lava. Four bits to a channel on the retro floor.
inline constexpr Floor retroFloor{{0xddeeff, 0xccddff, 0xaabbee}, platform::rgb(0x99aadd)};
inline constexpr Floor cleanFloor{{0xffffff, 0xf3f4f6, 0xe2e4e8}, platform::rgb(0xc6cad2)};
inline constexpr Floor zigzagFloor{{0xfbf1e2, 0xefdcc0, 0xdcc3a0}, platform::rgb(0xc8b08c)};
inline constexpr Floor darkFloor{{0x9890b9, 0x8179a2, 0x716992}, platform::rgb(0x5f557d)};
inline constexpr Floor diamondFloor{{0xeceeee, 0xdfd3e2, 0xcbbad0}, platform::rgb(0xb9a6c0)};
inline constexpr Floor waveFloor{{0xbeccd9, 0x9dbdcc, 0x7fabbe}, platform::rgb(0x6498ae)};
inline constexpr Floor hexagonFloor{{0xb4e7bf, 0x9bdba0, 0x80ca82}, platform::rgb(0x63b66b)};

}
