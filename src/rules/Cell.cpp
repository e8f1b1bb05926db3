/*
 * Derives a cell's column and row from its number, and straight distances from those: 3 across and
 * 4 down make 5.
 */
#include "rules/Cell.h"

#include <cmath>

#include "rules/Geometry.h"

Cell::Cell(int cellNumber) : number(cellNumber), colNumber(C::columnOf(cellNumber)), rowNumber(C::rowOf(cellNumber)) {}

double Cell::getDistance(const Cell& other) const {
    const int across = colNumber - other.colNumber;
    const int down = rowNumber - other.rowNumber;
    return std::sqrt(across * across + down * down);
}
