/*
 * Scatters lava letters over a string with one character for each cell, sharing a fixed amount
 * evenly among the kinds whose mods are on. Each placement draws a random cell and walks on from
 * there to a free one.
 */
#include "rules/LavaLayout.h"

#include <algorithm>

#include "platform/Chance.h"
#include "rules/ModSet.h"
#include "rules/ZoneKeys.h"
#include "shared/Constants.h"

namespace {

constexpr int usualAmount = 54;
constexpr char noLava = ' ';
constexpr char stillLava = 'S';

/// The only cells on which room R13 has still lava.
constexpr std::string_view roomPattern =
    ".....S.....S.S......S......."
    "....S..S....S.S.SS...SS.S..S"
    "S.S.......S....S...S..S...S."
    ".....S..SS....S...S.SS.S...."
    "....S.SS....S...S.......SS.."
    ".S........SS.....SS.....SS.."
    "S.......S..............S.S.."
    "....S.................S...S."
    "..S..S.....................S"
    ".....S.................S..S."
    "...S..S................S...."
    "..S...S...............S.S..."
    "...SS................S.....S"
    "S..S.....................S.."
    ".S..S..........S.....S.S...."
    "..S...S.....S....S.....S.S.."
    "...S.S.....SS..S...S..S.S..."
    "S.....S..SS......S.....S...."
    "..S.....S....SS...S..S...S.."
    ".....S.S...S....S...S...S...";
static_assert(roomPattern.size() == C::CELLS);
// With fewer marks than lava to place, the search in freeCellOfRoomPattern would never end.
static_assert(std::ranges::count(roomPattern, stillLava) == 2 * usualAmount, "It must take the most lava there can be");

int randomCell(platform::Chance& chance) {
    return chance.below(C::CELLS);
}

int freeCellAnywhere(std::string_view lava, platform::Chance& chance) {
    // If the cell is taken, the walk goes one cell on or one row down at random, wrapping at the
    // end. At most 108 of the 560 cells are ever filled, so there is a free one to find.
    int cell = randomCell(chance);
    while (lava[cell] != noLava) cell = (cell + (chance.next() < 0.5 ? 1 : C::COLUMNS)) % C::CELLS;
    return cell;
}

int freeCellOfRoomPattern(std::string_view lava, platform::Chance& chance) {
    // Only still lava blocks a marked cell; lava of another kind there does not.
    int cell = randomCell(chance);
    while (roomPattern[cell] != stillLava || lava[cell] == stillLava) cell = (cell + 1) % C::CELLS;
    return cell;
}

}

std::string distributeLava(const ModSet& mods, platform::Chance& chance) {
    const auto isOn = [&](const C::LavaKind& kind) { return mods.has(kind.mod); };
    const int total = mods.has("BRN") ? 2 * usualAmount : usualAmount;

    std::string lava(C::CELLS, noLava);
    for (const C::LavaKind& kind : C::LAVA_KINDS) {
        if (!isOn(kind)) continue;
        const bool keepsToPattern = kind.letter == stillLava && mods.has("R13");
        // The division drops the remainder: 54 among four kinds gives 13 each, 52 in all. The
        // count is at least one here, as this kind is on.
        for (auto left = total / std::ranges::count_if(C::LAVA_KINDS, isOn); left > 0; --left) {
            lava[keepsToPattern ? freeCellOfRoomPattern(lava, chance) : freeCellAnywhere(lava, chance)] = kind.letter;
        }
    }
    return lava;
}
