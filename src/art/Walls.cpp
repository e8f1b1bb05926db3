#include "art/Emblems.h"
#include "art/Pieces.h"
#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

LinearGradient downward(const Rect& box, Colour top, Colour bottom) {
    return {box.topLeft(), {box.x, box.bottom()}, {{0, top}, {1, bottom}}};
}

/// Diagonal stripes over a box at the origin. They run on from cell to cell if the pitch divides a cell's sides.
Drawing stripes(const Rect& box, double pitch, Colour colour, Slant slant = Slant::Rising, double width = 0) {
    Path lines;
    for (double x = -box.height; x <= box.width + pitch; x += pitch) {
        if (slant == Slant::Falling)
            lines.add(Path::line({x - pitch, -pitch}, {x + box.height + pitch, box.height + pitch}));
        else
            lines.add(Path::line({x - pitch, box.height + pitch}, {x + box.height + pitch, -pitch}));
    }
    return Drawing().addClipped(Drawing().stroke(lines, colour, width > 0 ? width : pitch / 3, LineEnds::Flat),
                                Path::rect(box));
}

enum class Ruled { Across, Upright };

/// Straight bands across a box at the origin, level or upright.
Drawing bands(const Rect& box, double pitch, double width, Colour colour, Ruled ruled) {
    const bool upright = ruled == Ruled::Upright;
    Path lines;
    const double across = upright ? box.width : box.height, along = upright ? box.height : box.width;
    for (double at = pitch / 2; at < across; at += pitch)
        lines.add(upright ? Path::line({at, 0}, {at, along}) : Path::line({0, at}, {along, at}));
    return Drawing().stroke(lines, colour, width, LineEnds::Flat);
}

/// Each colour of wall has a weave and a lightness of its own, so that it is known without its hue: red is dark
/// with falling stripes, blue has rising ones, yellow is ruled upright and green is light, ruled across. No zone
/// of a colour shares that colour's weave, so that a wall is never taken for a zone.
Drawing weaveOf(EndColour colour, const play::Tones& tones) {
    switch (colour) {
    case EndColour::Red: return stripes(cellBox, 8, tones.dark.withAlpha(0.7), Slant::Falling, 3.2);
    case EndColour::Blue: return stripes(cellBox, 8, tones.light.withAlpha(0.55));
    case EndColour::Yellow: return bands(cellBox, 8, 2.4, tones.dark.withAlpha(0.45), Ruled::Upright);
    default: return bands(cellBox, 6, 2.6, tones.light.withAlpha(0.8), Ruled::Across);
    }
}

/// A glowing lamp in a riveted housing.
Drawing fortifiedBody(const play::Tones& tones, bool stunned) {
    constexpr Rect lamp{4, 3, cellBox.width - 8, cellBox.height - 6};
    const Colour lit = stunned ? tones.base.mixed(play::soot.base, 0.6) : tones.base;
    Drawing body;
    body.fill(Path::rect(cellBox), play::ink);
    body.fill(Path::rect(cellBox.grown(-1)), downward(cellBox, play::armour.light, play::armour.base));
    body.fill(Path::roundedRect(lamp.grown(0.8), 5.5), play::ink);
    body.fill(Path::roundedRect(lamp, 4.8),
              RadialGradient{
                  lamp.centre(), 15, {{0, stunned ? lit : tones.light}, {0.55, lit}, {1, lit.mixed(tones.dark, 0.6)}}});
    body.fill(Path::roundedRect({lamp.x + 2, lamp.y + 1, lamp.width - 4, 6}, 3),
              downward({0, lamp.y, 0, 7}, play::white.withAlpha(stunned ? 0.2 : 0.5), play::white.withAlpha(0)));
    for (const double x : {2.7, cellBox.width - 2.7})
        for (const double y : {2.7, cellBox.height - 2.7}) body.fill(Path::circle({x, y}, 0.9), play::steel.light);
    return body;
}

/// Bare glass, with no housing to protect it.
Drawing sensitiveBody(const play::Tones& tones, bool stunned) {
    const Colour glass = stunned ? play::steel.base.mixed(tones.base, 0.2) : tones.light.mixed(play::white, 0.55);
    Drawing body;
    body.fill(Path::rect(cellBox), tones.dark);
    body.fill(Path::rect(cellBox.grown(-1)), stunned ? tones.base.mixed(play::soot.base, 0.5) : tones.base);
    body.fill(Path::rect(cellBox.grown(-2.5)), downward(cellBox, glass.mixed(play::white, stunned ? 0.1 : 0.7), glass));
    const Path glints = Path::line({4.5, 11}, {11, 4.5}).add(Path::line({22, 19.5}, {27.5, 14}));
    return body.stroke(glints, tones.base.withAlpha(0.45), 1);
}

