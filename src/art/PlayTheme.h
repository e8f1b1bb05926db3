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
inline constexpr Livery medkitAtom{platform::rgb(0xf1eaff), platform::rgb(0x107634)};
inline constexpr Livery bonusAtom{platform::rgb(0xfece00), platform::rgb(0x8a4800)};
inline constexpr Livery freezeAtom{platform::rgb(0x83e8ff), platform::rgb(0x0735ff)};
inline constexpr Livery generalAtom{platform::rgb(0x305a04), platform::rgb(0xa29e0e)};
inline constexpr Livery missileAtom{platform::rgb(0x253147), platform::rgb(0xc49437)};
inline constexpr Livery dashAtom{platform::rgb(0x411c94), platform::rgb(0xc88635)};
inline constexpr Livery adrenalineAtom{platform::rgb(0xee415e), platform::rgb(0x46111c)};

/// A floor is kept low in contrast, so that it never competes with what moves on it.
struct Floor {
    Tones tile;
    platform::Colour joint;
};

/// Each floor has a hue and a lightness of its own, so that a glance tells them apart to any eye: the dark slate, the
/// dusky stone of diamonds and the grey sea of waves stand on a mid-tone base, the rest are light, and each keeps
/// clear of the atoms and of black wall under lava. Four bits to a channel on the retro floor.
inline constexpr Floor retroFloor{{0xddffff, 0xcceeff, 0xaaccee}, platform::rgb(0x99bbdd)};
inline constexpr Floor cleanFloor{{0xf5fcf6, 0xf0f8f4, 0xeaf2f0}, platform::rgb(0xdee9eb)};
inline constexpr Floor zigzagFloor{{0xf7f7e0, 0xefe5c1, 0xe2d1a6}, platform::rgb(0xd1c295)};
inline constexpr Floor darkFloor{{0x9f96bf, 0x887fa8, 0x786f99}, platform::rgb(0x665b84)};
inline constexpr Floor diamondFloor{{0xa1948c, 0x9c7f85, 0x8d6c79}, platform::rgb(0x805e6e)};
inline constexpr Floor waveFloor{{0xb0a7b6, 0x9299a9, 0x76879b}, platform::rgb(0x5d768c)};
inline constexpr Floor hexagonFloor{{0xb4d1cf, 0x9dc7b2, 0x84b693}, platform::rgb(0x69a37d)};

}
