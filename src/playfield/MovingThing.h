#pragma once

#include "platform/Geometry.h"
#include "shared/Constants.h"

class Grid;

/// Something that occupies a cell and moves from cell to cell at key frames: an atom or a wallbuilder end. It is
/// plain state; a view in the game reads where and how it shows.
class MovingThing {
public:
    MovingThing& operator=(const MovingThing&) = delete;
    virtual ~MovingThing();

    /// Moves the thing into the cell, on the board at once and on the screen during the coming key frame.
    virtual void updatePosition(int cell);
    /// Puts the thing into the cell as if it were new: it stands still, and the cell that it was in is left alone.
    void placeAnew(int cell);
    /// Puts the thing at the share t of its way through the key frame.
    void interpolate(double t);

    /// What the thing writes into the cell that it occupies.
    const C::Content typeContent;
    /// The cell that it occupies; -1 until it is first placed.
    int oldGridPosition = -1;
    /// Where it is drawn at the start and at the end of the key frame, in pixels at the render scale.
    int oldX = 0, oldY = 0;
    int desiredX = 0, desiredY = 0;
    C::Direction moveDirection = C::DIRECTION_NONE;
    bool onlyUpdatePositionIfTargetCellHasContentNothing = false;

    /// Where it stands now, at the render scale: the corner of its cell as it moves from the old to the desired.
    double x = 0, y = 0;
    platform::Point position() const { return {x, y}; }
    /// How it shows. An end is out while it is visible and opaque.
    bool visible = true;
    double alpha = 1;
    /// The kind of picture; an end also says its frame, and how much larger than its cell it is drawn.
    C::Gfx picture;
    int pictureFrame = 0;
    double pictureScale = 1;

protected:
    MovingThing(Grid& grid, C::Content content, C::Gfx look, int renderScale);
    /// A copy still stands on the original's board until it is moved onto its own.
    MovingThing(const MovingThing&) = default;
    void moveOnto(Grid& grid) { grid_ = &grid; }

    Grid* grid_;
    const int renderScale_;
};
