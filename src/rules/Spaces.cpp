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
    int spaces = 0;
    int found = 0;
    for (int seed = 0; seed < C::CELLS; ++seed) {
        if (grid_.isBlack(seed) || spaceOfCell_[seed] != noSpace) continue;
        const auto reach = [&](int cell) {
            if (grid_.isBlack(cell) || spaceOfCell_[cell] != noSpace) return;
            spaceOfCell_[cell] = spaces;
            cellsBySpace_[found++] = cell;
        };
        // The list of cells found is also the queue of the flood.
        const int first = found;
        reach(seed);
        for (int next = first; next < found; ++next) {
            for (const C::Direction side : C::AXIS_DIRECTIONS)
                reach(C::getNumberOfCellNextToGivenCell(cellsBySpace_[next], side));
        }
        std::sort(cellsBySpace_.begin() + first, cellsBySpace_.begin() + found);
        firstCellOfSpace_[++spaces] = found;
    }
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
