/*
 * Builds small one-colour icons as vector paths and draws them at any size. Each symbol is looked
 * up as a Sign, laid out around the origin in design units with y pointing down, and drawSymbol
 * then scales it, moves it to its centre and paints it. drawBadge adds a navy plate behind the
 * same result, so a new symbol needs only a case in signOf.
 */
#include "art/Symbols.h"

#include "art/Lettering.h"
#include "art/Panels.h"

namespace art {

using namespace platform;

namespace {

/// Symbols are designed in a square of this side around the origin.
constexpr double designSide = 20;

/// What is stroked, and what is filled.
struct Sign {
    // Most signs are built by position as lines, solids, width, so the order of these fields
    // matters. The width is in design units.
    Path lines = {}, solids = {};
    double lineWidth = 1.9;
};

Sign trophy() {
    Sign sign;
    sign.solids.moveTo({-5.5, -8.5}).lineTo({5.5, -8.5}).cubicTo({5.5, 0}, {4, 3}, {0, 3});
    sign.solids.cubicTo({-4, 3}, {-5.5, 0}, {-5.5, -8.5}).close();
    sign.lines.add(Path::line({0, 2}, {0, 8})).add(Path::line({-4.5, 8}, {4.5, 8}));
    // The factors -1 and 1 mirror one handle, starting at x -5 and x 5.
    for (const double side : {-1.0, 1.0})
        sign.lines.moveTo({5 * side, -6}).lineTo({8.6 * side, -6}).quadTo({8.6 * side, -1}, {4 * side, -0.5});
    return sign;
}

Sign sliders() {
    Sign sign;
    for (const Point knob : {Point{-3.5, -6}, Point{4, 0}, Point{-1, 6}}) {
        sign.lines.add(Path::line({-8.5, knob.y}, {8.5, knob.y}));
        sign.solids.add(Path::circle(knob, 2.8));
    }
    return sign;
}

Sign atom() {
    // The ellipse is centred on the origin (-9.4 + 18.8 / 2 = 0), so each rotation turns it in
    // place.
    Sign sign{.solids = Path::circle({}, 2), .lineWidth = 1.15};
    for (const double degrees : {0, 60, 120})
        sign.lines.add(Path::ellipse({-9.4, -3.8, 18.8, 7.6}).transformed(Matrix::rotation(degrees)));
    return sign;
}

Sign signOf(Symbol symbol) {
    switch (symbol) {
    case Symbol::Play: return {.solids = Path::polygon({{-6, -8}, {8, 0}, {-6, 8}})};
    case Symbol::Gauge:
        // The dial sweeps 250 degrees from 145 to 395, that is 35, leaving a gap of 110 centred on
        // the vertical.
        return {Path().arc({-8.5, -7, 17, 17}, 145, 250).add(Path::line({0, 2}, {3.6, -2.8})),
                Path::circle({0, 2}, 2.2)};
    case Symbol::Trophy: return trophy();
    case Symbol::Door:
        return {Path::polyline({{-6, 8.5}, {-6, -8.5}, {6, -8.5}, {6, 8.5}}).add(Path::line({-9, 8.5}, {9, 8.5})),
                Path::circle({2.2, 0.5}, 1.5)};
    case Symbol::Person:
        return {.solids = Path().arc({-8, 1.5, 16, 15}, 180, 180).close().add(Path::circle({0, -4.5}, 4.4))};
    case Symbol::Question: return {Path::circle({}, 8.8), textPath("?", lettering::title.sized(13).centred(), {})};
    case Symbol::Sliders: return sliders();
    case Symbol::Cross: return {Path::line({-6, -6}, {6, 6}).add(Path::line({6, -6}, {-6, 6})), {}, 2.4};
    case Symbol::Tick: return {Path::polyline({{-7, 0.5}, {-2.2, 5.5}, {7, -5.5}}), {}, 3.2};
    case Symbol::Left: return {Path::polyline({{3, -7}, {-4, 0}, {3, 7}}), {}, 3};
    case Symbol::Right: return {Path::polyline({{-3, -7}, {4, 0}, {-3, 7}}), {}, 3};
    case Symbol::Plus: return {Path::line({-7, 0}, {7, 0}).add(Path::line({0, -7}, {0, 7})), {}, 3};
    case Symbol::Minus: return {Path::line({-7, 0}, {7, 0}), {}, 3};
    case Symbol::Flask:
        // At y 2.5 the slanting glass stands at x 5.1, so the filled liquid, 5 wide each way,
        // meets it.
        return {Path::polygon({{-2.5, -8.5}, {2.5, -8.5}, {2.5, -2.5}, {8, 8}, {-8, 8}, {-2.5, -2.5}})
                    .add(Path::line({-4.5, -8.5}, {4.5, -8.5})),
                Path::polygon({{-5, 2.5}, {5, 2.5}, {8, 8}, {-8, 8}})};
    case Symbol::Wall:
        return {Path::polyline({{-4.5, -5}, {-9, 0}, {-4.5, 5}})
                    .add(Path::polyline({{4.5, -5}, {9, 0}, {4.5, 5}}))
                    .add(Path::line({-8, 0}, {8, 0})),
                Path::circle({}, 2.6)};
    case Symbol::Podium:
        // The blocks differ in height but all end at y 8.
        return {
            .solids =
                Path::rect({-9.5, -1, 5.6, 9}).add(Path::rect({-2.8, -8, 5.6, 16})).add(Path::rect({3.9, 2, 5.6, 6}))};
    case Symbol::Atom: return atom();
    }
    // Reached only by a value outside the enum; the empty Sign draws nothing.
    return {};
}

}

Drawing drawSymbol(Symbol symbol, Point centre, double side, Colour colour) {
    const Sign sign = signOf(symbol);
    const double scale = side / designSide;
    // Scaling comes first, or the centre would be scaled too. A side of 40 gives scale 2 and turns
    // a 1.9 line into 3.8.
    const Matrix placing = Matrix::scaling(scale).then(Matrix::translation(centre.x, centre.y));
    Drawing drawing;
    if (!sign.lines.segments().empty()) drawing.stroke(sign.lines.transformed(placing), colour, sign.lineWidth * scale);
    if (!sign.solids.segments().empty()) drawing.fill(sign.solids.transformed(placing), colour);
    return drawing;
}

Drawing drawBadge(Symbol symbol, Point centre, double side) {
    Drawing badge;
    badge.fill(plate({centre.x - side / 2, centre.y - side / 2, side, side}, side / 6), rgb(colour::navy));
    // A side of 50 leaves the sign a square of 28, with 11 free on each side.
    return badge.add(drawSymbol(symbol, centre, side * 0.56, rgb(colour::accentBright)));
}

}
