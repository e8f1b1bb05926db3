/*
 * Moves a stroke's direction to the other axis, pairing east with south and west with north; one
 * already on the wanted axis stays.
 */
#include "game/Host.h"

void Stroke::toggleStrokeDirection(bool vertical) {
    if (vertical) {
        if (strokeDirection == C::DIRECTION_EAST) strokeDirection = C::DIRECTION_SOUTH;
        if (strokeDirection == C::DIRECTION_WEST) strokeDirection = C::DIRECTION_NORTH;
    } else {
        if (strokeDirection == C::DIRECTION_NORTH) strokeDirection = C::DIRECTION_WEST;
        if (strokeDirection == C::DIRECTION_SOUTH) strokeDirection = C::DIRECTION_EAST;
    }
}
