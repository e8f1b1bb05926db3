/*
 * Counts a spin once the pointer has been in all four corners of the game area, in whatever order,
 * without a long pause.
 */
#include "app/Spin.h"

#include "shared/Constants.h"

bool Spin::completedBy(platform::Point stagePoint, int ticks) {
    constexpr int patience = 80;
    if (ticks - lastProgress_ > patience) {
        *this = {};
        lastProgress_ = ticks;
        return false;
    }
    const bool left = stagePoint.x < C::GAME_WIDTH * 0.45;
    const bool right = stagePoint.x > C::GAME_WIDTH * 0.55;
    const bool top = stagePoint.y < C::GAME_HEIGHT * 0.45;
    const bool bottom = stagePoint.y > C::GAME_HEIGHT * 0.55;
    // Top left is 0, top right 1, bottom left 2, bottom right 3.
    const int corner = right + 2 * bottom;
    if (left == right || top == bottom || corners_[corner]) return false;
    lastProgress_ = ticks;
    if (!corners_.set(corner).all()) return false;
    corners_.reset();
    return true;
}
