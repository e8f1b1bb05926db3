/*
 * Draws the faces of buttons, switches, tick boxes and radio buttons from nothing but their size,
 * style and state, so equal arguments give equal drawings. drawButton sends flat cards and tabs to
 * their own painters and the remaining styles to drawKey, which shows a raised key that sinks when
 * pressed. buttonFace is the one source for how far a key sinks: drawKey and hintGlowShows both
 * build on it. Flat shapes share drawFlat, which lays a fill over a slightly larger shape in the
 * edge colour.
 */
#include "art/Buttons.h"

#include <algorithm>

#include "art/Lettering.h"
#include "art/Panels.h"

namespace art {

using namespace platform;

namespace {

/// The colours of a raised key: its face runs from `top` to `bottom`.
struct KeyColours {
    Colour top, bottom, edge;
};

// The order of the tests decides: Primary keeps its colours even when chosen, and a chosen key of
// another raised style looks like Strong. Hover and press share the lit colours.
KeyColours keyColours(ButtonStyle style, ControlState state, bool chosen) {
    const Colour white = rgb(colour::white);

    const bool lit = state != ControlState::Rest;
    KeyColours key{white, rgb(colour::well), rgb(colour::outline)};
    if (style == ButtonStyle::Primary) {
        // Deep enough that white lettering stands out from the whole face.
        key = {rgb(colour::accent).mixed(rgb(colour::accentDeep), lit ? 0.15 : 0.3),
               rgb(colour::accentDeep).mixed(rgb(colour::accent), lit ? 0.3 : 0), rgb(colour::accentDeep)};
    } else if (style == ButtonStyle::Strong || chosen) {
        key = {rgb(colour::navyLight).mixed(rgb(colour::accent), lit ? 0.45 : 0),
               rgb(lit ? colour::navyLight : colour::navy), rgb(colour::navyDeep)};
    } else if (lit) {
        key = {white, rgb(colour::accentPale), rgb(colour::accent)};
    }
    // A pressed key loses its gradient, which sets it apart from a hovered one. This has to follow
    // the choice of colours above.
    if (state == ControlState::Pressed) key.top = key.bottom;
    return key;
}

// A sixth of the shorter side within limits: 30 high gives 5, 20 gives 4 and 60 gives 9.
double cutOf(Size size) {
    return std::clamp(std::min(size.width, size.height) / 6, 4.0, 9.0);
}

// Has to agree with drawButton: a style that gets its own flat painter there must be listed here
// too, or its label area would shrink and sink like a key's.
bool isRaised(ButtonStyle style) {
    return style != ButtonStyle::Tile && style != ButtonStyle::Summary && style != ButtonStyle::Tab;
}

Drawing drawKey(Size size, ButtonStyle style, ControlState state, bool chosen) {
    const KeyColours colours = keyColours(style, state, chosen);
    const Rect face = buttonFace(size, style, state);
    const double cut = cutOf(size);
    Drawing key;
    // At rest this plate is taller than the face, and the part below it shows as the key's
    // thickness. Under a press it starts lower, and only a thin rim is left.
    key.fill(plate({0, face.y, size.width, size.height - face.y}, cut), colours.edge);
    // The cut shrinks with the face: for a corner cut at 45 degrees, an inset of 1 takes about 0.6
    // off the cut if the rim is to stay equally wide.
    key.fill(plate(face.grown(-1), cut - 0.6),
             LinearGradient{{0, face.y}, {0, face.bottom()}, {{0, colours.top}, {1, colours.bottom}}});
    // The arrow is placed by the face's centre, so it sinks together with the key.
    if (style == ButtonStyle::Choice)
        key.fill(Path::polygon({{size.width - 11, face.centre().y - 4},
                                {size.width - 6, face.centre().y},
                                {size.width - 11, face.centre().y + 4}}),
                 rgb(colour::accent));
    return key;
}

Colour flatFill(ControlState state) {
    const double tint = state == ControlState::Pressed ? 1 : state == ControlState::Hover ? 0.45 : 0;
    return rgb(colour::card).mixed(rgb(colour::accentPale), tint);
}

Colour flatEdge(ControlState state) {
    return rgb(state == ControlState::Hover || state == ControlState::Pressed ? colour::accent : colour::outline);
}

// The edge lies inside the area, and the inner radius is smaller by its width so that both curves
// keep the same centre. The fill has to be opaque, as the edge colour lies under all of it.
Drawing drawFlat(const Rect& area, double radius, Colour fill, Colour edge, double edgeWidth = 1) {
    Drawing flat;
    flat.fill(Path::roundedRect(area, radius), edge);
    return flat.fill(Path::roundedRect(area.grown(-edgeWidth), radius - edgeWidth), fill);
}

Drawing drawSummary(Size size, ControlState state) {
    constexpr double band = 3, radius = grid::smallRadius;
    const Rect frame{0, 0, size.width, size.height};
    const Rect face = frame.grown(-1);
    const double lit = state == ControlState::Rest ? 0 : 0.6;
    Drawing summary;
    summary.fill(Path::roundedRect(frame, radius), flatEdge(state));
    summary.fill(Path::roundedRect(face, radius - 1),
                 LinearGradient{{0, face.y},
                                {0, face.bottom()},
                                {{0, flatFill(state)}, {1, rgb(colour::well).mixed(rgb(colour::accentPale), lit)}}});
    // The band says that the card leads on to a choice, as the hint in it reads.
    const Rect foot{face.x, face.bottom() - band, face.width, band};
    return summary.fill(Path::roundedRect(foot, 0, 0, radius - 1, radius - 1),
                        rgb(state == ControlState::Rest ? colour::accent : colour::accentBright));
}

Drawing drawTab(Size size, ControlState state, bool chosen) {
    // A closed tab starts 3 lower than the open one, but both reach down to the foot of the box.
    const double top = chosen ? 0 : 3;
    const Path outline =
        Path::polygon({{9, top}, {size.width, top}, {size.width, size.height}, {0, size.height}, {0, top + 9}});
    const Colour closed = rgb(colour::hairline).mixed(rgb(colour::accentBright), state == ControlState::Rest ? 0 : 0.3);
    return Drawing().fill(outline, chosen ? rgb(colour::navy) : closed);
}

}

Rect buttonFace(Size size, ButtonStyle style, ControlState state) {
    if (!isRaised(style)) return {0, 0, size.width, size.height};
    // The height of the face is the same in both states; only its position changes. A key 50 high
    // with a depth of 3 has its face from 0 to 47 at rest and from 3 to 50 when pressed.
    const double depth = size.height >= grid::button ? 3 : 2;
    return {0, state == ControlState::Pressed ? depth : 0, size.width, size.height - depth};
}

Drawing drawButton(Size size, ButtonStyle style, ControlState state, bool chosen) {
    switch (style) {
    case ButtonStyle::Tile:
        return drawFlat({0, 0, size.width, size.height}, grid::smallRadius, flatFill(state), flatEdge(state));
    case ButtonStyle::Summary: return drawSummary(size, state);
    case ButtonStyle::Tab: return drawTab(size, state, chosen);
    default: return drawKey(size, style, state, chosen);
    }
}

TextStyle buttonLettering(Size size, ButtonStyle style, bool chosen) {
    const bool onDark = chosen || style == ButtonStyle::Primary || style == ButtonStyle::Strong;
    const Rgb ink = onDark ? colour::white : style == ButtonStyle::Choice ? colour::accentDeep : colour::ink;

    // Height sets the size of the letters: 28 gives small, 40 gives body, and 52 gives large, or
    // heading for Primary. Below 30 the style makes no difference.
    const bool big = size.height >= 52;
    const double letters = big && style == ButtonStyle::Primary ? type::heading : big ? type::large : type::body;
    return lettering::strong.sized(size.height < 30 ? type::small : letters).coloured(rgb(ink)).centred().fitted();
}

// A Primary key's face is itself in accent colours, so its symbol is white; on navy the brighter
// accent is used.
Colour symbolColour(ButtonStyle style, bool chosen) {
    if (style == ButtonStyle::Primary) return rgb(colour::white);
    return rgb(style == ButtonStyle::Strong || chosen ? colour::accentBright : colour::accent);
}

Drawing drawHintGlow(Size size) {
    // The halo goes 3 units beyond the button on each side and its blur still further, so the
    // drawing has negative coordinates and must not be clipped to the button's size.
    const Rect halo = Rect{0, 0, size.width, size.height}.grown(3);
    Drawing glow;
    glow.blurred(plate(halo, cutOf(size)), rgb(colour::amber), 8);
    return glow.fill(plate(halo, cutOf(size) + 1.5), rgb(colour::amber));
}

// Returns one rectangle, the whole reach, for tabs and for buttons so small that nothing is left
// between their corners; otherwise eight that frame the hidden cross. The shapes drawn by drawKey,
// drawFlat and drawSummary are what makes the cross opaque, so a larger cut or radius there has to
// be reflected in `corner`.
std::vector<Rect> hintGlowShows(Size size, ButtonStyle style) {
    const Rect reach = drawHintGlow(size).paintedBounds().grown(2);
    // Clear of the face's edge by enough that even in the smallest window, a quarter of the stage's size, only pixels
    // that the face covers whole are left out: its antialiased edge lets the halo through.
    constexpr double margin = 3;
    // The larger of the two corner shapes is used for all styles, since keys have cut corners and
    // cards have rounded ones.
    const double corner = std::max(cutOf(size), grid::smallRadius) + margin;
    // A pressed key sinks, and leaves clear what its face stood over.
    const double sunk = buttonFace(size, style, ControlState::Pressed).y;
    // For a 200 by 60 key that sinks 3, with a corner of 12, the cross consists of x 12 to 188 by
    // y 6 to 57 and x 3 to 197 by y 15 to 48.
    const double left = margin, right = size.width - margin, top = sunk + margin, bottom = size.height - margin;
    const double innerLeft = corner, innerRight = size.width - corner, innerTop = sunk + corner,
                 innerBottom = size.height - corner;
    // A tab's face does not fill its box.
    if (style == ButtonStyle::Tab || innerRight <= innerLeft || innerBottom <= innerTop) return {reach};
    const auto between = [](double x0, double y0, double x1, double y1) { return Rect{x0, y0, x1 - x0, y1 - y0}; };
    // The face hides a cross: the middle from top to bottom, and the sides between the corners, which are cut or
    // rounded.
    return {between(reach.x, reach.y, reach.right(), top), between(reach.x, bottom, reach.right(), reach.bottom()),
            between(reach.x, top, left, bottom),           between(right, top, reach.right(), bottom),
            between(left, top, innerLeft, innerTop),       between(innerRight, top, right, innerTop),
            between(left, innerBottom, innerLeft, bottom), between(innerRight, innerBottom, right, bottom)};
}

Drawing drawSwitchTrack(Size size, ControlState state) {
    return drawFlat({0, 0, size.width, size.height}, size.height / 2, rgb(colour::well), flatEdge(state));
}

// Has the same outline as the plain track, so it covers that one completely when laid over it.
Drawing drawLitSwitchTrack(Size size, ControlState state) {
    const bool active = state != ControlState::Rest;
    const Colour fill = rgb(colour::accentDeep).mixed(rgb(colour::accent), active ? 0.2 : 0);
    return drawFlat({0, 0, size.width, size.height}, size.height / 2, fill, rgb(colour::accentDeep));
}

Drawing drawSwitchKnob(Size size, bool on, ControlState state) {
    const double side = size.height - 8;
    const double width = state == ControlState::Pressed ? side + 5 : side;
    // The outer end stays 4 from the end of the track, so a pressed knob stretches toward the
    // middle. On a 44 by 24 track that is on, it runs from 24 to 40 at rest and from 19 to 40 when
    // pressed.
    const Rect area{on ? size.width - 4 - width : 4, 4, width, side};
    return drawFlat(area, side / 2, rgb(colour::white), rgb(on ? colour::white : colour::inkFaint));
}

TextStyle switchLettering(bool on) {
    return lettering::strong.sized(type::small).coloured(rgb(on ? colour::white : colour::inkSoft)).centred();
}

Drawing drawTickBox(bool ticked, ControlState state) {
    constexpr Rect area{0, 0, tickBoxSide, tickBoxSide};
    if (!ticked) return drawFlat(area, grid::smallRadius, flatFill(state), flatEdge(state), 1.5);
    // The tick's points below are fixed for a box of side 20 and do not follow tickBoxSide.
    const Colour fill = rgb(colour::accent).mixed(rgb(colour::accentBright), state == ControlState::Rest ? 0 : 0.3);
    return drawFlat(area, grid::smallRadius, fill, rgb(colour::accentDeep))
        .stroke(Path::polyline({{5, 10.5}, {8.5, 14}, {15, 6.5}}), rgb(colour::white), 2.4);
}

Drawing drawRadio(bool chosen, ControlState state) {
    constexpr Rect area{0, 0, tickBoxSide, tickBoxSide};
    // A radius of half the side turns the square into a circle. The accent edge of a chosen button
    // takes precedence over the one for hover.
    Drawing radio =
        drawFlat(area, tickBoxSide / 2, flatFill(state), chosen ? rgb(colour::accent) : flatEdge(state), 1.5);
    if (chosen) radio.fill(Path::circle(area.centre(), 5.5), rgb(colour::accent));
    return radio;
}

}
