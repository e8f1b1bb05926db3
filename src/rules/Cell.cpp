#include "rules/Cell.h"

#include <cmath>

#include "art/StillFrames.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "game/Level.h"
#include "game/LevelLayers.h"
#include "rules/Grid.h"

namespace {

/// Indexed by C::Neighbour.
constexpr std::array<C::Direction, C::NEIGHBOURS> neighbourDirections{
    C::DIRECTION_NORTH, C::DIRECTION_NORTH_EAST, C::DIRECTION_EAST, C::DIRECTION_SOUTH_EAST,
    C::DIRECTION_SOUTH, C::DIRECTION_SOUTH_WEST, C::DIRECTION_WEST, C::DIRECTION_NORTH_WEST};

bool isPainted(C::Content content) {
    return content == C::CONTENT_BLACK_WALL || colourOfWall(content);
}

int frameFor(C::Content content, const PendingWalls& walls) {
    if (const auto colour = colourOfWall(content)) return still::pendingWall(*colour, walls.hasIntactShield(*colour));
    return content == C::CONTENT_BLACK_WALL ? still::blackWall : still::emptyCell;
}

}

Cell::Cell(int cellNumber, Grid& grid, int renderScale)
    : number(cellNumber),
      colNumber(C::columnOf(cellNumber)),
      rowNumber(C::rowOf(cellNumber)),
      x(colNumber * C::CELL_WIDTH * renderScale),
      y(rowNumber * C::CELL_HEIGHT * renderScale),
      grid_(grid) {}

void Cell::setCurrentContent(C::Content content) {
    if (isPainted(content) || isPainted(content_)) displayContentVisually(content);
    if (content == C::CONTENT_BLACK_WALL || isBlack()) {
        grid_.blackStateChange = true;
        grid_.gottaCheckIfBallsAreInsideASmallSpace = true;
        grid_.spaces.blackWallChanged();
    }
    content_ = content;
}

void Cell::displayContentVisually(C::Content content) {
    const int frame = frameFor(content, grid_.walls);
    if (frame == displayedIndex_) return;

    LevelLayers& layers = grid_.level.layers();
    const bool blackComesOrGoes = frame == still::blackWall || displayedIndex_ == still::blackWall;
    if (blackComesOrGoes && grid_.drawBlackWall && layers.drawsBorders()) {
        setThatMyBordersAndMyNeighboursBordersShouldBeRedrawn();
    }

    if (frame == still::blackWall && grid_.drawBlackWall) {
        layers.paintWallOnBackground(false, x, y);
    } else {
        const bool shows = frame != still::blackWall && zvc->lasting().drawPendingWall;
        layers.paintStillFrame(shows ? frame : still::emptyCell, x, y);
    }
    displayedIndex_ = frame;
}

void Cell::repaint() {
    displayedIndex_.reset();
    displayContentVisually(content_);
}

void Cell::setThatMyBordersAndMyNeighboursBordersShouldBeRedrawn() {
    redrawMyBorders = true;
    for (const C::Direction direction : neighbourDirections) {
        const int neighbour = C::getNumberOfCellNextToGivenCell(number, direction);
        if (neighbour != C::NO_CELL) grid_.cells[neighbour].redrawMyBorders = true;
    }
}

std::array<bool, C::NEIGHBOURS> Cell::getCellNeighbourDataOnIfTheyAreBlackOrNot() const {
    std::array<bool, C::NEIGHBOURS> black{};
    for (int neighbour = 0; neighbour < C::NEIGHBOURS; ++neighbour) {
        black[neighbour] = grid_.isBlack(C::getNumberOfCellNextToGivenCell(number, neighbourDirections[neighbour]));
    }
    return black;
}

double Cell::getDistance(const Cell& other) const {
    const int across = colNumber - other.colNumber;
    const int down = rowNumber - other.rowNumber;
    return std::sqrt(across * across + down * down);
}
