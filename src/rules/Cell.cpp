#include "rules/Cell.h"

#include <cmath>

#include "rules/Geometry.h"

Cell::Cell(int cellNumber, int renderScale)
    : number(cellNumber),
      colNumber(C::columnOf(cellNumber)),
      rowNumber(C::rowOf(cellNumber)),
      x(colNumber * C::CELL_WIDTH * renderScale),
      y(rowNumber * C::CELL_HEIGHT * renderScale) {}

double Cell::getDistance(const Cell& other) const {
    const int across = colNumber - other.colNumber;
    const int down = rowNumber - other.rowNumber;
    return std::sqrt(across * across + down * down);
}
