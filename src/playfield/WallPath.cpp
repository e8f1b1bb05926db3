/*
 * Turns a drawn path into the letters that an end follows, one share for each end, and reads those
 * letters back from the front.
 */
#include "playfield/WallPath.h"

#include <algorithm>
#include <vector>

#include "rules/Geometry.h"

namespace WallPath {
namespace {

char letterOfMove(int from, int to) {
    // Holds for neighbouring cells only; the higher number lies south or east.
    if (C::columnOf(from) == C::columnOf(to)) return to > from ? 'S' : 'N';
    return to > from ? 'E' : 'W';
}

}

// Needs at least one cell; a single cell gives just "*".
Share whole(std::span<const int> cells) {
    std::string way;
    for (std::size_t i = 1; i < cells.size(); ++i) way += letterOfMove(cells[i - 1], cells[i]);
    return {cells.front(), way + '*'};
}

Share firstHalf(std::span<const int> cells) {
    // An odd path gives its middle cell to this half: 5 cells split into 3 and 2.
    return whole(cells.first((cells.size() + 1) / 2));
}

Share secondHalf(std::span<const int> cells) {
    // A path of one cell goes to whichever end gets there first.
    const auto half = cells.last(std::max<std::size_t>(cells.size() / 2, 1));
    // Reversed, so that this end starts at the path's far end.
    return whole(std::vector<int>(half.rbegin(), half.rend()));
}

std::optional<C::Direction> nextDirection(std::string_view way) {
    switch (way.empty() ? '*' : way.front()) {
    case 'N': return C::DIRECTION_NORTH;
    case 'E': return C::DIRECTION_EAST;
    case 'S': return C::DIRECTION_SOUTH;
    case 'W': return C::DIRECTION_WEST;
    default: return std::nullopt;
    }
}

bool isUsedUp(std::string_view way) {
    return way == "*";
}

}
