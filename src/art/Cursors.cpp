/*
 * Draws the mouse cursors and their soft shadows around the origin, which is the hot spot. Only
 * the western arrow is described, as a pixel table and as a sharp outline; a half turn yields its
 * eastern partner. drawCursor() pairs a style with two colours by frame number. drawCursorShadow()
 * reuses the sharp outline and the ring's radius, so a change to either carries over to the
 * shadow.
 */
#include <string_view>

#include "art/Clips.h"
#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

/// The western arrow: "#" is its outline and "." its inside. The last column holds the hot spot.
constexpr std::string_view pixelArrow[]{
    "     ##       ", //
    "    #.#       ", //
    "   #..#       ", //
    "  #...########", //
    " #............", //
    "#.............", //
    " #............", //
    "  #...########", //
    "   #..#       ", //
    "    #.#       ", //
    "     ##       ", //
};
constexpr double pixel = 1.5;
constexpr double ringRadius = 8;

/// The pixels with that mark, as one outline so that no seams show between them.
Path pixelsOf(char mark) {
    Path pixels;
    // Column 13 and row 5 are centred on the origin: (13 - 13.5) * 1.5 = -0.75 is the near edge of
    // a pixel 1.5 wide. The half turn therefore maps the last column onto itself, and the arrows
    // join without a gap.
    for (std::size_t row = 0; row < std::size(pixelArrow); ++row)
        for (std::size_t column = 0; column < pixelArrow[row].size(); ++column)
            if (pixelArrow[row][column] == mark)
                pixels.add(Path::rect({(column - 13.5) * pixel, (row - 5.5) * pixel, pixel, pixel}));
    return pixels;
}

/// The western arrow, open where it meets the other.
Path sharpArrow() {
    return Path::polyline({{0, -2.4}, {-10.5, -2.4}, {-10.5, -7.2}, {-19.5, 0}, {-10.5, 7.2}, {-10.5, 2.4}, {0, 2.4}});
}

// A half turn works as a mirror because the arrows are the same above and below their axis.
Path mirrored(const Path& path) {
    return path.transformed(Matrix::rotation(180));
}

Path bothWays(Path path) {
    return path.add(mirrored(path));
}

Drawing pixlyArrows(Colour west, Colour east) {
    const Path outline = pixelsOf('#');
    Drawing cursor;
    cursor.fill(bothWays(pixelsOf('.').add(outline)), play::white).fill(outline, west).fill(mirrored(outline), east);
    return cursor.fill(Path::rect({-pixel / 2, -pixel / 2, pixel, pixel}), play::ink);
}

Drawing sharpArrows(Colour west, Colour east) {
    const Path arrow = sharpArrow();
    Drawing cursor;
    // The white stroke reaches 1.7 from the line and the coloured one 1, which leaves a rim of
    // 0.7. The arrows are stroked open, so no line crosses the join.
    cursor.stroke(bothWays(arrow), play::white.withAlpha(0.85), 3.4).fill(bothWays(arrow), play::white);
    cursor.stroke(arrow, west, 2).stroke(mirrored(arrow), east, 2);
    return cursor.fill(Path::circle({}, 1), play::ink);
}

Drawing sight() {
    Path lines = Path::circle({}, ringRadius);
    for (int turn = 0; turn < 4; ++turn)
        lines.add(Path::line({0, ringRadius - 2.5}, {0, ringRadius + 4}).transformed(Matrix::rotation(90 * turn)));
    Drawing cursor;
    cursor.stroke(lines, play::white, 4).stroke(lines, play::navy, 2);
    return cursor.fill(Path::circle({}, 2.4), play::white).fill(Path::circle({}, 1.5), play::red.base);
}

}

Drawing drawCursor(int frame) {
    const Colour yellow = play::yellow.base.mixed(play::yellow.dark, 0.25);
    switch (frame) {
    case 1: return pixlyArrows(play::ink, play::ink);
    case 2: return pixlyArrows(play::red.base, play::blue.base);
    case 3: return pixlyArrows(yellow, play::green.base);
    case 4: return sharpArrows(play::ink, play::ink);
    case 5: return sharpArrows(play::red.base, play::blue.base);
    case 6: return sharpArrows(yellow, play::green.base);
    default: return sight();
    }
}

// It spreads evenly all around, because it turns with the cursor.
Drawing drawCursorShadow(int frame) {
    if (frame == 2) return Drawing().blurred(Path::circle({}, ringRadius + 3), play::ink.withAlpha(0.28), 5);
    // Stretched more in height than in width, as the shaft is just 4.8 high: it becomes 7.7, while
    // the tips move from 19.5 to 21.8.
    return Drawing().blurred(bothWays(sharpArrow()).transformed(Matrix::scaling(1.12, 1.6)), play::ink.withAlpha(0.6),
                             5);
}

}
