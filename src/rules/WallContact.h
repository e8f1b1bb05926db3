#pragma once

class Grid;

/// Where a drawn path may begin and end. The chamber's edge counts as black wall; the cells must be on the board.
namespace WallContact {

bool isNextToBlackCellAndNotBlackCellItself(const Grid& grid, int column, int row);
/// False when the path only comes back to the straight face of wall that it left.
bool notSittingOnTheSameWallOrTheSecondIsSittingOnTwoWalls(const Grid& grid, int firstColumn, int firstRow,
                                                           int secondColumn, int secondRow);

}
