#include <algorithm>
#include <cmath>

#include "art/Pieces.h"
#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

/// Every kind of zone has its own pattern and its own line along its sides, so that a zone is known by its marks
/// as well as by its tint, on any floor and by any eye. A goal wears lit rings whatever its tint, and a zone that
/// loses the room wears dark crosses, which no pending wall has. Lava wears none: its molten rock, with the dark
/// flakes of its crust, is its pattern.
enum class Marks { None, Dots, Crosses, Rules, Rings, Lattice };

Marks marksOf(Rgb tint, ZoneRole role) {
    if (role == ZoneRole::Goal) return Marks::Dots;
    if (role == ZoneRole::Hazard) return Marks::Crosses;
    switch (tint) {
    case 0x0000ff: return Marks::Dots;
    case 0xff0000: return Marks::Crosses;
    case 0xffff00: return Marks::Rules;
    case 0x00cc00: return Marks::Rings;
    case 0xaa00ff: return Marks::Lattice;
    default: return Marks::None;
    }
}

/// Marks are in the tint's own shade, on a pale halo that keeps them plain on the darkest floor.
Colour shadeOf(Rgb tint) {
    return rgb(tint >> 1 & 0x7f7f7f).withAlpha(0.85);
}

const Colour paleHalo = play::white.withAlpha(0.5), litRing = play::white.withAlpha(0.7);

/// Stroked over a paleHalo a little wider than itself.
Drawing& haloed(Drawing& marks, const Path& path, Colour shade, double width, LineEnds ends = LineEnds::Flat) {
    return marks.stroke(path, paleHalo, width + 1.6, ends).stroke(path, shade, width, ends);
}

/// Lines at a pitch that divides a cell's sidesOfACell, so that they run on from cell to cell.
Path diagonals(double pitch, Slant slant) {
    Path lines;
    for (double x = -cellBox.height - pitch; x <= cellBox.width + pitch; x += pitch) {
        if (slant == Slant::Falling)
            lines.add(Path::line({x, 0}, {x + cellBox.height, cellBox.height}));
        else
            lines.add(Path::line({x, cellBox.height}, {x + cellBox.height, 0}));
    }
    return lines;
}

Drawing patternOf(Marks marks, Colour shade) {
    Drawing pattern;
    switch (marks) {
    case Marks::Dots:
        // Targets, where the atoms are to go: lit rings, where the crosses of a zone that loses the room are dark.
        for (const Point centre : {Point{8, 6}, {24, 6}, {8, 18}, {24, 18}}) {
            pattern.stroke(Path::circle(centre, 4), shade, 3.4).stroke(Path::circle(centre, 4), litRing, 1.8);
            pattern.fill(Path::circle(centre, 1.9), paleHalo).fill(Path::circle(centre, 1.3), shade);
        }
        break;
    case Marks::Crosses: {
        Path crosses;
        for (const Point centre : {Point{8, 6}, {24, 6}, {8, 18}, {24, 18}}) {
            crosses.add(Path::line(centre + Point{-4, -4}, centre + Point{4, 4}));
            crosses.add(Path::line(centre + Point{-4, 4}, centre + Point{4, -4}));
        }
        haloed(pattern, crosses, shade, 2.8, LineEnds::Round);
        break;
    }
    case Marks::Rules:
        haloed(pattern,
               Path::line({0, 4}, {32, 4}).add(Path::line({0, 12}, {32, 12})).add(Path::line({0, 20}, {32, 20})), shade,
               3.4);
        break;
    case Marks::Rings: {
        // Pale bars outlined in the shade: lit where lava is dark.
        Path bars;
        for (const double x : {4.0, 12.0, 20.0, 28.0}) bars.add(Path::line({x, 0}, {x, cellBox.height}));
        pattern.stroke(bars, shade, 4.2, LineEnds::Flat).stroke(bars, play::white.withAlpha(0.8), 2.4, LineEnds::Flat);
        break;
    }
    case Marks::Lattice:
        haloed(pattern, diagonals(8, Slant::Rising).add(diagonals(8, Slant::Falling)), shade, 1.2);
        break;
    case Marks::None: break;
    }
    return Drawing().addClipped(std::move(pattern), Path::rect(cellBox));
}

/// Along one side, clockwise.
struct Side {
    Point from, to, inward;
};
constexpr double inset = 3.5;
constexpr Side sidesOfACell[] = {
    {{0, inset}, {cellBox.width, inset}, {0, 1}},
    {{cellBox.width - inset, 0}, {cellBox.width - inset, cellBox.height}, {-1, 0}},
    {{cellBox.width, cellBox.height - inset}, {0, cellBox.height - inset}, {0, -1}},
    {{inset, cellBox.height}, {inset, 0}, {1, 0}},
};

/// Pieces of a line, starting at its start: on, off, on, off... Their sum divides a cell's sidesOfACell.
Path brokenLine(Point from, Point to, std::initializer_list<double> pieces) {
    const double length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const Point step{(to.x - from.x) / length, (to.y - from.y) / length};
    Path path;
    bool on = true;
    for (double at = 0; at < length;) {
        for (const double piece : pieces) {
            const double end = std::min(at + piece, length);
            if (on && end > at) path.add(Path::line(from + step * at, from + step * end));
            at = end, on = !on;
        }
    }
    return path;
}

Drawing boundary(Marks marks, Colour shade, int openSides) {
    Drawing line;
    for (int side = 0; side < 4; ++side) {
        if (!(openSides >> side & 1)) continue;
        Side along = sidesOfACell[side];
        // Where the next side is open too, the lines meet at the corner instead of running past it.
        const Point direction = along.to - along.from;
        const Point unit = direction * (1 / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (openSides >> (side + 3) % 4 & 1) along.from = along.from + unit * inset;
        if (openSides >> (side + 1) % 4 & 1) along.to = along.to - unit * inset;
        switch (marks) {
        case Marks::Dots: haloed(line, Path::line(along.from, along.to), shade, 1.8); break;
        case Marks::Crosses: haloed(line, brokenLine(along.from, along.to, {5, 3}), shade, 1.8); break;
        case Marks::Rules: haloed(line, brokenLine(along.from, along.to, {1.6, 2.4}), shade, 1.6); break;
        case Marks::Rings:
            haloed(line, Path::line(along.from, along.to), shade, 1);
            haloed(line, Path::line(along.from + along.inward * 2.5, along.to + along.inward * 2.5), shade, 1);
            break;
        case Marks::Lattice: haloed(line, brokenLine(along.from, along.to, {4, 1.5, 1, 1.5}), shade, 1.8); break;
        case Marks::None: break;
        }
    }
    return line;
}

}

Drawing drawZoneMarks(Rgb tint, ZoneRole role, int openSides) {
    const Marks marks = marksOf(tint, role);
    const Colour shade = shadeOf(tint);
    return patternOf(marks, shade).add(boundary(marks, shade, openSides));
}

}
