#pragma once

class Grid;

/// Whom a board tells what it does not settle by itself. A board without an owner plays on unseen.
class BoardOwner {
public:
    /// The content of the cell, or the shield of the wall in it, has changed in a way that may show.
    virtual void cellLooksChanged(const Grid& grid, int cell) = 0;

protected:
    ~BoardOwner() = default;
};
