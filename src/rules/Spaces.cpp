/*
 * Groups the cells that are not black into spaces and answers questions about them. A change of
 * black wall merely marks the tables stale; the next question surveys the grid once and later ones
 * reuse the result. Methods that read spaceOfCell_ directly do so only after a step that has
 * refreshed it. Black cells carry noSpace, which is negative and must be ruled out before it
 * serves as an index.
 */
#include "rules/Spaces.h"

#include <algorithm>
#include <bit>
#include <bitset>

#include "playfield/Ball.h"
#include "rules/Grid.h"

namespace {

/// There cannot be more spaces than cells.
using SpaceSet = std::bitset<C::CELLS>;

}

// Const because it refills only the mutable tables. It joins runs row by row, then numbers the
// spaces and counts their cells, then lists the cells by space.
void Spaces::survey() const {
    // The open cells of a row fall into runs, and a run joins the space of each run above that it touches. A space is
    // named by its first run, the spaces are numbered in the order of their first cells, and each space lists its
    // cells in ascending order.
    struct Run {
        int first, length;
    };
    // A run has at least one cell, so there can be no more runs than cells.
    std::array<Run, C::CELLS> runs;
    std::array<int, C::CELLS> firstRun;
    const auto firstRunOf = [&](int run) {
        while (firstRun[run] != run) {
            // Shortens the path while walking it: with 5 pointing to 3 and 3 to 1, run 5 is made
            // to point straight to 1.
            firstRun[run] = firstRun[firstRun[run]];
            run = firstRun[run];
        }
        return run;
    };
    // One bit for each column, the lowest for column 0. The shift needs fewer than 32 columns.
    constexpr std::uint32_t wholeRow = (std::uint32_t{1} << C::COLUMNS) - 1;
    int runCount = 0;
    for (int row = 0, above = 0; row < C::ROWS; ++row) {
        const int rowStart = runCount;
        // Takes the lowest run off the mask each time round: 0110111 in binary gives columns 0 to
        // 2, then 4 to 5, and then ends the loop at zero.
        for (std::uint32_t open = ~grid_.blackColumnsInRow(row) & wholeRow; open;) {
            const int begin = std::countr_zero(open), length = std::countr_one(open >> begin);
            open &= ~(((std::uint64_t{1} << length) - 1) << begin);
            const int run = runCount++;
            runs[run] = {row * C::COLUMNS + begin, length};
            firstRun[run] = run;
            for (int other = above; other < rowStart; ++other) {
                const int column = runs[other].first % C::COLUMNS;
                // Runs must share a column; touching at a corner is not enough. A run on columns 2
                // to 4 joins one above that starts at column 4, but not one that starts at 5.
                if (column >= begin + length || column + runs[other].length <= begin) continue;
                const int mine = firstRunOf(run), theirs = firstRunOf(other);
                // The lower number must stay the root. The numbering below relies on meeting a
                // space's root before its other runs, when spaceOfRun[root] is already set.
                firstRun[std::max(mine, theirs)] = std::min(mine, theirs);
            }
        }
        above = rowStart;
    }
    std::array<int, C::CELLS> spaceOfRun;
    int spaces = 0;
    spaceOfCell_.fill(noSpace);
    firstCellOfSpace_.fill(0);
    for (int run = 0; run < runCount; ++run) {
        const int root = firstRunOf(run);
        const int space = spaceOfRun[run] = root == run ? spaces++ : spaceOfRun[root];
        std::fill_n(spaceOfCell_.begin() + runs[run].first, runs[run].length, space);
        // Sizes are stored one place further on, so that the running sum turns them into starts:
        // sizes 4 and 3 give 0, 4, 3 and then 0, 4, 7. Space 1 thus takes places 4 to 6, and the
        // last entry closes the last space.
        firstCellOfSpace_[space + 1] += runs[run].length;
    }
    for (int space = 1; space <= spaces; ++space) firstCellOfSpace_[space] += firstCellOfSpace_[space - 1];
    // A copy serves as the write positions, since around() needs the starts unchanged. Runs are
    // visited in board order, which keeps each space's cells ascending.
    std::array<int, C::CELLS + 1> filled = firstCellOfSpace_;
    for (int run = 0; run < runCount; ++run) {
        int& next = filled[spaceOfRun[run]];
        for (int cell = runs[run].first; cell < runs[run].first + runs[run].length; ++cell)
            cellsBySpace_[next++] = cell;
    }
    spaceCount_ = spaces;
    stale_ = false;
}

int Spaces::spaceOf(int cell) const {
    if (stale_) survey();
    // A cell off the board is answered like a black one.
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
    // A cell without a space counts as alone. The cell need not hold an atom itself: an empty one
    // is alone if no atom shares its space.
    if (space == noSpace) return true;
    bool alone = true;
    grid_.atomCells().forEach([&](int atom) { alone &= atom == cell || spaceOfCell_[atom] != space; });
    return alone;
}

// With weight 1, a space of 15 cells and 2 atoms gives 13; with weight 0 it gives its full 15.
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
    // One bit for each space, so a space in both sets holds both kinds.
    SpaceSet withRed, withBlue;
    grid_.atomCells().forEach([&](int cell) {
        const Ball* ball = grid_.getInhabitantIfBallDirect(cell);
        if (!ball) return;
        if (ball->gfxAppearance() == C::GFX_BALL) withRed.set(spaceOf(cell));
        if (ball->gfxAppearance() == C::GFX_BALL_BLUEWHITE) withBlue.set(spaceOf(cell));
    });
    return (withRed & withBlue).any();
}

std::vector<int> Spaces::desertedCells() const {
    if (stale_) survey();
    SpaceSet inhabited;
    // Atoms and ends must stand on cells that are not black: bitset::set throws std::out_of_range
    // for noSpace.
    const auto inhabit = [&](int cell) { inhabited.set(spaceOfCell_[cell]); };
    grid_.atomCells().forEach(inhabit);
    grid_.endCells().forEach(inhabit);
    std::vector<int> deserted;
    // If each space is inhabited, the scan of the board is spared.
    if (static_cast<int>(inhabited.count()) == spaceCount_) return deserted;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (spaceOfCell_[cell] != noSpace && !inhabited[spaceOfCell_[cell]]) deserted.push_back(cell);
    }
    return deserted;
}
