#pragma once

#include <array>
#include <optional>

#include "rules/Constants.h"

class Grid;
class MovingThing;

/// One square of the board. It paints its own part of the level's background; atoms and ends are drawn above that.
class Cell {
public:
    Cell(int cellNumber, Grid& grid, int renderScale);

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
    bool redrawMyBorders = false;

    C::Content currentContent() const { return content_; }
    /// Repaints the cell if its looks change, and tells the board when black wall comes or goes.
    void setCurrentContent(C::Content content);
    bool isBlack() const { return content_ == C::CONTENT_BLACK_WALL; }

    /// Paints the picture for that content, unless the cell shows it already.
    void displayContentVisually(C::Content content);
    /// Paints the cell whatever it shows now.
    void repaint();

    /// Indexed by C::Neighbour. Beyond the edge everything is black.
    std::array<bool, C::NEIGHBOURS> getCellNeighbourDataOnIfTheyAreBlackOrNot() const;
    /// As the crow flies, in cells.
    double getDistance(const Cell& other) const;

private:
    void setThatMyBordersAndMyNeighboursBordersShouldBeRedrawn();

    Grid& grid_;
    C::Content content_ = C::CONTENT_NOTHING;
    /// The frame of the still sheet that was last painted here.
    std::optional<int> displayedIndex_;
};
