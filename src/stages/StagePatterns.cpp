/*
 * Turns text drawings into sets of wall cells and joins them into the title, random stages and
 * starting lines. WallPiece::walls reads one drawing, StagePattern::walls adds its symmetric
 * copies, and getRandomMap unites such patterns until the stage is full enough. Nothing is kept
 * between calls: what varies comes in through the chance argument.
 */
#include "stages/StagePatterns.h"

#include "platform/Numbers.h"
#include "rules/Geometry.h"

namespace {

// clang-format off
constexpr WallPiece titleLetters[] = {
    {2, 1, "XXXXX/"
           "....X/"
           "...X./"
           "..X../"
           "..X../"
           ".X.../"
           "X..../"
           "XXXXX"},
    {8, 1, ".XXX./"
           "X...X/"
           "X...X/"
           "X...X/"
           "X...X/"
           "X...X/"
           "X...X/"
           ".XXX."},
    {14, 1, "XXXX./"
            "X...X/"
            "X...X/"
            "XXXX./"
            "X.X../"
            "X..X./"
            "X...X/"
            "X...X"},
    {20, 1, "X...X/"
            "X...X/"
            "X...X/"
            "X...X/"
            "X...X/"
            ".X.X./"
            ".X.X./"
            "..X.."},
    {2, 10, "...X.../"
            "..X.X../"
            ".X...X./"
            "X.....X/"
            "X.....X/"
            "XXXXXXX/"
            "X.....X/"
            "X.....X/"
            "X.....X"},
    {11, 10, "X.....X/"
             "XX....X/"
             "X.X...X/"
             "X.X...X/"
             "X..X..X/"
             "X...X.X/"
             "X...X.X/"
             "X....XX/"
             "X.....X"},
    {20, 10, "XXXXXX/"
             "X...../"
             "X...../"
             "X...../"
             "XXXXX./"
             "X...../"
             "X...../"
             "X...../"
             "XXXXXX"},
};

// Ten cells each, from the right, left, top and bottom edge in this order. helpfulStart picks by
// index, so the order decides which line a number gives.
constexpr WallPiece helpfulStarts[] = {
    {18, 10, "XXXXXXXXXX"},
    {0, 9, "XXXXXXXXXX"},
    {15, 0, "X/X/X/X/X/X/X/X/X/X"},
    {14, 10, "X/X/X/X/X/X/X/X/X/X"},
};
// clang-format on

constexpr int bandWidth = 3;
// Counted on the union, so cells that patterns share count once.
constexpr std::size_t leastWallsOfAStage = 56;
// Measured in new cells, not in the pattern's own size: a big pattern that mostly covers existing
// walls still counts as small.
constexpr std::size_t largestSmallAddition = 20;

// Every table entry has its own index, and the drawn one is expanded with its copies here.
WallSet randomPattern(platform::Chance& chance) {
    const auto patterns = StagePatterns::PATTERNS;
    return patterns[chance.below(patterns.size())].walls();
}

// The band is three cells deep: a wall at column 2 lies in it, one at column 3, row 3 does not.
// One wall on either side is enough.
bool hasXAroundEdgeAndInCenter(const WallSet& walls) {
    const WallSet band = StagePatterns::frame(bandWidth, bandWidth);
    return (walls & band).any() && (walls & ~band).any();
}

}

WallSet WallPiece::walls() const {
    WallSet result;
    int x = column;
    int y = row;
    for (const char mark : rows) {
        // The cell is set before x moves on, so the first mark of a row lands on the piece's own
        // column.
        if (mark == 'X') result.set(C::colRowToCellNumber(x, y));
        ++x;
        // Has to come after the increment above. The slash also moves x, and the reset undoes
        // that; the other way round, later rows would start one column too far right.
        if (mark == '/') {
            x = column;
            ++y;
        }
    }
    return result;
}

WallSet StagePattern::walls() const {
    const WallSet drawn = piece.walls();
    // The loop reads the drawn cells and writes to this copy, so copies are not taken for drawn
    // cells in their turn.
    WallSet result = drawn;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (!drawn[cell]) continue;
        // Counting from the other end is a half-turn: column 6, row 5 goes to column 21, row 14.
        result.set(C::CELLS - 1 - cell);
        if (symmetry == Symmetry::Turned) continue;
        // Left to right, then top to bottom: 6, 5 also gives 21, 5 and 6, 14. With the half-turn
        // above, all four quarters are filled.
        result.set(C::colRowToCellNumber(C::COLUMNS - 1 - C::columnOf(cell), C::rowOf(cell)));
        result.set(C::colRowToCellNumber(C::columnOf(cell), C::ROWS - 1 - C::rowOf(cell)));
    }
    return result;
}

WallSet StagePatterns::title() {
    WallSet walls;
    for (const WallPiece& letter : titleLetters) walls |= letter.walls();
    return walls;
}

// The first pattern is taken whatever its size and does not count as a small addition.
WallSet StagePatterns::getRandomMap(platform::Chance& chance) {
    WallSet walls = randomPattern(chance);
    // A large pattern has to wait for two small ones, so that it does not make up the stage by itself.
    int smallAdditions = 0;
    // At least one more pattern is drawn even if the first already meets both conditions.
    do {
        const WallSet joined = walls | randomPattern(chance);
        // The union contains the old walls, so the unsigned difference cannot wrap. A pattern that
        // adds nothing gives 0 and counts as small.
        const bool small = joined.count() - walls.count() <= largestSmallAddition;
        if (small || smallAdditions >= 2) walls = joined;
        if (small) ++smallAdditions;
    } while (walls.count() < leastWallsOfAStage || !hasXAroundEdgeAndInCenter(walls));
    return walls;
}

// With four lines, 0.6 gives 2.4 and so index 2, the line from the top. A chance of 1 would give
// index 4, past the end.
WallSet StagePatterns::helpfulStart(double chance) {
    return helpfulStarts[platform::truncate(chance * std::size(helpfulStarts))].walls();
}

// The depths count at both ends: frame(3, 3) fills rows 0 to 2 and 17 to 19 and columns 0 to 2 and
// 25 to 27. Zero for both gives an empty set.
WallSet StagePatterns::frame(int rows, int columns) {
    WallSet walls;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        const int column = C::columnOf(cell);
        const int row = C::rowOf(cell);
        walls[cell] = row < rows || row >= C::ROWS - rows || column < columns || column >= C::COLUMNS - columns;
    }
    return walls;
}
