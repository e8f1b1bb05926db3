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

    /// Moves the thing into the cell on the board alone, if the cell is empty: its picture goes on its way as before.
    void jumpOnBoard(int cell);
    /// Its picture heads for the cell during the key frame; the board is left as it is.
    void glideTowards(int cell);
    /// Its picture stands where it was heading.
    void standStill();

    /// What the thing writes into the cell that it occupies.
    C::Content typeContent() const { return typeContent_; }
    /// The cell that it occupies; -1 until it is first placed.
    int cell() const { return oldGridPosition; }
    C::Direction direction() const { return moveDirection; }
    /// It heads that way from its next move on.
    void setDirection(C::Direction direction) { moveDirection = direction; }
    /// A corner of a cell, in pixels at the render scale.
    struct Corner {
        int x, y;
    };
    /// Where it is drawn at the start and at the end of the key frame.
    Corner drawnFrom() const { return {oldX, oldY}; }
    Corner drawnTo() const { return {desiredX, desiredY}; }

    /// Where it stands now, at the render scale: the corner of its cell as it moves from the old to the desired.
    platform::Point position() const { return {x_, y_}; }
    /// How it shows. An end is out while it is visible and opaque.
    bool visible() const { return visible_; }
    double alpha() const { return alpha_; }
    void show(double alpha) {
        visible_ = true;
        alpha_ = alpha;
    }
    void setAlpha(double alpha) { alpha_ = alpha; }
    /// The kind of picture; an end also says its frame, and how much larger than its cell it is drawn.
    C::Gfx picture() const { return picture_; }
    int pictureFrame() const { return pictureFrame_; }
    double pictureScale() const { return pictureScale_; }
    void setPictureScale(double scale) { pictureScale_ = scale; }

protected:
    MovingThing(Grid& grid, C::Content content, C::Gfx look, int renderScale);
    /// A copy still stands on the original's board until it is moved onto its own.
    MovingThing(const MovingThing&) = default;
    void moveOnto(Grid& grid) { grid_ = &grid; }

    Grid* grid_;
    const int renderScale_;

    int oldGridPosition = -1;
    int oldX = 0, oldY = 0;
    int desiredX = 0, desiredY = 0;
    C::Direction moveDirection = C::DIRECTION_NONE;

    int pictureFrame_ = 0;
    double pictureScale_ = 1;

private:
    /// Takes the cell on the board, and heads for it.
    void enter(int cell);

    const C::Content typeContent_;

protected:
    // What the view reads of it at every drawn step, together, and where an atom keeps its spin next.
    double alpha_ = 1;
    C::Gfx picture_;

private:
    double x_ = 0, y_ = 0;

protected:
    bool visible_ = true;
};
