#include "playfield/MovingThing.h"

#include "rules/Grid.h"

MovingThing::MovingThing(Grid& grid, C::Content content, C::Gfx look, int renderScale)
    : typeContent(content), picture(look), grid_(&grid), renderScale_(renderScale) {}

MovingThing::~MovingThing() = default;

void MovingThing::updatePosition(int cell) {
    if (onlyUpdatePositionIfTargetCellHasContentNothing && !grid_->isEmpty(cell)) return;
    if (oldGridPosition == C::NO_CELL || oldGridPosition == cell)
        grid_->placeInCell(*this, cell);
    else
        grid_->moveFromCell(*this, oldGridPosition, cell);
    interpolate(0);
}

void MovingThing::placeAnew(int cell) {
    grid_->placeInCell(*this, cell);
    interpolate(0);
}

void MovingThing::interpolate(double t) {
    x = oldX + (desiredX - oldX) * t;
    y = oldY + (desiredY - oldY) * t;
}
