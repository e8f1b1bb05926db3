#pragma once

#include <utility>

#include "Rehearsal.h"

namespace solver {

/// Calls `visit` with each space and the number of atoms in it.
void eachSpace(const Rehearsal& now, const auto& visit) {
    Area seen;
    for (const Rehearsal::Atom& atom : now.atoms()) {
        if (seen.has(atom.spot)) continue;
        const Area space = now.spaceOf(atom.spot);
        seen = seen | space;
        visit(space, (space & now.atomSpots()).size());
    }
}

Area spotsOf(const Rehearsal& now, C::Gfx kind);

/// The largest space that holds atoms, and how many.
std::pair<Area, int> largestSpace(const Rehearsal& now);

inline constexpr int outOfReach = 200;

/// The least number of key frames that an atom needs from the nearest of the spots.
int distance(const Area& from, const Area& to, const Area& open, const Area& avoided = {});

/// Where the atoms of a space can go from that spot: an atom needs an open square of two by two to move.
Area reachOf(const Area& space, Spot spot);

/// Tells states apart by how far the atoms have been sorted into spaces.
int nicheBySpaces(const Rehearsal& now);

}
