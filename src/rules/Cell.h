#pragma once

#include "shared/Constants.h"

class MovingThing;

/// One square of the board: what it holds. The board changes it, and the level's board view paints it.
class Cell {
public:
    explicit Cell(int cellNumber);

    const int number;
    const int colNumber;
    const int rowNumber;

    /// The atom or end that stands here.
    MovingThing* inhabitant() const { return inhabitant_; }
    /// The cell lay in the space of a captured freeze atom.
    bool isFrozen() const { return frozen_; }

    C::Content currentContent() const { return content_; }
    bool isBlack() const { return content_ == C::CONTENT_BLACK_WALL; }

    /// The top left corner, in pixels at that render scale.
    int left(int renderScale) const { return colNumber * C::CELL_WIDTH * renderScale; }
    int top(int renderScale) const { return rowNumber * C::CELL_HEIGHT * renderScale; }
    /// As the crow flies, in cells.
    double getDistance(const Cell& other) const;

private:
    /// Only the board changes what a cell holds, so that it can take note of black wall and of looks.
    friend class Grid;

    C::Content content_ = C::CONTENT_NOTHING;
    MovingThing* inhabitant_ = nullptr;
    bool frozen_ = false;
};
