/*
 * Paints the tile of one floor cell in the style that its number selects. A painter lays a ground
 * over the whole cell, then its pattern, and the joints over that, so that the cell borders stay
 * visible whatever lies beneath; the dark floor adds a spot to a finished slab. The zigzag, the
 * waves and the hexagons start outside the cell and run past it, so that the pattern does not
 * break off at its edges.
 */
#include <cmath>
#include <numbers>

#include "art/Pieces.h"
#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

Drawing filled(Colour colour) {
    return Drawing().fill(Path::rect(cellBox), colour);
}

/// Along the right and lower edge. Every floor has them, because the player aims at cells.
Drawing& withJoints(Drawing& tile, Colour colour) {
    // One L-shaped outline and not two strips, because several floors pass a translucent colour,
    // which would come out stronger where strips overlap.
    return tile.fill(Path::polygon({{cellBox.width - 1, 0},
                                    {cellBox.width, 0},
                                    {cellBox.width, cellBox.height},
                                    {0, cellBox.height},
                                    {0, cellBox.height - 1},
                                    {cellBox.width - 1, cellBox.height - 1}}),
                     colour);
}

/// A raised slab, lit from the top left.
Drawing slab(const play::Floor& look, const Paint& face) {
    // The layers are inset so that 1 pixel of light stays on the top and left, and 1 of shade on
    // the right and bottom, just inside the joint.
    Drawing tile = filled(look.tile.dark);
    tile.fill(Path::rect({0, 0, cellBox.width - 2, cellBox.height - 2}), look.tile.light);
    tile.fill(Path::rect({1, 1, cellBox.width - 3, cellBox.height - 3}), face);
    return withJoints(tile, look.joint);
}

/// Fat pixels, and a dither where a finer screen would show a gradient.
Drawing retro(const play::Floor& look) {
    constexpr int dot = 2, columns = C::CELL_WIDTH / dot, rows = C::CELL_HEIGHT / dot;
    Drawing tile = filled(look.tile.base);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int fromLight = row + column, fromShade = rows + columns - 2 - fromLight;
            const bool odd = fromLight % 2 == 1;
            const Path pixel = Path::rect({1.0 * column * dot, 1.0 * row * dot, dot, dot});
            // Shade is tested first, so the top right and bottom left dots, which lie on both
            // borders, turn dark. Inside, the dither takes alternate dots: row 2, column 4 gives
            // 6, even and below 7, so light; column 3 gives 5 and keeps the base colour near that
            // corner.
            if (row == rows - 1 || column == columns - 1 || (odd && fromShade < 7))
                tile.fill(pixel, look.tile.dark);
            else if (row == 0 || column == 0 || (!odd && fromLight < 7))
                tile.fill(pixel, look.tile.light);
        }
    }
    return withJoints(tile, look.joint);
}

Drawing zigzag(const play::Floor& look) {
    Drawing tile = filled(look.tile.light);
    for (double top = -12; top < cellBox.height; top += 12) {
        std::vector<Point> line;
        // Corner -1 counts as odd, since -1 % 2 is -1 and not 0, so the line comes in from the
        // left in step with the rest.
        for (int corner = -1; corner <= 5; ++corner) line.push_back({corner * 8.0, top + (corner % 2 ? 9 : 3)});
        tile.stroke(Path::polyline(line), look.tile.base, 5.5, LineEnds::Flat);
        tile.stroke(Path::polyline(line).transformed(Matrix::translation(0, 3)), look.tile.dark, 1, LineEnds::Flat);
    }
    return withJoints(tile, look.joint.withAlpha(0.7));
}

Drawing dark(const play::Floor& look) {
    Drawing tile = slab(look, LinearGradient{{0, 0}, {0, cellBox.height}, {{0, look.tile.base}, {1, look.tile.dark}}});
    return tile.fill(Path::circle({15.5, 11.5}, 1), play::glow.withAlpha(0.22));
}

/// A cut stone with four facets around a flat top.
Drawing diamonds(const play::Floor& look) {
    constexpr Point centre{15.5, 11.5};
    constexpr Point tips[]{{0, -11.5}, {15.5, 0}, {0, 11.5}, {-15.5, 0}};
    // In the order of the facets: upper right, lower right, lower left, upper left. The last takes
    // no shade, as the light falls from the top left.
    constexpr double shade[]{0.4, 1, 0.6, 0};
    Drawing tile = filled(look.tile.base.mixed(look.tile.dark, 0.3));
    std::vector<Point> top;
    for (int facet = 0; facet < 4; ++facet) {
        tile.fill(Path::polygon({centre, centre + tips[facet], centre + tips[(facet + 1) % 4]}),
                  look.tile.light.mixed(look.tile.dark, shade[facet]));
        top.push_back(centre + tips[facet] * 0.58);
    }
    tile.fill(Path::polygon(top), look.tile.light.mixed(look.tile.base, 0.45));
    return withJoints(tile, look.joint.withAlpha(0.7));
}

Drawing waves(const play::Floor& look) {
    Drawing tile = filled(look.tile.base);
    for (double level = -8; level < cellBox.height + 8; level += 12) {
        std::vector<Point> crest;
        // One full sine wave spans the cell, so the crest leaves at the height at which it came in
        // and meets that of the next cell.
        for (double x = -2; x <= cellBox.width + 2; ++x)
            crest.push_back({x, level + 2.6 * std::sin(2 * std::numbers::pi * x / cellBox.width)});
        const Path line = Path::polyline(crest);
        tile.stroke(line.transformed(Matrix::translation(0, 2.2)), look.tile.dark.withAlpha(0.6), 4);
        tile.stroke(line, look.tile.light, 1.6);
    }
    return withJoints(tile, look.joint.withAlpha(0.6));
}

Drawing hexagons(const play::Floor& look) {
    const Path hexagon = Path::polygon({{0, -7.2}, {7.3, -3.6}, {7.3, 3.6}, {0, 7.2}, {-7.3, 3.6}, {-7.3, -3.6}});
    Drawing tile = filled(look.tile.dark);
    for (int row = 0; row <= 2; ++row) {
        for (int column = 0; column <= 2; ++column) {
            // The middle row is shifted by 8, half a column. The one lighter hexagon, row 1 and
            // column 1, lands at 15.5, 11.5.
            const Point centre{column * 16 + (row == 1 ? -0.5 : -8.5), row * 12 - 0.5};
            tile.fill(hexagon.transformed(Matrix::translation(centre.x, centre.y)),
                      row == 1 && column == 1 ? look.tile.light : look.tile.base);
        }
    }
    return withJoints(tile, look.joint.withAlpha(0.45));
}

}

Drawing drawFloor(int floor) {
    switch (floor) {
    case 2: return slab(play::cleanFloor, play::cleanFloor.tile.base);
    case 3: return zigzag(play::zigzagFloor);
    case 4: return dark(play::darkFloor);
    case 5: return diamonds(play::diamondFloor);
    case 6: return waves(play::waveFloor);
    case 7: return hexagons(play::hexagonFloor);
    // Takes floor 1 and any number without a case of its own.
    default: return retro(play::retroFloor);
    }
}

}