constexpr double rim = 2, sheenDepth = 7;
/// A border is drawn for the north side and turned to the others, clockwise.
constexpr Matrix fromNorthTo[]{{},
                               {0, 1, -1, 0, cellBox.width, 0},
                               {-1, 0, 0, -1, cellBox.width, cellBox.height},
                               {0, -1, 1, 0, 0, cellBox.height}};

std::vector<GradientStop> sheenOf(const play::Border& look) {
    return {{rim / sheenDepth, look.sheen.withAlpha(0.4)},
            {0.55, look.sheen.withAlpha(0.14)},
            {1, look.sheen.withAlpha(0)}};
}

}

Drawing drawEnd(EndColour colour, bool sensitive, bool stunned) {
    const play::Tones& tones = play::ends[colour];
    Drawing end = sensitive ? sensitiveBody(tones, stunned) : fortifiedBody(tones, stunned);
    if (stunned) {
        const Path bolt = emblem::placed(emblem::bolt(), cellBox.centre(), 9.5);
        return end.stroke(bolt, play::ink, 2).fill(bolt, play::fire.light);
    }
    const Path token = emblem::placed(emblem::token(static_cast<int>(colour)), cellBox.centre(), 4.6);
    return end.stroke(token, tones.dark, 1.8).fill(token, sensitive ? tones.base : play::white);
}

Drawing drawPendingWall(EndColour colour, bool shielded) {
    const play::Tones& tones = play::ends[colour];
    Drawing wall;
    wall.fill(Path::rect(cellBox), tones.base.withAlpha(0.9));
    wall.add(weaveOf(colour, tones));
    wall.stroke(Path::rect(cellBox.grown(-0.5)), tones.dark.withAlpha(0.55), 1, LineEnds::Flat);
    if (!shielded) return wall;

    Path shield;
    shield.moveTo({0, -1}).quadTo({0.4, -0.72}, {0.85, -0.72}).cubicTo({0.9, 0.2}, {0.6, 0.7}, {0, 1.05});
    shield.cubicTo({-0.6, 0.7}, {-0.9, 0.2}, {-0.85, -0.72}).quadTo({-0.4, -0.72}, {0, -1}).close();
    shield = emblem::placed(shield, cellBox.centre(), 6);
    const LinearGradient plating = downward(cellBox, play::white, play::steel.base.mixed(play::white, 0.4));
    wall.stroke(Path::roundedRect(cellBox.grown(-2), 2), plating, 2);
    return wall.stroke(shield, tones.dark, 1.8).fill(shield, plating);
}

Drawing drawCover() {
    constexpr Rect lid{0, 0, coverSize.width, coverSize.height};
    Drawing cover;
    cover.fill(Path::rect(lid), play::cover);
    cover.add(stripes(lid, 16, play::hazard));
    cover.fill(Path::rect(lid.grown(-6)), play::cover);
    cover.stroke(Path::rect(lid.grown(-0.5)), play::cover, 1, LineEnds::Flat);
    cover.stroke(Path::roundedRect(lid.grown(-16.5), 4), play::white.withAlpha(0.08), 1);
    for (const double x : {30.0, lid.width - 30})
        for (const double y : {30.0, lid.height - 30}) cover.fill(Path::circle({x, y}, 3), play::soot.base);
    return cover;
}

Drawing drawBorder(C::CellBorderGfx piece, BorderTone tone) {
    const play::Border& look = tone == BorderTone::Light ? play::lightBorder : play::darkBorder;
    const int side = piece % 4;
    const double length = side % 2 == 0 ? cellBox.width : cellBox.height;

    // The rim runs plainly to each end of the edge, where the next edge takes it round the corner.
    Drawing edge;
    edge.fill(Path::rect({0, 0, length, sheenDepth}), LinearGradient{{0, 0}, {0, sheenDepth}, sheenOf(look)});
    edge.fill(Path::rect({0, 0, length, rim}), look.rim);
    return Drawing().add(edge, fromNorthTo[side]);
}

Drawing drawInnerCorner(int side, BorderTone tone) {
    const play::Border& look = tone == BorderTone::Light ? play::lightBorder : play::darkBorder;
    Drawing corner;
    corner.fill(Path::rect({0, 0, sheenDepth, sheenDepth}), RadialGradient{{}, sheenDepth, sheenOf(look)});
    corner.fill(Path::rect({0, 0, rim, rim}), look.rim);
    return Drawing().add(corner, fromNorthTo[side]);
}

}
