#pragma once

#include <array>
#include <span>
#include <vector>

#include "shared/Constants.h"

class Grid;

/// A space is a set of cells that are not black and hang together by their sides. Atoms, ends and pending walls lie
/// inside spaces and never divide them, so the spaces are worked out only after black wall has come or gone.
class Spaces {
public:
    explicit Spaces(const Grid& grid) : grid_(grid) {}
    /// For a copy of the board, with the same cells.
    Spaces(const Spaces& other, const Grid& grid)
        : grid_(grid),
          stale_(other.stale_),
          spaceOfCell_(other.spaceOfCell_),
          cellsBySpace_(other.cellsBySpace_),
          firstCellOfSpace_(other.firstCellOfSpace_),
          spaceCount_(other.spaceCount_) {}
    Spaces(const Spaces&) = delete;
    Spaces& operator=(const Spaces&) = delete;

    void blackWallChanged() { stale_ = true; }

    /// The cells of that cell's space, ascending; none for a black cell. Good until the next question.
    std::span<const int> around(int cell) const;
    int countAtomsAround(int cell) const;
    /// No other cell of the space holds an atom.
    bool isAlone(int cell) const;

    /// The size of the space, less the weight for each atom in it.
    int getNumberOfCellsInArea(int cell, int weight) const;
    /// 0 on a board without atoms.
    double getNumberOfBallsInSpaceOfGivenCellDividedByTheTotalNumberOfBalls(int cell) const;
    bool isAdrenalineBallAlone(int cell) const { return isAlone(cell); }
    /// Whether an end stands in the space.
    bool thereIsConstructionInSameAreaAs(int cell) const;
    bool areAllBallsInTheirOwnSpace() const;
    bool isARedBallInTheSameAreaAsABlueBall() const;
    /// The cells, ascending, of the spaces that hold neither an atom nor an end.
    std::vector<int> desertedCells() const;

private:
    static constexpr int noSpace = -1;

    int spaceOf(int cell) const;
    void survey() const;

    const Grid& grid_;
    mutable bool stale_ = true;
    mutable std::array<int, C::CELLS> spaceOfCell_{};
    /// The cells of space 0, then those of space 1, and so on.
    mutable std::array<int, C::CELLS> cellsBySpace_{};
    mutable std::array<int, C::CELLS + 1> firstCellOfSpace_{};
    mutable int spaceCount_ = 0;
};
