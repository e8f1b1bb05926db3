/*
 * Draws dashed lines between atoms of the same look. The centres of one kind are collected first,
 * then each pair is joined once by walking from one to the other and painting small square marks
 * on the level's layers. Lengths grow with the render scale.
 */
#include "game/SeparationLines.h"

#include <cmath>

#include "game/LevelLayers.h"
#include "platform/Bitmap.h"
#include "platform/Numbers.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"

using platform::Point;

namespace {

void pixelBlob(LevelLayers& layers, Point centre, platform::Colour colour, double size) {
    // Rounds up to whole pixels, so a size of 1.5 paints a square of 2 and 0.5 still paints one
    // pixel.
    const int side = platform::truncate(std::ceil(size));
    const auto corner = [side](double middle) { return platform::truncate(std::floor(middle - (side - 1) / 2.0)); };
    layers.paintMark({corner(centre.x), corner(centre.y), side, side}, colour);
}

void joinAtoms(LevelLayers& layers, const PlayArea& playArea, C::Gfx kind, platform::Colour colour, bool thick) {
    const Point toCentre = Point{C::CELL_WIDTH, C::CELL_HEIGHT} * (layers.renderScale() / 2.0);
    std::vector<Point> centres;
    for (const auto& ball : playArea.balls())
        if (ball->gfxAppearance() == kind) centres.push_back(ball->position() + toCentre);
    for (std::size_t first = 0; first < centres.size(); ++first)
        for (std::size_t second = first + 1; second < centres.size(); ++second)
            drawSeparationLine(layers, centres[first], centres[second], colour, thick);
}

}

void drawLinesBetweenBalls(LevelLayers& layers, const PlayArea& playArea, bool won) {
    // The lines are only looks, and a board full of atoms would spend long on every dot of them.
    if (!platform::paintsPictures()) return;
    joinAtoms(layers, playArea, C::GFX_BALL_BLUEWHITE, platform::rgb(won ? 0x0000ff : 0x000033), won);
    joinAtoms(layers, playArea, C::GFX_BALL, platform::rgb(won ? 0xff0000 : 0x330000), won);
}

void drawSeparationLine(LevelLayers& layers, Point from, Point to, platform::Colour colour, bool thick) {
    const double scale = layers.renderScale(), clearance = 16 * scale;
    const double distance = std::hypot(to.x - from.x, to.y - from.y), length = distance - 2 * clearance;
    // Atoms too close together leave no room for a line. Returning here also avoids dividing by a
    // distance of 0 below.
    if (length <= 0) return;
    const Point heading = (to - from) * (1 / distance), start = from + heading * clearance;

    // The starting phase centres the dashes along the line.
    const double period = (thick ? 8 : 2) * scale, dash = period / 2;
    // What the last, possibly partial, period covers. With a period of 8, a length of 18 leaves 2,
    // so the phase starts at 1 and the line has 3 marks at either end. A length of 22 leaves 6, so
    // it starts at 7, with one blank step at either end.
    const double rest = period - (std::ceil(length / period) * period - length);
    double phase = rest < dash ? (dash - rest) / 2 : period - (rest - dash) / 2;
    for (int step = 0; step < length; ++step) {
        if (phase < dash) pixelBlob(layers, start + heading * step, colour, (thick ? 1.5 : 0.5) * scale);
        if (++phase >= period) phase = 0;
    }
}
