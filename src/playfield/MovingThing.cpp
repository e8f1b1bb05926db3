/*
 * Keeps a thing's cell on the board and slides its picture between two corners, the old and the
 * desired one, by the share that interpolate is given.
 */
#include "playfield/MovingThing.h"

#include "rules/Grid.h"

MovingThing::MovingThing(Grid& grid, C::Content content, C::Gfx look, int renderScale)
    : grid_(&grid), renderScale_(renderScale), typeContent_(content), picture_(look) {}

MovingThing::~MovingThing() = default;

void MovingThing::updatePosition(int cell) {
    if (oldGridPosition == C::NO_CELL || oldGridPosition == cell) {
        placeAnew(cell);
        return;
    }
    grid_->leave(*this, oldGridPosition);
    // Has to precede enter, which sets a new goal: the goal reached last becomes the start of the
    // next slide.
    standStill();
    enter(cell);
    interpolate(0);
}

void MovingThing::placeAnew(int cell) {
    enter(cell);
    standStill();
}

void MovingThing::jumpOnBoard(int cell) {
    if (!grid_->isEmpty(cell)) return;
    const Corner from = drawnFrom(), to = drawnTo();
    // Named with its class so that no override runs. It replaces the corners, which is why they
    // were saved first.
    MovingThing::updatePosition(cell);
    oldX = from.x;
    oldY = from.y;
    desiredX = to.x;
    desiredY = to.y;
}

void MovingThing::glideTowards(int cell) {
    desiredX = grid_->cell(cell).left(renderScale_);
    desiredY = grid_->cell(cell).top(renderScale_);
}

void MovingThing::standStill() {
    oldX = desiredX;
    oldY = desiredY;
    interpolate(0);
}

void MovingThing::interpolate(double t) {
    x_ = oldX + (desiredX - oldX) * t;
    y_ = oldY + (desiredY - oldY) * t;
}

void MovingThing::enter(int cell) {
    grid_->occupy(*this, cell);
    glideTowards(cell);
    oldGridPosition = cell;
}
