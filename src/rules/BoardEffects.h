#pragma once

#include <span>

#include "shared/EndColour.h"

class Level;

/// The after-images that the board's rules leave behind in a level, each only if the player has asked for it.
namespace BoardEffects {

/// The floor of a filled space fades from its first and last cells toward its middle. The cells are ascending.
void fill(const Level& level, std::span<const int> cells);
/// The floor of a cell lost to the minimum area.
void automaticWall(const Level& level, int cell);
/// These two come just before the wall turns black or is cleared away.
void wallbuilderSuccessFadeEffect(const Level& level, EndColour colour, bool shielded);
/// The wall fades outward from the hit, along the path on which it was laid. The extra cell may be C::NO_CELL.
void wallbuilderFailFadeEffect(const Level& level, std::span<const int> path, int extraCell, int hitCell,
                               EndColour colour, bool shielded);

}
