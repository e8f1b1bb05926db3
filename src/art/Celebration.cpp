/*
 * Paints the victory banner from back to front, so the order of the fills matters: a navy ground,
 * rays and confetti that may overrun it and so are clipped to it, a ringed disc, and a trophy on
 * top.
 */
#include "art/Celebration.h"

#include <cmath>

#include "art/Symbols.h"
#include "art/Theme.h"

namespace art {

using namespace platform;

namespace {

Drawing drawRays(Point centre, double reach) {
    Path rays;
    // The wedge is about 9.5 degrees wide (it opens by 1 in 12 to either side), so at steps of 20
    // light and gap are nearly equal.
    for (int degrees = 0; degrees < 360; degrees += 20)
        rays.add(Path::polygon({{0, 0}, {reach, -reach / 12}, {reach, reach / 12}})
                     .transformed(Matrix::rotation(degrees).then(Matrix::translation(centre.x, centre.y))));
    const Colour light = rgb(colour::accentBright);
    return Drawing().fill(rays,
                          RadialGradient{centre, reach, {{0, light.withAlpha(0.45)}, {1, light.withAlpha(0)}}, {}});
}

Drawing drawConfetti(Point centre) {
    constexpr Rgb colours[] = {colour::amber, colour::accentBright, colour::white, colour::danger};
    // The golden angle scatters evenly, without a pattern to be seen.
    constexpr double goldenAngle = 2.39996;
    Drawing confetti;
    for (int i = 8; i < 72; ++i) {
        const Point at =
            centre + Point{3.2 * std::cos(i * goldenAngle), std::sin(i * goldenAngle)} * (9 * std::sqrt(i));
        // Keeps the middle column clear, since the disc of radius 54 that is drawn later would cut
        // through pieces there.
        if (std::abs(at.x - centre.x) < 62) continue;
        const Matrix placing = Matrix::rotation(i * 47).then(Matrix::translation(at.x, at.y));
        confetti.fill(Path::rect({-3.5, -1.6, 7, 3.2}).transformed(placing), rgb(colours[i % 4], 0.9));
    }
    return confetti;
}

}

Drawing drawVictoryBanner(Size size) {
    const Rect area{0, 0, size.width, size.height};
    const Point centre = area.centre();
    Drawing banner;
    banner.fill(Path::rect(area), rgb(colour::navy));
    banner.addClipped(drawRays(centre, size.width / 2).add(drawConfetti(centre)), Path::rect(area));
    banner.fill(Path::circle(centre, 54), rgb(colour::amber));
    // Leaves a ring 4 wide of the amber disc showing.
    banner.fill(Path::circle(centre, 50), rgb(colour::navyDeep));
    return banner.add(drawSymbol(Symbol::Trophy, centre + Point{0, 2}, 66, rgb(colour::amber)));
}

}
