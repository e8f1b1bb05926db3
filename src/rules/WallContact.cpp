/*
 * Judges the two ends of a path by the black wall beside them: whether a cell touches wall at all,
 * and whether two cells lie along one unbroken straight face. It keeps no state and reads the grid
 * at each call. The second test finds the wall beside the second cell and walks along it from the
 * first cell, both ways.
 */
#include "rules/WallContact.h"

#include "rules/Grid.h"

namespace {

bool hasBlackSide(const Grid& grid, int cell, C::Direction side) {
    return grid.isBlack(C::getNumberOfCellNextToGivenCell(cell, side));
}

std::vector<C::Direction> blackSides(const Grid& grid, int cell) {
    std::vector<C::Direction> sides;
    for (const C::Direction side : C::AXIS_DIRECTIONS) {
        if (hasBlackSide(grid, cell, side)) sides.push_back(side);
    }
    return sides;
}

/// Whether a walk that keeps the wall on that side leads from one cell to the other.
bool wallLeadsTo(const Grid& grid, int from, int to, C::Direction side, C::Direction heading) {
    // The starting cell is not tested, as the caller has already found wall on that side of it.
    // The walk must end, because the chamber's edge counts as black.
    int cell = from;
    do {
        cell = C::getNumberOfCellNextToGivenCell(cell, heading);
        if (grid.isBlack(cell) || !hasBlackSide(grid, cell, side)) return false;
    } while (cell != to);
    return true;
}

}

bool WallContact::isNextToBlackCellAndNotBlackCellItself(const Grid& grid, int column, int row) {
    const int cell = C::colRowToCellNumber(column, row);
    return !grid.isBlack(cell) && !blackSides(grid, cell).empty();
}

bool WallContact::notSittingOnTheSameWallOrTheSecondIsSittingOnTwoWalls(const Grid& grid, int firstColumn, int firstRow,
                                                                        int secondColumn, int secondRow) {
    const int first = C::colRowToCellNumber(firstColumn, firstRow);
    const int second = C::colRowToCellNumber(secondColumn, secondRow);
    const auto sides = blackSides(grid, second);
    // A second cell in a corner has two black sides and passes at once. One with no black side
    // also gets true, so touching wall has to be tested separately.
    if (sides.size() != 1 || !hasBlackSide(grid, first, sides.front())) return true;

    const C::Direction side = sides.front();
    // Wall to the north or south is followed east and west, other wall south and north. With wall
    // to the north and the cells at columns 2 and 6 of a row, a gap in that wall above column 4
    // stops the walk, and the answer is true.
    const C::Direction along =
        side == C::DIRECTION_NORTH || side == C::DIRECTION_SOUTH ? C::DIRECTION_EAST : C::DIRECTION_SOUTH;
    return !wallLeadsTo(grid, first, second, side, along) &&
           !wallLeadsTo(grid, first, second, side, C::reverseDirection(along));
}
