#pragma once

#include <deque>
#include <map>

#include "Goal.h"
#include "Moves.h"
#include "support/RoomWin.h"

namespace solver {

/// Moves by the key frame in which their ends go out.
struct Plan {
    std::map<int, Move> moves;
    int lastKeyFrame = 0;
    /// Whether it comes to a win, or only leads the way as far as the search looked.
    bool wins = true;
};

/// The room as it would stand had earlier presses come a slip early or late, at the same key frame as the room
/// itself. A hand does that to any press, to several at once, and the later presses must still win there.
struct Shadow {
    Rehearsal world;
    /// Gestures of a moved press that are still to come, by key frame; they take the place of any other.
    std::map<int, Gesture> due;
    /// The worlds of the last key frames, the earliest first, where a press that comes early is made.
    std::deque<Rehearsal> past = {};
    /// How many of them are kept: a slip, in key frames.
    std::size_t reach = 1;
    /// How the next press of the room's own line lands here: a slip early, on time or late.
    int slip = 0;
    /// The room under chance of its own: a hand that cannot foresee chance plays as if it might go either way, so this
    /// one is kept to the end, even where it stands as the room's own line does for now.
    bool otherChance = false;

    /// Plays the next key frame, with the gesture of the room's own line or the one due here.
    void play(const Gesture* gesture);
};

/// When a hand may press: not before a key frame, and a number of key frames after the press before; and by how many
/// key frames a press slips (none for a way that need only hold when pressed on time).
struct Timing {
    int earliest = 0;
    int between = 4;
    int slip = 1;
    /// How many key frames ahead the search looks before it answers with the most promising way so far; none for 0,
    /// when it looks on to a win.
    int horizon = 0;
    /// Beyond this many shadows a future keeps a sample of them: more hold a plan to more of the ways a hand slips.
    std::size_t shadows = 10;
};

/// Plays many futures side by side, a key frame at a time, and keeps the `width` most promising. Each future carries
/// the shadows of the presses that brought chance in, and a move is kept only if it comes to the same in them. None
/// if they all die out or the time runs out first. With a horizon, the way of the most promising future when it is
/// reached, which need not win.
std::optional<Plan> search(const Rehearsal& start, const Goal& goal, int width, Dice& dice,
                           std::vector<Shadow> shadows = {}, Timing timing = {});

}
