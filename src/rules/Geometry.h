#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "shared/Constants.h"

namespace C {

/// What lies beyond the chamber's edge. The board reads it as black wall.
inline constexpr int NO_CELL = -1;

constexpr int columnOf(int cell) {
    return cell % COLUMNS;
}

constexpr int rowOf(int cell) {
    return cell / COLUMNS;
}

constexpr bool isOnBoard(int cell) {
    return cell >= 0 && cell < CELLS;
}

constexpr int nearestColumn(int column) {
    return std::clamp(column, 0, COLUMNS - 1);
}

constexpr int nearestRow(int row) {
    return std::clamp(row, 0, ROWS - 1);
}

/// NO_CELL beyond the edge.
constexpr int colRowToCellNumber(int column, int row) {
    return column >= 0 && column < COLUMNS && row >= 0 && row < ROWS ? row * COLUMNS + column : NO_CELL;
}

/// NO_CELL beyond the edge. Having no direction counts as west.
constexpr int getNumberOfCellNextToGivenCell(int cell, Direction direction) {
    const int column = cell % COLUMNS;
    const int row = cell / COLUMNS;
    switch (direction) {
    case DIRECTION_NORTH_WEST: return colRowToCellNumber(column - 1, row - 1);
    case DIRECTION_NORTH_EAST: return colRowToCellNumber(column + 1, row - 1);
    case DIRECTION_SOUTH_EAST: return colRowToCellNumber(column + 1, row + 1);
    case DIRECTION_SOUTH_WEST: return colRowToCellNumber(column - 1, row + 1);
    case DIRECTION_NORTH: return colRowToCellNumber(column, row - 1);
    case DIRECTION_EAST: return colRowToCellNumber(column + 1, row);
    case DIRECTION_SOUTH: return colRowToCellNumber(column, row + 1);
    default: return colRowToCellNumber(column - 1, row);
    }
}

constexpr Direction reverseDirection(Direction direction) {
    switch (direction) {
    case DIRECTION_NORTH_WEST: return DIRECTION_SOUTH_EAST;
    case DIRECTION_NORTH_EAST: return DIRECTION_SOUTH_WEST;
    case DIRECTION_SOUTH_EAST: return DIRECTION_NORTH_WEST;
    case DIRECTION_SOUTH_WEST: return DIRECTION_NORTH_EAST;
    case DIRECTION_NORTH: return DIRECTION_SOUTH;
    case DIRECTION_EAST: return DIRECTION_WEST;
    case DIRECTION_SOUTH: return DIRECTION_NORTH;
    default: return DIRECTION_EAST;
    }
}

/// Indexed by Neighbour.
inline constexpr std::array<Direction, NEIGHBOURS> NEIGHBOUR_DIRECTIONS{
    DIRECTION_NORTH, DIRECTION_NORTH_EAST, DIRECTION_EAST, DIRECTION_SOUTH_EAST,
    DIRECTION_SOUTH, DIRECTION_SOUTH_WEST, DIRECTION_WEST, DIRECTION_NORTH_WEST};
inline constexpr std::array AXIS_DIRECTIONS{DIRECTION_NORTH, DIRECTION_EAST, DIRECTION_SOUTH, DIRECTION_WEST};
inline constexpr std::array DIAGONAL_DIRECTIONS{DIRECTION_NORTH_EAST, DIRECTION_NORTH_WEST, DIRECTION_SOUTH_WEST,
                                                DIRECTION_SOUTH_EAST};

/// The cells that a diagonal move touches; NO_CELL beyond the edge.
struct MoveCells {
    int target;
    /// North or south of the start.
    int verticalSide;
    /// West or east of the start.
    int horizontalSide;
};

constexpr MoveCells getDestinationCellAndPassthroughCells(int cell, Direction diagonal) {
    const bool north = diagonal == DIRECTION_NORTH_WEST || diagonal == DIRECTION_NORTH_EAST;
    const bool west = diagonal == DIRECTION_NORTH_WEST || diagonal == DIRECTION_SOUTH_WEST;
    return {getNumberOfCellNextToGivenCell(cell, diagonal),
            getNumberOfCellNextToGivenCell(cell, north ? DIRECTION_NORTH : DIRECTION_SOUTH),
            getNumberOfCellNextToGivenCell(cell, west ? DIRECTION_WEST : DIRECTION_EAST)};
}

/// The cells of the nearest square ring round a cell, from that distance outward, that pass the test, in the order in
/// which a stuck atom draws where it jumps; none if no ring on the board has one.
template <typename Test>
std::vector<int> nearestRingOf(int cell, int distance, Test passes) {
    const int middleColumn = columnOf(cell), middleRow = rowOf(cell);
    std::vector<int> found;
    const auto consider = [&](int across, int down) {
        const int candidate = colRowToCellNumber(middleColumn + across, middleRow + down);
        if (candidate != NO_CELL && passes(candidate)) found.push_back(candidate);
    };
    for (int ring = distance; ring < COLUMNS; ++ring) {
        for (int across = 1 - ring; across < ring; ++across) {
            consider(across, -ring);
            consider(across, ring);
        }
        for (int down = -ring; down <= ring; ++down) {
            consider(-ring, down);
            consider(ring, down);
        }
        if (!found.empty()) return found;
    }
    return found;
}

}
