#pragma once

#include <memory>

#include "platform/Node.h"
#include "rules/Constants.h"

class Animation;
class Grid;

/// Something that occupies a cell and moves from cell to cell at key frames: an atom or a wallbuilder end.
class MovingThing : public platform::Node {
public:
    ~MovingThing() override;

    /// Moves the thing into the cell, on the board at once and on the screen during the coming key frame.
    virtual void updatePosition(int cell);
    /// Puts the thing into the cell as if it were new: it stands still, and the cell that it was in is left alone.
    void placeAnew(int cell);
    /// Draws the thing at the share t of its way through the key frame.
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

protected:
    MovingThing(Grid& grid, C::Content content, C::Gfx picture, int renderScale);

    void replacePicture(C::Gfx picture);

    Grid& grid_;
    const int renderScale_;
    std::unique_ptr<Animation> animation_;
};
