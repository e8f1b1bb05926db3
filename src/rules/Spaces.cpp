#include "rules/Spaces.h"

#include <algorithm>
#include <bitset>

#include "playfield/Ball.h"
#include "rules/Grid.h"

namespace {

/// There cannot be more spaces than cells.
using SpaceSet = std::bitset<C::CELLS>;

}

void Spaces::survey() const {
    spaceOfCell_.fill(noSpace);
    // Each space is flooded from its first cell, the cells found making the queue; then all are listed by space, each
    // space's cells in ascending order.
    std::array<int, C::CELLS> queue;
    int spaces = 0;
    for (int seed = 0; seed < C::CELLS; ++seed) {
        if (grid_.isBlack(seed) || spaceOfCell_[seed] != noSpace) continue;
        int found = 0;
        const auto reach = [&](int cell) {
            if (grid_.isBlack(cell) || spaceOfCell_[cell] != noSpace) return;
            spaceOfCell_[cell] = spaces;
            queue[found++] = cell;
        };
        reach(seed);
        for (int next = 0; next < found; ++next) {
            const int cell = queue[next], column = cell % C::COLUMNS;
            if (cell >= C::COLUMNS) reach(cell - C::COLUMNS);
            if (column + 1 < C::COLUMNS) reach(cell + 1);
            if (cell + C::COLUMNS < C::CELLS) reach(cell + C::COLUMNS);
            if (column > 0) reach(cell - 1);
        }
        firstCellOfSpace_[++spaces] = found;
    }
    for (int space = 1; space <= spaces; ++space) firstCellOfSpace_[space] += firstCellOfSpace_[space - 1];
    std::array<int, C::CELLS + 1> filled = firstCellOfSpace_;
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (spaceOfCell_[cell] != noSpace) cellsBySpace_[filled[spaceOfCell_[cell]]++] = cell;
    stale_ = false;
}

int Spaces::spaceOf(int cell) const {
    if (stale_) survey();
    return C::isOnBoard(cell) ? spaceOfCell_[cell] : noSpace;
}

std::span<const int> Spaces::around(int cell) const {
    const int space = spaceOf(cell);
    if (space == noSpace) return {};
    return {cellsBySpace_.data() + firstCellOfSpace_[space], cellsBySpace_.data() + firstCellOfSpace_[space + 1]};
}

int Spaces::countAtomsAround(int cell) const {
    return static_cast<int>(std::ranges::count_if(around(cell), [&](int other) { return grid_.holdsAtom(other); }));
}

bool Spaces::isAlone(int cell) const {
    return std::ranges::none_of(around(cell), [&](int other) { return other != cell && grid_.holdsAtom(other); });
}

int Spaces::getNumberOfCellsInArea(int cell, int weight) const {
    return static_cast<int>(around(cell).size()) - weight * countAtomsAround(cell);
}

double Spaces::getNumberOfBallsInSpaceOfGivenCellDividedByTheTotalNumberOfBalls(int cell) const {
    const auto atoms = std::ranges::count(grid_.cells, C::CONTENT_BALL, &Cell::currentContent);
    return atoms == 0 ? 0 : countAtomsAround(cell) / static_cast<double>(atoms);
}

bool Spaces::thereIsConstructionInSameAreaAs(int cell) const {
    return std::ranges::any_of(around(cell),
                               [&](int other) { return colourOfEnd(grid_.getCellContent(other)).has_value(); });
}

bool Spaces::areAllBallsInTheirOwnSpace() const {
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (grid_.holdsAtom(cell) && !isAlone(cell)) return false;
    }
    return true;
}

bool Spaces::isARedBallInTheSameAreaAsABlueBall() const {
    SpaceSet withRed, withBlue;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        const Ball* ball = grid_.getInhabitantIfBallDirect(cell);
        if (!ball) continue;
        if (ball->gfxAppearance == C::GFX_BALL) withRed.set(spaceOf(cell));
        if (ball->gfxAppearance == C::GFX_BALL_BLUEWHITE) withBlue.set(spaceOf(cell));
    }
    return (withRed & withBlue).any();
}

std::vector<int> Spaces::desertedCells() const {
    SpaceSet inhabited;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (grid_.holdsAtom(cell) || colourOfEnd(grid_.getCellContent(cell))) inhabited.set(spaceOf(cell));
    }
    std::vector<int> deserted;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (!grid_.isBlack(cell) && !inhabited[spaceOf(cell)]) deserted.push_back(cell);
    }
    return deserted;
}
