/*
 * Draws small help pictures on cards of one size, out of the same kinds of pieces and atoms that
 * the text in them speaks of. Chamber scenes are read by addChamber from maps of characters, while
 * tables and charts start from drawChartCard. Atoms are nodes of their own, added after the shape
 * that holds everything else, and the pieces, captions and callouts go into that shape's drawing.
 * No state is kept between calls, so the maps and figures written here settle what a picture
 * shows.
 */
#include "art/HelpPictures.h"

#include <algorithm>
#include <array>

#include "art/Atoms.h"
#include "art/Buttons.h"
#include "art/Lettering.h"
#include "art/Panels.h"
#include "art/Pieces.h"

namespace art {

using namespace platform;

namespace {

constexpr Rect whole{0, 0, helpPictureSize.width, helpPictureSize.height};
constexpr double bandHeight = 26;
constexpr TextStyle rowText = lettering::small.aligned(VerticalAlign::Middle);

// Paints the atom at three times its size on the card and scales it back, which leaves detail to
// spare when the picture is enlarged. With a side of 36, a bitmap 108 high gets the scale 36/108.
// The scaled height equals side, so half of side centres it vertically.
void addAtom(Node& picture, C::Gfx kind, Point centre, double side, double turn = 0) {
    constexpr double sharpness = 3;
    const double scale = sharpness * side / atomSize;
    Picture& atom = picture.add<Picture>(std::make_shared<Bitmap>(AtomPainter(kind, scale).paint(turn)));
    atom.setScale(side / atom.bitmap()->height());
    atom.setPosition(centre - Point{atom.width() / 2, side / 2});
}

/// A corner of the chamber. "#" is wall, "R" and "B" are ends, "r" and "b" pending wall, "V" and "H" flags, and the
/// digits 1, 3, 7 and 9 atoms that head as they lie on a numeric keypad.
using Map = std::array<std::string_view, 12>;

// The point is the middle of the tag and may lie between cells: x = 5 is the line between the
// fifth and sixth columns.
struct Callout {
    std::string_view text;
    /// In cells.
    Point at;
};

Point inChamber(Point cells) {
    return {1 + cells.x * C::CELL_WIDTH, 1 + cells.y * C::CELL_HEIGHT};
}

// Signs without a piece, such as ".", "#" and the digits, give an empty drawing, so addChamber can
// ask for every cell.
Drawing drawPiece(char sign) {
    switch (sign) {
    case 'R': return drawEnd(EndColour::Red);
    case 'B': return drawEnd(EndColour::Blue);
    case 'r': return drawPendingWall(EndColour::Red);
    case 'b': return drawPendingWall(EndColour::Blue);
    case 'V':
    case 'H':
        // Unlike the other pieces, a flag is moved half a cell left and up from the corner that
        // addChamber places it by.
        return Drawing().add(drawFlag(sign == 'V' ? Axis::UpDown : Axis::Across),
                             Matrix::translation(-C::CELL_WIDTH / 2, -C::CELL_HEIGHT / 2));
    default: return {};
    }
}

// The step is 5 pixels long, as its sides are 4 and 3, and y grows downward. For "3" it is (4, 3):
// the shaft runs from 16 to 28 pixels off the atom's centre and the tip lies at 36.5. Only the
// four diagonal digits have a meaning here; "5", say, would point up and left.
Drawing drawHeading(Point atom, char digit) {
    const Point step{digit == '3' || digit == '9' ? 4.0 : -4.0, digit < '5' ? 3.0 : -3.0}, across{-step.y, step.x};
    const Point neck = atom + step * 5.6;
    Drawing arrow;
    arrow.stroke(Path::line(atom + step * 3.2, neck), rgb(colour::navy), 2);
    return arrow.fill(Path::polygon({neck + across, neck + step * 1.7, neck - across}), rgb(colour::navy));
}

Drawing drawCallout(const Callout& callout) {
    constexpr TextStyle style = lettering::small.weighted(Weight::Bold).centred();
    const Point centre = inChamber(callout.at);
    const double width = textWidth(callout.text, style) + 16;
    const Rect tag{centre.x - width / 2, centre.y - 10, width, 20};
    Drawing drawing;
    // The navy plate, one pixel larger and drawn first, shows as an outline round the amber one.
    drawing.fill(plate(tag.grown(1), 5.5), rgb(colour::navy)).fill(plate(tag, 5), rgb(colour::amber));
    return drawing.text(callout.text, style, centre);
}

void addChamber(Node& picture, const Map& map, std::initializer_list<Callout> callouts) {
    const Drawing floor = drawFloor(2);
    // The shape joins the picture before the atoms but gets its drawing after the loop, so this
    // reference must stay valid while addAtom adds more nodes.
    Shape& board = picture.add<Shape>();
    Drawing floors, pieces;
    Path walls;
    for (std::size_t row = 0; row < map.size(); ++row) {
        for (std::size_t column = 0; column < map[row].size(); ++column) {
            const char sign = map[row][column];
            const Point corner = inChamber({1.0 * column, 1.0 * row});
            const Rect cell{corner.x, corner.y, C::CELL_WIDTH, C::CELL_HEIGHT};
            const Matrix placing = Matrix::translation(corner.x, corner.y);
            // Clipping keeps each copy of the floor drawing inside its own cell.
            floors.addClipped(Drawing().add(floor, placing), Path::rect(cell));
            pieces.add(drawPiece(sign), placing);
            if (sign == '#') walls.add(Path::rect(cell));
            if (sign < '1' || sign > '9') continue;
            pieces.add(drawHeading(cell.centre(), sign));
            // The turn depends on the cell, so atoms differ from each other but look the same each
            // time: row 1, column 3 gives 0.34.
            addAtom(picture, C::GFX_BALL, cell.centre(), atomSize, 0.13 * row + 0.07 * column);
        }
    }
    // The order matters: walls cover the floor, pieces lie over both, and the border and callouts
    // come last so that nothing in this drawing hides them.
    floors.fill(walls, rgb(colour::navyDeep)).add(pieces);
    floors.stroke(Path::rect(whole.grown(-1)), rgb(colour::navyDeep), 2, LineEnds::Square);
    for (const Callout& callout : callouts) floors.add(drawCallout(callout));
    board.setDrawing(drawCard(whole).add(floors));
}

// clang-format off
constexpr Map looseAtoms{
    "##......##",
    "#..3.....#",
    ".......1..",
    "..........",
    ".9........",
    ".....7..3.",
    "..........",
    "..3.......",
    "......9...",
    "..........",
    "#...7....#",
    "##......##"};
// Red and blue meet at y = 6, halfway down, and "The start" is level with that seam.
constexpr Map firstWall{
    "###.......",
    "###.....9.",
    "###...R...",
    "###...r...",
    "###...r...",
    "###...r...",
    "###...b...",
    "###...b...",
    "###...b...",
    "###...B.3.",
    "###.......",
    "###......."};
constexpr Map flags{
    "..........",
    "........1.",
    "..........",
    "..V.......",
    "..........",
    "..........",
    "..........",
    "......H...",
    "..........",
    "..9.......",
    "..........",
    ".........."};
// In the lower wall the red half has already turned to wall, while the blue half is still pending
// and an atom heads down towards it.
constexpr Map ends{
    "..........",
    "....H.....",
    "..........",
    "..........",
    ".RrrrbbbB.",
    "..........",
    "..........",
    "....3.....",
    "..........",
    "####bbbbB.",
    "..........",
    ".........."};
// The two open rooms have 12 cells each, 24 of 120 in all, which leaves the 80% that the callout
// names. Keep that sum when changing the map.
constexpr Map wonLevel{
    "##########",
    "#...######",
    "#3..######",
    "#...######",
    "#...######",
    "##########",
    "##########",
    "##########",
    "#####....#",
    "#####....#",
    "#####..7.#",
    "##########"};
// The lengths illustrate the callouts: 9 cells with the end for the fast wall, 5 for the slow one.
constexpr Map speeds{
    "..........",
    "..........",
    "..........",
    "bbbbbbbbB.",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "bbbbB.....",
    "..........",
    ".........."};
// clang-format on

Drawing drawChartCard(std::string_view title) {
    return drawHeadedCard(whole, bandHeight)
        .text(title, lettering::caption.coloured(rgb(colour::onNavy)).centred(), {whole.width / 2, bandHeight / 2});
}

// Eleven rows of 23.2 just fit: the last starts at 264 and its buttons end at 284 of 290. A
// twelfth would run off the card.
Drawing drawKeys() {
    struct Command {
        std::vector<std::string_view> keys;
        std::string_view effect;
    };
    const Command commands[] = {
        {{"Enter", "Esc"}, "Menu, or go on"},
        {{"P"}, "Pause"},
        {{"M"}, "Sound on or off"},
        {{"↑", "↓", "W", "S"}, "Vertical walls"},
        {{"←", "→", "A", "D"}, "Horizontal walls"},
        {{"B", "+"}, "Hold to speed up"},
        {{"F3"}, "Fast or slow game"},
        {{"Tab"}, "Hold to see the board"},
        {{"F", "F11"}, "Full screen"},
        {{"F5", "Pause"}, "Hide in the tray"},
        {{"Ctrl+Q"}, "Save and quit"},
    };
    constexpr TextStyle keyText = lettering::small.weighted(Weight::Bold).centred();
    Drawing table = drawChartCard("KEYS");
    double top = bandHeight + 6;
    for (const Command& command : commands) {
        double left = 16;
        for (const std::string_view key : command.keys) {
            // Short keys share the least width of 26, so four of them end at 16 + 4 * 26 + 3 * 4 =
            // 132, clear of the effects at 156.
            const Size size{std::max(26.0, textWidth(key, keyText) + 16), 20};
            table.add(drawButton(size, ButtonStyle::Plain, ControlState::Rest), Matrix::translation(left, top));
            table.text(key, keyText, {left + size.width / 2, top + 9});
            left += size.width + 4;
        }
        table.text(command.effect, rowText, {156, top + 10});
        top += 23.2;
    }
    return table;
}

// The points are written out here, not worked out, so a change to the bonus has to be carried over
// by hand. Five bars of 44 with gaps of 14 take 276 pixels, which leaves 23 on either side.
Drawing drawAreaBonus() {
    constexpr std::pair<const char*, int> bars[] = {
        {"80%", 0}, {"85%", 1750}, {"90%", 3500}, {"95%", 8750}, {"97.5%", 11375}};
    constexpr double base = 256, width = 44;
    Drawing chart = drawChartCard("AREA BONUS ON LEVEL 1");
    double left = 23;
    for (const auto& [share, points] : bars) {
        // The 2 keeps a bar visible at zero points; 11375 points give about 192 pixels, which
        // still leaves room for the figure under the title band.
        const double height = 2 + points / 60.0, middle = left + width / 2;
        chart.fill(Path::roundedRect({left, base - height, width, height}, 2, 2, 0, 0), rgb(colour::accent));
        chart.text(std::to_string(points), lettering::label.centred(), {middle, base - height - 12});
        chart.text(share, lettering::note.centred(), {middle, base + 16});
        left += width + 14;
    }
    return chart.add(drawRule({12, base}, {whole.width - 12, base}));
}

Drawing drawLists() {
    constexpr std::pair<const char*, const char*> lists[] = {{"Hall of fame", "For ever"},
                                                             {"Month", "The last 30 days"},
                                                             {"Week", "The last 7 days"},
                                                             {"Day", "The last 24 hours"}};
    Drawing chart = drawChartCard("HOW LONG A SCORE IS KEPT");
    double top = bandHeight + 18, length = whole.width - 36;
    for (const auto& [name, span] : lists) {
        chart.text(name, lettering::label, {18, top});
        chart.text(span, lettering::note.aligned(Align::Right), {whole.width - 18, top + 2});
        chart.fill(plate({18, top + 23, whole.width - 36, 18}, 5), rgb(colour::well));
        // This compares addresses, not text. It holds for the first row alone, because name is
        // read from the same array entry.
        chart.fill(plate({18, top + 23, length, 18}, 5), rgb(name == lists[0].first ? colour::amber : colour::accent));
        top += 61;
        // The bars only suggest shorter spans and are not to scale: 286, 120, 50 and 21 pixels.
        length *= 0.42;
    }
    return chart;
}

// The grid is three by three, with centres at x = 57, 161 and 265 and y = 54, 140 and 226. A tenth
// kind would land at y = 312, below the card, and would belie the title.
void addAtomKinds(Node& picture) {
    struct Kind {
        C::Gfx gfx;
        std::string_view name, role;
    };
    constexpr Kind kinds[] = {
        {C::GFX_BALL, "Zorv", "Just bounces"},
        {C::GFX_BALL_BLUEWHITE, "Blue", "Keep from red"},
        {C::GFX_BALL_MEDKIT, "Medkit", "Trap for a life"},
        {C::GFX_BALL_BONUS, "Bonus", "Trap for points"},
        {C::GFX_BALL_FREEZE, "Freeze", "Trap to stop all"},
        {C::GFX_BALL_GENERAL, "General", "Calls the others"},
        {C::GFX_BALL_MISSILE, "Missile", "Stuns your ends"},
        {C::GFX_BALL_DASH, "Dash", "Charges at walls"},
        {C::GFX_BALL_ADRENALINE, "Adrenaline", "Twice as fast"},
    };
    Shape& card = picture.add<Shape>();
    Drawing captions = drawChartCard("THE NINE ATOMS");
    for (int i = 0; i < std::ssize(kinds); ++i) {
        const Point centre{57.0 + i % 3 * 104, bandHeight + 28 + i / 3 * 86};
        addAtom(picture, kinds[i].gfx, centre, 36);
        captions.text(kinds[i].name, lettering::small.weighted(Weight::Bold).centred(), centre + Point{0, 29});
        captions.text(kinds[i].role, lettering::note.centred(), centre + Point{0, 43});
    }
    card.setDrawing(std::move(captions));
}

}

// The caller owns the node and, through it, the shapes and atoms. The switch has no default, so a
// new HelpPicture value without a case here would give an empty node.
std::unique_ptr<Node> makeHelpPicture(HelpPicture picture) {
    auto node = std::make_unique<Node>();
    node->takesPointer = false;
    switch (picture) {
    case HelpPicture::LooseAtoms: addChamber(*node, looseAtoms, {}); break;
    case HelpPicture::FirstWall:
        addChamber(*node, firstWall, {{"Cleared", {1.5, 6}}, {"The start", {8.5, 6}}, {"Will fill", {4.5, 6}}});
        break;
    case HelpPicture::Flags: addChamber(*node, flags, {{"Vertical", {2.5, 5.4}}, {"Horizontal", {6.5, 9.4}}}); break;
    case HelpPicture::Ends:
        addChamber(*node, ends,
                   {{"The flag: the start", {7.7, 1.5}},
                    {"Red end", {1.5, 5.7}},
                    {"Blue end", {8.5, 5.7}},
                    {"Pending wall", {5, 5.7}},
                    {"Safe", {2, 10.8}},
                    {"About to be lost", {6.5, 10.8}}});
        break;
    case HelpPicture::WonLevel: addChamber(*node, wonLevel, {{"80% cleared: level won", {5, 6.5}}}); break;
    case HelpPicture::Speeds:
        addChamber(*node, speeds,
                   {{"Fast: 9 cells a second, full points", {5, 2}}, {"Slow: nearly 5 cells, half points", {5, 8}}});
        break;
    case HelpPicture::Keys: node->add<Shape>(drawKeys()); break;
    case HelpPicture::AreaBonus: node->add<Shape>(drawAreaBonus()); break;
    case HelpPicture::Lists: node->add<Shape>(drawLists()); break;
    case HelpPicture::AtomKinds: addAtomKinds(*node); break;
    }
    return node;
}

}
