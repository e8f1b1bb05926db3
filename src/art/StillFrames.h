#pragma once

#include "shared/EndColour.h"

/// The frames of the still sheet, each one cell in size.
namespace still {

inline constexpr int emptyCell = 0;
/// Only a marker: black wall is painted from the level's wall colour or picture.
inline constexpr int blackWall = 1;
inline constexpr int frameCount = 34;

constexpr int end(EndColour colour, bool sensitive, bool stunned) {
    const int offset = static_cast<int>(colour);
    if (stunned) return (sensitive ? 30 : 26) + offset;
    return sensitive ? 18 + offset : PerEnd<int>{{2, 3, 14, 15}}[colour];
}

constexpr int pendingWall(EndColour colour, bool shielded = false) {
    return shielded ? 22 + static_cast<int>(colour) : PerEnd<int>{{4, 5, 16, 17}}[colour];
}

}
