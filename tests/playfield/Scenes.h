#pragma once

#include <ostream>
#include <string_view>

#include "playfield/PlayArea.h"
#include "support/Driver.h"

inline constexpr C::Direction NW = C::DIRECTION_NORTH_WEST, NE = C::DIRECTION_NORTH_EAST, SW = C::DIRECTION_SOUTH_WEST,
                              SE = C::DIRECTION_SOUTH_EAST;

using Spots = std::vector<Spot>;

inline void PrintTo(const Spot& spot, std::ostream* out) {
    *out << '(' << spot.column << ", " << spot.row << ')';
}

/// Adds an atom that a black cell above and one below keep from moving, though its space is open to both sides.
void park(Board& board, Spot spot, C::Gfx kind = C::GFX_BALL);
/// An open chamber whose one atom is parked at (26, 1), out of the way.
Board quietChamber(std::string mods);
/// Writes letters of the board's text form into a saved game, rightward from the spot.
void write(SavedGame& saved, Spot spot, std::string_view letters);
/// The board with a red wall under way in row 10: pending from column 5, its end at column 15 and heading east.
SavedGame withRedWallUnderWay(const Board& board);

/// Small pictures and no sound files: these tests neither look nor listen.
Driver::Options plainOptions();
Driver resume(const SavedGame& saved);
Driver resume(const Board& board);

/// Deploys, and runs to the key frame in which the ends leave and make their first move.
void launchEnds(Driver& play, Spot spot, Orientation orientation);
Spot spotOf(int cell);
Spot spotOfEnd(const Driver& play, EndColour colour);
/// None if there is no atom of the kind.
std::optional<Spot> spotOfAtom(const Driver& play, C::Gfx kind);

inline PlayArea& fieldOf(const Driver& play) {
    return play.level().playArea();
}
