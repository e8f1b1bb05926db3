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
    // Each cell joins the space of the open cells above it and to its left; a space is named by its first cell, and
    // the spaces are numbered in the order of their first cells. Then all are listed by space, each space's cells in
    // ascending order.
    std::array<int, C::CELLS> first;
    const auto firstOf = [&](int cell) {
        while (first[cell] != cell) {
            first[cell] = first[first[cell]];
            cell = first[cell];
        }
        return cell;
    };
    for (int cell = 0; cell < C::CELLS; ++cell) {
        first[cell] = cell;
        if (grid_.cells[cell].isBlack()) continue;
        const bool up = cell >= C::COLUMNS && !grid_.cells[cell - C::COLUMNS].isBlack();
        const bool left = cell % C::COLUMNS > 0 && !grid_.cells[cell - 1].isBlack();
        if (up && left) {
            const int above = firstOf(cell - C::COLUMNS), before = firstOf(cell - 1);
            first[cell] = std::min(above, before);
            first[std::max(above, before)] = first[cell];
        } else if (up || left) {
            first[cell] = firstOf(up ? cell - C::COLUMNS : cell - 1);
        }
    }
    int spaces = 0;
    firstCellOfSpace_.fill(0);
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (grid_.cells[cell].isBlack()) {
            spaceOfCell_[cell] = noSpace;
            continue;
        }
        const int space = first[cell] == cell ? spaces++ : spaceOfCell_[firstOf(cell)];
        spaceOfCell_[cell] = space;
        ++firstCellOfSpace_[space + 1];
    }
    for (int space = 1; space <= spaces; ++space) firstCellOfSpace_[space] += firstCellOfSpace_[space - 1];
    std::array<int, C::CELLS + 1> filled = firstCellOfSpace_;
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (spaceOfCell_[cell] != noSpace) cellsBySpace_[filled[spaceOfCell_[cell]]++] = cell;
    spaceCount_ = spaces;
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
    const int space = spaceOf(cell);
    if (space == noSpace) return 0;
    int atoms = 0;
    grid_.atomCells().forEach([&](int atom) { atoms += spaceOfCell_[atom] == space; });
    return atoms;
}

bool Spaces::isAlone(int cell) const {
    const int space = spaceOf(cell);
    if (space == noSpace) return true;
    bool alone = true;
    grid_.atomCells().forEach([&](int atom) { alone &= atom == cell || spaceOfCell_[atom] != space; });
    return alone;
}

int Spaces::getNumberOfCellsInArea(int cell, int weight) const {
    return static_cast<int>(around(cell).size()) - weight * countAtomsAround(cell);
}

double Spaces::getNumberOfBallsInSpaceOfGivenCellDividedByTheTotalNumberOfBalls(int cell) const {
    const int atoms = grid_.atomCells().size();
    return atoms == 0 ? 0 : countAtomsAround(cell) / static_cast<double>(atoms);
}

bool Spaces::thereIsConstructionInSameAreaAs(int cell) const {
    const int space = spaceOf(cell);
    if (space == noSpace) return false;
    bool found = false;
    grid_.endCells().forEach([&](int end) { found |= spaceOfCell_[end] == space; });
    return found;
}

bool Spaces::areAllBallsInTheirOwnSpace() const {
    bool all = true;
    grid_.atomCells().forEach([&](int atom) { all &= isAlone(atom); });
    return all;
}

bool Spaces::isARedBallInTheSameAreaAsABlueBall() const {
    SpaceSet withRed, withBlue;
    grid_.atomCells().forEach([&](int cell) {
        const Ball* ball = grid_.getInhabitantIfBallDirect(cell);
        if (!ball) return;
        if (ball->gfxAppearance == C::GFX_BALL) withRed.set(spaceOf(cell));
        if (ball->gfxAppearance == C::GFX_BALL_BLUEWHITE) withBlue.set(spaceOf(cell));
    });
    return (withRed & withBlue).any();
}

std::vector<int> Spaces::desertedCells() const {
    if (stale_) survey();
    SpaceSet inhabited;
    const auto inhabit = [&](int cell) { inhabited.set(spaceOfCell_[cell]); };
    grid_.atomCells().forEach(inhabit);
    grid_.endCells().forEach(inhabit);
    std::vector<int> deserted;
    if (static_cast<int>(inhabited.count()) == spaceCount_) return deserted;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (spaceOfCell_[cell] != noSpace && !inhabited[spaceOfCell_[cell]]) deserted.push_back(cell);
    }
    return deserted;
}
