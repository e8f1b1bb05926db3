#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/EndColour.h"

class Ball;
class Grid;
class Wallbuilder;

/// The board as one line of text, for saved games: "T", a letter for the kind of each atom, "t", and a character for
/// each cell, which for atoms and ends also gives their heading.
namespace GridRepresentator {

std::string doExport(const Grid& grid);

/// The number of atoms in a stored text. None if no level can be built from it: it has no atom, an end in two
/// places, or a yellow or green end in a game without them.
std::optional<int> countAtomsIfUsable(std::string_view text, bool hasSecondPair);

/// Sets up a fresh board. The atoms are dealt to the atom cells in ascending order; those left over are no longer on
/// the board. A pending wall without its end is left out. Absent ends are null.
void doImport(std::string_view text, Grid& grid, const PerEnd<Wallbuilder*>& ends, std::span<Ball* const> balls);

}
