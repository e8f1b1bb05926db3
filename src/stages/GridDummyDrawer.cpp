/*
 * Gathers the chosen patterns into one set of walls and then writes that set to the grid, so a
 * cell shared by several patterns is changed once.
 */
#include "stages/GridDummyDrawer.h"

#include <utility>

#include "game/Host.h"
#include "game/Lasting.h"
#include "rules/Grid.h"
#include "stages/StagePatterns.h"

void GridDummyDrawer::stamp(Grid& grid, const Stamps& stamps) {
    WallSet walls = StagePatterns::frame(stamps.frameRows, stamps.frameColumns);
    if (stamps.titleOrMap) {
        // The flag is read and cleared in one step, so the next call draws a random map.
        const bool title = std::exchange(zvc->lasting().actuallyDrawZorvaneText, false);
        walls |= title ? StagePatterns::title() : StagePatterns::getRandomMap(grid.chance());
    }
    if (stamps.randomMap) walls |= StagePatterns::getRandomMap(grid.chance());
    if (stamps.helpfulStart) walls |= StagePatterns::helpfulStart(grid.chance().next());

    for (int cell = 0; cell < C::CELLS; ++cell)
        if (walls[cell]) grid.changeContent(cell, C::CONTENT_BLACK_WALL);
}
