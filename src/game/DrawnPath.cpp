/*
 * Gathers the cells of a path as the pointer moves, and judges after each move whether it joins
 * two walls. `drawWall` begins or extends the path; `drawWallComplete` sends a finished one out to
 * be built and drops any other. From then until `finishedDeployingWallbuilders`, drawing and
 * aborting are ignored, so the cells stay as they are while the ends use them.
 */
#include "game/DrawnPath.h"

#include <algorithm>
#include <utility>

#include "game/Game.h"
#include "game/Host.h"
#include "game/Level.h"
#include "playfield/PlayArea.h"
#include "rules/Geometry.h"
#include "rules/WallContact.h"

void DrawnPath::drawWall(int column, int row, Pen pen) {
    const bool isDown = pen == Pen::Down;
    if (pendingDeployment_ || !level_.game().isRunning() || level_.outcome() != C::OUTCOME_UNDECIDED) return;
    column = C::nearestColumn(column);
    row = C::nearestRow(row);

    if (!cells_.empty())
        extendTo(column, row);
    else if (isDown || !hasBegun_)
        begin(column, row);
    level_.renderHighlights();
}

void DrawnPath::begin(int column, int row) {
    if (!WallContact::isNextToBlackCellAndNotBlackCellItself(level_.playArea().grid, column, row)) return;
    hasBegun_ = true;
    putInDrawPath(column, row);
    // A gap of one cell needs no drawing.
    finished_ = (isBlack(column, row - 1) && isBlack(column, row + 1)) ||
                (isBlack(column - 1, row) && isBlack(column + 1, row));
}

void DrawnPath::extendTo(int column, int row) {
    const int first = cells_.front();
    // Going back to the first cell changes nothing, not even whether the path is finished.
    if (C::colRowToCellNumber(column, row) == first) return;
    // The second try goes on from where the first was blocked, as the cells added so far stay in
    // the path.
    if (!continuePathTo(column, row, Order::ColumnsFirst)) continuePathTo(column, row, Order::RowsFirst);
    // A path still of one cell keeps the verdict that `begin` gave it.
    if (cells_.size() == 1) return;

    const auto& grid = level_.playArea().grid;
    const int lastColumn = C::columnOf(cells_.back()), lastRow = C::rowOf(cells_.back());
    finished_ = WallContact::isNextToBlackCellAndNotBlackCellItself(grid, lastColumn, lastRow) &&
                WallContact::notSittingOnTheSameWallOrTheSecondIsSittingOnTwoWalls(
                    grid, C::columnOf(first), C::rowOf(first), lastColumn, lastRow);
}

bool DrawnPath::continuePathTo(int column, int row, Order order) {
    const bool columnsFirst = order == Order::ColumnsFirst;
    int c = C::columnOf(cells_.back()), r = C::rowOf(cells_.back());
    // From column 3, row 3 to column 5, row 4, columns first passes (4,3), (5,3) and (5,4); rows
    // first passes (3,4), (4,4) and (5,4). Single steps keep the cells side neighbours even when
    // the pointer skips some.
    while (c != column || r != row) {
        if (c != column && (columnsFirst || r == row))
            c += c < column ? 1 : -1;
        else
            r += r < row ? 1 : -1;
        if (!putInDrawPath(c, r)) return false;
    }
    return true;
}

bool DrawnPath::putInDrawPath(int column, int row) {
    const int cell = C::colRowToCellNumber(column, row);
    // A cell may occur only once, so the path can neither cross itself nor be drawn back.
    if (isBlack(column, row) || std::ranges::count(cells_, cell) > 0) return false;
    cells_.push_back(cell);
    zvc->raise(C::AUDIO_EVENT_PAINT);
    return true;
}

bool DrawnPath::isBlack(int column, int row) const {
    return level_.playArea().grid.isBlack(C::colRowToCellNumber(column, row));
}

void DrawnPath::drawWallComplete() {
    if (pendingDeployment_) return;
    if (!finished_) return discard();

    // Asking settles which pair goes out. The ends take their cells from the path, not from the queue.
    level_.playArea().deployment.shouldRedAndBlueBeDeployed();
    // Set before the call: if the deployment reported its end from within, setting this afterwards
    // would block drawing for good.
    pendingDeployment_ = true;
    level_.deployAlongDrawnPath();
}

void DrawnPath::drawWallAbort() {
    if (pendingDeployment_) return;
    if (!std::exchange(abortArmed_, true)) return;
    discard();
    // `discard` has cleared this. Without setting it again, the next move of a pointer still held
    // down would begin a new path.
    hasBegun_ = true;
}

void DrawnPath::finishedDeployingWallbuilders() {
    pendingDeployment_ = false;
    discard();
}

void DrawnPath::discard() {
    cells_.clear();
    finished_ = abortArmed_ = hasBegun_ = false;
    level_.renderHighlights();
}
