/*
 * Composes the surfaces of the menus from layered fills, each function returning a new drawing in
 * the coordinates it was given. Most cards, wells and fields come from one helper that lays a
 * smaller shape over a larger one so that a rim shows, and variants add a band or a stripe on top.
 * The window is a stack of its own, from the shadow up to the title bar, and there the order of
 * the layers decides what stays visible.
 */
#include "art/Panels.h"

#include "art/Lettering.h"
#include "art/Symbols.h"
#include "shared/Constants.h"

namespace art {

using namespace platform;

namespace {

// The title bar, the window's layers and the area it hides all measure from this, so their corners
// agree.
constexpr double windowCut = 11;

// The edge is a whole shape under the fill, not a stroke, so a translucent fill would let the edge
// colour through. The radius must be no less than the edge's width, or the inner one turns
// negative.
Drawing outlined(const Rect& area, double radius, Colour fill, Colour edge, double edgeWidth = 1) {
    Drawing drawing;
    drawing.fill(Path::roundedRect(area, radius), edge);
    drawing.fill(Path::roundedRect(area.grown(-edgeWidth), radius - edgeWidth), fill);
    return drawing;
}

Drawing drawTitleBar(double width, std::string_view caption, double height) {
    // Leaves one pixel out of the height: a bar of 27 centres its symbol and texts at 13.
    const double middle = (height - 1) / 2;
    constexpr TextStyle brand{.size = type::small,
                              .colour = rgb(colour::onNavy),
                              .weight = Weight::ExtraBold,
                              .verticalAlign = VerticalAlign::Middle,
                              .letterSpacing = 1.2};
    constexpr TextStyle captionStyle =
        lettering::caption.coloured(rgb(colour::accentBright)).aligned(Align::Right).aligned(VerticalAlign::Middle);

    Drawing bar;
    // Follows the window's cut corner at the top left, because the bar is laid on last and a
    // square corner would stick out past the outline.
    bar.fill(Path::polygon({{windowCut, 0}, {width, 0}, {width, height}, {0, height}, {0, windowCut}}),
             LinearGradient{{0, 0}, {0, height}, {{0, rgb(colour::navyLight)}, {1, rgb(colour::navy)}}});
    // Stops short of both sides by the border's width, where the navy runs on down into the
    // window's border.
    bar.fill(Path::rect({windowBorder, height - 2, width - 2 * windowBorder, 2}), rgb(colour::accentBright));
    bar.add(drawSymbol(Symbol::Atom, {22, middle}, 17, rgb(colour::accentBright)));
    bar.text("ZORVANE MIRREK", brand, {37, middle});
    bar.text(caption, captionStyle, {width - 12, middle});
    return bar;
}

}

Path plate(const Rect& area, double cut) {
    // Each cut corner takes two points and each square one a single point. The cut must not exceed
    // the shorter side, or the outline folds over itself.
    return Path::polygon({{area.x + cut, area.y},
                          {area.right(), area.y},
                          {area.right(), area.bottom() - cut},
                          {area.right() - cut, area.bottom()},
                          {area.x, area.bottom()},
                          {area.x, area.y + cut}});
}

Drawing drawWindow(Size screen, std::string_view caption, double barHeight) {
    // The title bar takes the place of a top border, so the height has one border and the width
    // two: a screen of 400 by 300 under a bar of 27 makes 404 by 329.
    const Rect whole{0, 0, screen.width + 2 * windowBorder, barHeight + screen.height + windowBorder};
    Drawing window;
    // The shadow and the rim reach outside the window's rectangle, even to negative coordinates,
    // so whatever shows this drawing needs a margin around it.
    window.blurred(plate(whole.moved(0, 4), windowCut), rgb(colour::navyDeep, 0.5), 14);
    // The pale rim keeps the window's edge clear on black wall.
    window.fill(plate(whole.grown(1), windowCut + 0.6), rgb(colour::onNavySoft, 0.7));
    window.fill(plate(whole, windowCut), rgb(colour::navy));
    // For a border of even width, a 45 degree cut changes by about 0.59 for each pixel that the
    // sides move: 0.6 for the rim's one pixel outward, and roughly 1 for these two inward.
    window.fill(plate(whole.grown(-windowBorder), windowCut - 1), rgb(colour::panel));
    window.add(drawTitleBar(whole.width, caption, barHeight));
    return window;
}

Rect windowHidesBehind(Size window) {
    // Makes 15 on each side, so a window of 404 by 329 hides 374 by 299. A window must be more
    // than 30 each way for anything to be left.
    constexpr double inset = windowCut + 4;
    return {inset, inset, window.width - 2 * inset, window.height - 2 * inset};
}

Drawing drawScrim() {
    return Drawing().fill(Path::rect({0, 0, C::GAME_WIDTH, C::GAME_HEIGHT}), rgb(colour::navyDeep, 0.55));
}

Drawing drawCard(const Rect& area) {
    return outlined(area, grid::smallRadius, rgb(colour::card), rgb(colour::hairline));
}

Drawing drawHeadedCard(const Rect& area, double bandHeight, Rgb band) {
    const Rect head{area.x, area.y, area.width, bandHeight};
    // The band covers the card's hairline along the top, and rounds only its upper corners, to
    // match the card's.
    return drawCard(area).fill(Path::roundedRect(head, grid::smallRadius, grid::smallRadius, 0, 0), rgb(band));
}

Drawing drawTabbedCard(const Rect& area) {
    // The strip has square ends, so it also squares off the card's two upper corners.
    return drawCard(area).fill(Path::rect({area.x, area.y, area.width, 4}), rgb(colour::navy));
}

Drawing drawFloatingCard(const Rect& area) {
    Drawing card;
    card.blurred(Path::roundedRect(area.moved(0, 3), grid::radius), rgb(colour::navyDeep, 0.5), 12);
    return card.add(outlined(area, grid::radius, rgb(colour::card), rgb(colour::navy), 1.5));
}

Drawing drawWell(const Rect& area) {
    return outlined(area, grid::smallRadius, rgb(colour::well), rgb(colour::hairline));
}

Drawing drawField(const Rect& area) {
    return outlined(area, grid::smallRadius, rgb(colour::card), rgb(colour::outline), 1);
}

Drawing drawFocusedField(const Rect& area) {
    // The frame thickens inward from 1 to 2, so a field keeps its outer size when it gains the
    // focus.
    return outlined(area, grid::smallRadius, rgb(colour::card), rgb(colour::accent), 2);
}

Drawing drawHintCard(const Rect& area) {
    const Rect flash{area.x, area.y, 6, area.height};
    // Only the left corners are rounded, where the strip lies on the card's own.
    return outlined(area, grid::smallRadius, rgb(colour::amberPale), rgb(colour::amber))
        .fill(Path::roundedRect(flash, grid::smallRadius, 0, 0, grid::smallRadius), rgb(colour::amber));
}

Drawing drawRule(Point from, Point to) {
    return Drawing().stroke(Path::line(from, to), rgb(colour::hairline), 1, LineEnds::Flat);
}

Drawing drawRowStripe(const Rect& area) {
    return Drawing().fill(Path::rect(area), rgb(colour::panel));
}

Drawing drawRowHighlight(const Rect& area) {
    Drawing highlight;
    // The wash is half transparent, so a stripe beneath still tells; the bar at the left is solid.
    highlight.fill(Path::rect(area), rgb(colour::accentBright, 0.5));
    return highlight.fill(Path::rect({area.x, area.y, 3, area.height}), rgb(colour::accentDeep));
}

Drawing drawOpenRow(const Rect& area, double headingHeight) {
    constexpr double edge = 2, innerRadius = grid::smallRadius - edge;
    // Starts inside the frame but ends at the full heading height: with 24, it runs from 2 to 24
    // below the row's top.
    const Rect heading{area.x + edge, area.y + edge, area.width - 2 * edge, headingHeight - edge};
    return outlined(area, grid::smallRadius, rgb(colour::card), rgb(colour::accent), edge)
        .fill(Path::roundedRect(heading, innerRadius, innerRadius, 0, 0), rgb(colour::accentPale));
}

Drawing drawCompletedMark(Point centre) {
    const Colour white = rgb(colour::white);
    Drawing badge;
    // The radius is half the height, which gives the badge round ends. The text sits 8 right of
    // the centre to balance the tick at its left.
    badge.fill(Path::roundedRect({centre.x - 52, centre.y - 10, 104, 20}, 10),
               rgb(colour::success).mixed(rgb(colour::black), 0.3));
    badge.add(drawSymbol(Symbol::Tick, centre - Point{39, 0}, 11, white));
    return badge.text("COMPLETED", lettering::caption.coloured(white).centred(), centre + Point{8, 0});
}

Drawing drawMedal(Point centre, Rgb metal) {
    const Colour base = rgb(metal), light = base.mixed(rgb(colour::white), 0.55);
    Drawing medal;
    // This darker disc shows as a rim one pixel wide around the next.
    medal.fill(Path::circle(centre, 9), base.mixed(rgb(colour::black), 0.25));
    medal.fill(Path::circle(centre, 8),
               LinearGradient{centre - Point{6, 6}, centre + Point{4, 4}, {{0, light}, {1, base}}});
    return medal.stroke(Path::circle(centre, 5), rgb(colour::white, 0.6), 1);
}

Drawing drawScrollFade(Size view, Over over) {
    constexpr double depth = 18;
    const bool above = over == Over::Top;
    const Rect band{0, above ? 0 : view.height - depth, view.width, depth};
    // The fade runs from clear at the inner end to the solid card colour at the view's edge. In a
    // view 200 high, the lower band goes from 182 to 200.
    const Point inner{0, above ? band.bottom() : band.y}, outer{0, above ? band.y : band.bottom()};
    return Drawing().fill(Path::rect(band),
                          LinearGradient{inner, outer, {{0, rgb(colour::card, 0)}, {1, rgb(colour::card)}}});
}

Drawing drawScrollThumb(const Rect& area) {
    // Half the width as radius gives a thumb that is taller than wide fully round ends.
    return Drawing().fill(Path::roundedRect(area, area.width / 2), rgb(colour::inkFaint, 0.8));
}

}
