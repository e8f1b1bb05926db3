#pragma once

#include "rules/Constants.h"

class MovingThing;

/// One square of the board: what it holds. The board changes it, and the level's board view paints it.
class Cell {
public:
    Cell(int cellNumber, int renderScale);

    const int number;
    const int colNumber;
    const int rowNumber;
    /// The top left corner, in pixels at the render scale.
    const int x;
    const int y;

    /// The atom or end that stands here.
    MovingThing* inhabitant = nullptr;
    /// The cell lay in the space of a captured freeze atom.
    bool frozen = false;

    C::Content currentContent() const { return content_; }
    bool isBlack() const { return content_ == C::CONTENT_BLACK_WALL; }

    /// As the crow flies, in cells.
    double getDistance(const Cell& other) const;

private:
    /// Only the board changes what a cell holds, so that it can take note of black wall and of looks.
    friend class Grid;

    C::Content content_ = C::CONTENT_NOTHING;
};
