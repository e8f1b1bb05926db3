#pragma once

#include "shared/Constants.h"

/// A diagonal as it leaves a wall that lies above or below.
constexpr C::Direction flipNorthAndSouth(C::Direction diagonal) {
    switch (diagonal) {
    case C::DIRECTION_NORTH_EAST: return C::DIRECTION_SOUTH_EAST;
    case C::DIRECTION_SOUTH_EAST: return C::DIRECTION_NORTH_EAST;
    case C::DIRECTION_NORTH_WEST: return C::DIRECTION_SOUTH_WEST;
    default: return C::DIRECTION_NORTH_WEST;
    }
}

/// A diagonal as it leaves a wall that lies to the left or the right.
constexpr C::Direction flipEastAndWest(C::Direction diagonal) {
    switch (diagonal) {
    case C::DIRECTION_NORTH_EAST: return C::DIRECTION_NORTH_WEST;
    case C::DIRECTION_NORTH_WEST: return C::DIRECTION_NORTH_EAST;
    case C::DIRECTION_SOUTH_EAST: return C::DIRECTION_SOUTH_WEST;
    default: return C::DIRECTION_SOUTH_EAST;
    }
}
