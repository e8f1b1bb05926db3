#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Rehearsal.h"

namespace solver {

/// A part of the open board that one straight wall across its mouth would shut off from the rest.
struct Pen {
    Area cells;
    int mouth;
    /// The wall across the mouth.
    Area wall;
};

/// The pens of a space: for each run of its cells along a row or a column from black wall to black wall, which is the
/// wall that a flag on it would build, all that the wall would cut off from the greater part, if that is small.
std::vector<Pen> pensOf(const Area& space, int mostCells);

/// Whether an atom can come into the part: it needs an open square of two by two.
bool roomForAnAtom(const Area& part);

/// The walls that shut atoms off one by one in parts of their own, shortest first, each part apart from those before
/// it: the least area that shutting in the next few atoms asks.
struct Walls {
    std::array<int, 4> lengths{};
    std::size_t count = 0;
};

/// Of pens that each have room for an atom.
Walls wallsToShutIn(std::vector<Pen> pens);

/// Where the level ends while most of the board is still open, every wall before the last is paid from the little
/// area it allows, and each atom but the ones that the last build takes needs a wall of its own to shut it in first:
/// a board whose area left cannot pay for those walls leaves the last build all of them to catch at once, which it
/// hardly ever can. What the atoms short of their walls cost.
double unpaidWalls(const Rehearsal& now, int atoms, const Walls& walls);

/// What a trap costs the last build: the cells the atom keeps in it, and its mouth, which the last wall must shut while
/// the atom is inside, so that a wide mouth asks for a long stay.
inline constexpr int mouthWeight = 2;

/// The pens of a space, and what they offer atoms that go where they can reach.
struct Pens {
    /// Larger pens are kept as steps towards smaller ones.
    static constexpr int mostCells = 160;
    static constexpr int noTrap = mostCells + mouthWeight * C::ROWS;

    std::vector<Pen> all;
    /// Of the pens with room for an atom within the reach: the cheapest as a trap, and the walls to shut atoms in.
    int trapCost = noTrap;
    /// And the fewest cells that such a pen leaves open.
    int trapCells = noTrap;
    Walls walls;
};

/// The pens only change with the black wall, which many states share; the reach picks the space and its atoms' part.
class PenCache {
public:
    const Pens& of(const Area& black, const Area& space, const Area& reach);

private:
    static constexpr std::size_t mostKept = 50'000;
    std::unordered_map<std::uint64_t, std::pair<std::pair<Area, Area>, Pens>> known_;
};

}
