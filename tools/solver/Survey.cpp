/*
 * Measures a room's spaces and distances for the goals to rate, mostly by growing an area step by
 * step until it meets its target or stops changing.
 */
#include "Survey.h"

namespace solver {

Area spotsOf(const Rehearsal& now, C::Gfx kind) {
    Area spots;
    for (const Rehearsal::Atom& atom : now.atoms())
        if (atom.kind == kind) spots.add(atom.spot);
    return spots;
}

std::pair<Area, int> largestSpace(const Rehearsal& now) {
    std::pair<Area, int> largest;
    eachSpace(now, [&](const Area& space, int atoms) {
        if (space.size() > largest.first.size()) largest = {space, atoms};
    });
    return largest;
}

// Grows backwards from `to`, one step a round, so the first round that meets `from` has the
// shortest way.
int distance(const Area& from, const Area& to, const Area& open, const Area& avoided) {
    Area reached = to & open;
    for (int steps = 0;; ++steps) {
        if (reached.meets(from)) return steps;
        const Area further = reached.spreadThrough(open) - avoided;
        if (further == reached) return outOfReach;
        reached = further;
    }
}

Area reachOf(const Area& space, Spot spot) {
    Area reach;
    reach.add(spot);
    for (Area before; before != reach;) {
        before = reach;
        reach = reach.spreadThrough(space);
    }
    return reach;
}

// Packs four numbers in base 16, black cells in bands of 28: 60 black, 3 lives, 2 spaces and a
// crowd of 4 give 2, 35, 562, then 8996.
int nicheBySpaces(const Rehearsal& now) {
    int spaces = 0, crowd = 0;
    eachSpace(now, [&](const Area&, int atoms) {
        ++spaces;
        crowd = std::max(crowd, atoms);
    });
    return ((now.blackCells / 28 * 16 + now.lives) * 16 + spaces) * 16 + crowd;
}

}
