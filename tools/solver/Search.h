#pragma once

#include <map>

#include "Goal.h"
#include "Moves.h"
#include "support/RoomWin.h"

namespace solver {

/// Moves by the key frame in which their ends go out.
struct Plan {
    std::map<int, Move> moves;
    int lastKeyFrame = 0;
};

/// The room as it would stand had one earlier press come a key frame early or late, at the same key frame as the
/// room itself. A hand may do that to any one press, and the later presses must still win there.
struct Shadow {
    Rehearsal world;
    /// Gestures of the moved press that are still to come, by key frame; they take the place of any other.
    std::map<int, Gesture> due;

    /// Plays the next key frame, with the gesture of the room's own line or the one due here.
    void play(const Gesture* gesture);
};

/// Plays many futures side by side, a key frame at a time, and keeps the `width` most promising. Each future carries
/// the shadows of the presses that brought chance in, and a move is kept only if it comes to the same in them. None
/// if they all die out or the time runs out first.
std::optional<Plan> search(const Rehearsal& start, const Goal& goal, int width, Dice& dice,
                           std::vector<Shadow> shadows = {});

}
