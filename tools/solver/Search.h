#pragma once

#include <map>

#include "Goal.h"
#include "Moves.h"

namespace solver {

/// Moves by the key frame in which their ends go out.
struct Plan {
    std::map<int, Move> moves;
    int lastKeyFrame = 0;
};

/// Plays many futures side by side, a key frame at a time, and keeps the `width` most promising. None if they all die
/// out or the time runs out first.
std::optional<Plan> search(const Rehearsal& start, const Goal& goal, int width, Dice& dice);

}
