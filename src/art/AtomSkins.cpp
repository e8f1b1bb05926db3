/*
 * Draws the surface of each kind of atom as a flat map, with longitude from 0 to 360 across and
 * latitude from pole to pole down. drawAtomSkin picks a builder and its colours; the builder
 * covers the map with the body colour, lays marks or a ring of emblems over it, and in some cases
 * paints the poles last. Since the left and right edges meet on the sphere, whatever crosses one
 * edge has to continue at the other.
 */
#include "art/AtomSkins.h"

#include <cmath>
#include <numbers>

#include "art/Emblems.h"
#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

constexpr double equator = 90;

Path band(double top, double bottom) {
    return Path::rect({0, top, 360, bottom - top});
}

Drawing bare(const play::Livery& livery) {
    return Drawing().fill(band(0, 180), livery.body);
}

/// Repeats the emblem around the equator, often enough that one is always in sight.
Drawing& ringOf(Drawing& skin, const Drawing& emblem, double radius, int count = 3) {
    // Places beyond the map catch emblems that reach over an edge. With a count of 3 the centres
    // inside are 60, 180 and 300, and those at -60 and 420 spill in if the emblem is wide enough.
    for (int place = -count; place <= count; ++place)
        skin.add(emblem, Matrix::scaling(radius).then(Matrix::translation(180 + 360.0 * place / count, equator)));
    return skin;
}

// Call it after the marks, which it paints over. A whole row of the map shrinks to a point at a
// pole, so a single colour there hides pinched shapes.
Drawing& withCaps(Drawing& skin, Colour colour, double reach) {
    return skin.fill(band(0, reach), colour).fill(band(180 - reach, 180), colour);
}

/// Blades that twist from pole to pole.
Drawing plain(const play::Livery& livery) {
    std::vector<Point> outline;
    // The blade's middle moves from 46 degrees east at the top through 0 at the equator to 46 west
    // at the bottom.
    const auto twist = [](double latitude) { return 46 * std::cos(latitude * std::numbers::pi / 180); };
    for (int latitude = 0; latitude <= 180; latitude += 5) outline.push_back({twist(latitude) - 18, 1.0 * latitude});
    // Going back up along the other edge closes the outline, which is 36 degrees wide at each
    // latitude.
    for (int latitude = 180; latitude >= 0; latitude -= 5) outline.push_back({twist(latitude) + 18, 1.0 * latitude});
    Drawing skin = bare(livery);
    // A blade reaches 46 + 18 = 64 degrees to either side, so those at 0 and 360 fill both edges
    // and match at the seam; one at -90 or 450 would not touch the map.
    for (int longitude = 0; longitude <= 360; longitude += 90)
        skin.fill(Path::polygon(outline).transformed(Matrix::translation(longitude, 0)), livery.marks);
    return withCaps(skin, livery.body, 22);
}

Drawing blueWhite(const play::Livery& livery) {
    Drawing skin = bare(livery);
    // Spots alternate between 27 degrees above and below the equator. Spots 0 and 8 are both even,
    // so their halves meet at the same height on the seam; an odd last spot would break it.
    for (int spot = 0; spot <= 8; ++spot)
        skin.fill(Path::ellipse({spot * 45 - 23.0, equator + (spot % 2 ? 27 : -27) - 20, 46, 40}), livery.marks);
    return skin;
}

Drawing medkit(const play::Livery& livery) {
    Drawing skin = bare(livery), cross;
    cross.fill(Path::roundedRect({-1, -0.36, 2, 0.72}, 0.1), livery.marks);
    cross.fill(Path::roundedRect({-0.36, -1, 0.72, 2}, 0.1), livery.marks);
    return withCaps(ringOf(skin, cross, 39), livery.marks, 30);
}

Drawing bonus(const play::Livery& livery) {
    Drawing skin = bare(livery), star;
    // The white star covers the inner half of the stroke, which leaves a rim 0.13 units wide,
    // about 5 degrees at this radius.
    star.stroke(emblem::star(5, 0.46), livery.marks, 0.26).fill(emblem::star(5, 0.46), play::white);
    return ringOf(skin, star, 42);
}

Drawing freeze(const play::Livery& livery) {
    const Path arm = Path::line({}, {0, -1}).add(Path::polyline({{-0.26, -0.82}, {0, -0.56}, {0.26, -0.82}}));
    Path flake;
    for (int turn = 0; turn < 6; ++turn) flake.add(arm.transformed(Matrix::rotation(60 * turn)));
    Drawing skin = bare(livery);
    return withCaps(ringOf(skin, Drawing().stroke(flake, livery.marks, 0.16), 44), play::white, 36);
}

/// Chevrons of rank.
Drawing general(const play::Livery& livery) {
    Drawing skin = bare(livery), chevrons;
    for (const double tip : {-0.8, 0.0})
        chevrons.stroke(Path::polyline({{-0.9, tip + 0.7}, {0, tip}, {0.9, tip + 0.7}}), livery.marks, 0.36,
                        LineEnds::Flat);
    return ringOf(skin, chevrons, 38);
}

/// A gun sight.
Drawing missile(const play::Livery& livery) {
    Drawing skin = bare(livery), sight;
    sight.stroke(Path::circle({}, 0.68), livery.marks, 0.25).fill(Path::circle({}, 0.2), play::white);
    for (int turn = 0; turn < 4; ++turn)
        sight.stroke(Path::line({0, 0.42}, {0, 1.05}).transformed(Matrix::rotation(90 * turn)), livery.marks, 0.22);
    return ringOf(skin, sight, 45);
}

Drawing dash(const play::Livery& livery) {
    Drawing skin = bare(livery), bolt;
    bolt.fill(emblem::bolt(), livery.marks).stroke(emblem::bolt(), livery.marks, 0.08);
    return ringOf(skin, bolt, 52, 4);
}

/// A heartbeat on a dark belt, which still shows when the atom spins too fast to follow.
Drawing adrenaline(const play::Livery& livery) {
    // The line is 2.04 units long, 122.4 degrees at radius 60, while the emblems stand 120 apart.
    // The slight overlap joins them into one unbroken trace around the belt.
    const Path beat = Path::polyline({{-1.02, 0}, {-0.42, 0}, {-0.2, -0.36}, {0.14, 0.36}, {0.36, 0}, {1.02, 0}});
    Drawing skin = bare(livery);
    skin.fill(band(equator - 29, equator + 29), livery.marks);
    return ringOf(skin, Drawing().stroke(beat, play::white, 0.14), 60);
}

}

// A kind without a case of its own gets the plain skin, so a new kind needs a case here to look
// different.
Drawing drawAtomSkin(C::Gfx kind) {
    switch (kind) {
    case C::GFX_BALL_BLUEWHITE: return blueWhite(play::blueWhiteAtom);
    case C::GFX_BALL_MEDKIT: return medkit(play::medkitAtom);
    case C::GFX_BALL_BONUS: return bonus(play::bonusAtom);
    case C::GFX_BALL_FREEZE: return freeze(play::freezeAtom);
    case C::GFX_BALL_GENERAL: return general(play::generalAtom);
    case C::GFX_BALL_MISSILE: return missile(play::missileAtom);
    case C::GFX_BALL_DASH: return dash(play::dashAtom);
    case C::GFX_BALL_ADRENALINE: return adrenaline(play::adrenalineAtom);
    default: return plain(play::plainAtom);
    }
}

}
