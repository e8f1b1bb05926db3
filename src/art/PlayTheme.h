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

// No two kinds share a lightness and a hue, so that they stay apart from each other and from every floor for every
// kind of colour vision, and even the darkest stands clear of black wall.
inline constexpr Livery plainAtom{platform::rgb(0xf20a14), platform::rgb(0xe4e2dc)};
inline constexpr Livery blueWhiteAtom{platform::rgb(0x1238f5), platform::rgb(0xe2e2e2)};
inline constexpr Livery medkitAtom{platform::rgb(0xd9f0ff), platform::rgb(0x3b5d39)};
inline constexpr Livery bonusAtom{platform::rgb(0xf9d74e), platform::rgb(0x7a3b26)};
inline constexpr Livery freezeAtom{platform::rgb(0x79d5ff), platform::rgb(0x8c36d0)};
inline constexpr Livery generalAtom{platform::rgb(0x75882e), platform::rgb(0xf5d55b)};
inline constexpr Livery missileAtom{platform::rgb(0x343246), platform::rgb(0xad954c)};
inline constexpr Livery dashAtom{platform::rgb(0x391686), platform::rgb(0xe07225)};
inline constexpr Livery adrenalineAtom{platform::rgb(0xc45696), platform::rgb(0x721321)};

/// A floor is kept low in contrast, so that it never competes with what moves on it.
struct Floor {
    Tones tile;
    platform::Colour joint;
};

/// Each floor has a hue and a lightness of its own, so that a glance tells them apart to any eye: the dark slate, the
/// grey sea of waves and the olive of hexagons stand on a mid-tone base, the rest are light, and each keeps clear of
/// the atoms and of black wall under lava. Four bits to a channel on the retro floor.
inline constexpr Floor retroFloor{{0xbbeeff, 0xaaddff, 0x88bbee}, platform::rgb(0x77aadd)};
inline constexpr Floor cleanFloor{{0xeef7f7, 0xebf6f6, 0xe8f3f6}, platform::rgb(0xe1eff5)};
inline constexpr Floor zigzagFloor{{0xf7f9de, 0xf0e7bf, 0xe3d2a4}, platform::rgb(0xd2c393)};
inline constexpr Floor darkFloor{{0x6e9abc, 0x5683a5, 0x457397}, platform::rgb(0x336081)};
inline constexpr Floor diamondFloor{{0xcbdec3, 0xc8c8bb, 0xb9b4af}, platform::rgb(0xaba4a3)};
inline constexpr Floor waveFloor{{0xb3a7ba, 0x9499ad, 0x78889f}, platform::rgb(0x5f7690)};
inline constexpr Floor hexagonFloor{{0x8d8b7e, 0x788163, 0x607246}, platform::rgb(0x486133)};

}
