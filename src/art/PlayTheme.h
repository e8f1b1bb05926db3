#pragma once

#include "art/Theme.h"
#include "platform/Colour.h"
#include "rules/EndColour.h"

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
    platform::Colour rim, bracket, sheen;
};

inline constexpr Border darkBorder{ink, armour.base, white};
inline constexpr Border lightBorder{glow.mixed(navy, 0.2), glow.mixed(white, 0.3), glow};

/// An atom's body and its markings.
struct Livery {
    platform::Colour body, marks;
};

inline constexpr Livery plainAtom{red.base, white};
inline constexpr Livery blueWhiteAtom{blue.base, white};
inline constexpr Livery medkitAtom{white, platform::rgb(0x0b9c4a)};
inline constexpr Livery bonusAtom{platform::rgb(0xffc01a), platform::rgb(0x8a4500)};
inline constexpr Livery freezeAtom{platform::rgb(0x8fe6ff), platform::rgb(0x0b55a8)};
inline constexpr Livery generalAtom{platform::rgb(0x5f7d2e), platform::rgb(0xffe07a)};
inline constexpr Livery missileAtom{platform::rgb(0x353a47), platform::rgb(0xffa82e)};
inline constexpr Livery dashAtom{platform::rgb(0x8a35e8), platform::rgb(0xfff37a)};
inline constexpr Livery adrenalineAtom{platform::rgb(0xff4fb0), platform::rgb(0x2b0a33)};

/// A floor is kept low in contrast, so that it never competes with what moves on it.
struct Floor {
    Tones tile;
    platform::Colour joint;
};

/// Four bits to a channel.
inline constexpr Floor retroFloor{{0xeeffff, 0xddeeff, 0xccddee}, platform::rgb(0xaabbdd)};
inline constexpr Floor cleanFloor{{0xffffff, 0xeef2f7, 0xdde4ed}, platform::rgb(0xbcc8d8)};
inline constexpr Floor zigzagFloor{{0xfaf9f6, 0xedebe5, 0xdedbd2}, platform::rgb(0xc2beb2)};
inline constexpr Floor darkFloor{{0x445673, 0x364560, 0x2e3b54}, platform::rgb(0x222c41)};
inline constexpr Floor diamondFloor{{0xf7f9ff, 0xe3e9f8, 0xd0d9f0}, platform::rgb(0xb4c0df)};
inline constexpr Floor waveFloor{{0xeffcfd, 0xd5f0f4, 0xbfe4ed}, platform::rgb(0x9ccbd9)};
inline constexpr Floor hexagonFloor{{0xf0faf4, 0xe0f1e8, 0xc9e3d6}, platform::rgb(0xa5c8b8)};

}
