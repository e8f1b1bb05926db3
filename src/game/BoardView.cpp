/*
 * Turns a cell's content into a frame number and paints only when that number differs from the one
 * last recorded for the cell. Where black wall comes or goes, it also marks the borders to be
 * redrawn, which drawBorders() later passes to the layers.
 */
#include "game/BoardView.h"

#include "art/StillFrames.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "game/LevelLayers.h"
#include "rules/Grid.h"

namespace {

// A pending wall's frame depends on its shield as well as its colour, so the same content can call
// for a new picture.
int frameFor(C::Content content, const PendingWalls& walls) {
    if (const auto colour = colourOfWall(content)) return still::pendingWall(*colour, walls.hasIntactShield(*colour));
    return content == C::CONTENT_BLACK_WALL ? still::blackWall : still::emptyCell;
}

}

void BoardView::show(const Grid& grid, int cell, C::Content content) {
    const int frame = frameFor(content, grid.walls);
    std::optional<int>& displayed = displayedIndex_[cell];
    if (frame == displayed) return;

    // Must be worked out before displayed is overwritten below, as it needs the old frame to
    // notice black that goes.
    const bool blackComesOrGoes = frame == still::blackWall || displayed == still::blackWall;
    if (blackComesOrGoes && grid.drawBlackWall() && layers_.drawsBorders()) setThatBordersAroundShouldBeRedrawn(cell);

    const int scale = layers_.renderScale();
    const int left = grid.cell(cell).left(scale), top = grid.cell(cell).top(scale);
    if (frame == still::blackWall && grid.drawBlackWall()) {
        layers_.paintWallOnBackground(LevelLayers::Wall::Solid, left, top);
    } else {
        const bool shows = frame != still::blackWall && zvc->lasting().drawPendingWall;
        layers_.paintStillFrame(shows ? frame : still::emptyCell, left, top);
    }
    // Records the frame called for, even if an empty cell was painted in its place. After a change
    // of drawBlackWall() or drawPendingWall, only repaint() brings unchanged cells up to date.
    displayed = frame;
}

void BoardView::repaint(const Grid& grid) {
    for (int cell = 0; cell < C::CELLS; ++cell) {
        displayedIndex_[cell].reset();
        show(grid, cell, grid.getCellContent(cell));
    }
}

void BoardView::showRestOfBgGraphic(const Grid& grid) {
    const int scale = layers_.renderScale();
    for (const Cell& cell : grid.cells()) {
        if (!cell.isBlack())
            layers_.paintWallOnBackground(LevelLayers::Wall::Translucent, cell.left(scale), cell.top(scale));
    }
}

void BoardView::drawBorders(const Grid& grid) {
    if (layers_.drawsBorders()) layers_.drawBorders(grid, redrawBorders_);
}

// A cell's change affects the borders of its neighbours too, so they are marked with it; a side
// without a neighbour is skipped.
void BoardView::setThatBordersAroundShouldBeRedrawn(int cell) {
    redrawBorders_.set(cell);
    for (const C::Direction direction : C::NEIGHBOUR_DIRECTIONS) {
        const int neighbour = C::getNumberOfCellNextToGivenCell(cell, direction);
        if (neighbour != C::NO_CELL) redrawBorders_.set(neighbour);
    }
}
