#include "stages/GridDummyDrawer.h"

#include <utility>

#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Runtime.h"
#include "rules/Grid.h"
#include "stages/StagePatterns.h"

void GridDummyDrawer::stamp(Grid& grid, const Stamps& stamps) {
    WallSet walls = StagePatterns::frame(stamps.frameRows, stamps.frameColumns);
    if (stamps.titleOrMap) {
        const bool title = std::exchange(zvc->lasting().actuallyDrawZorvaneText, false);
        walls |= title ? StagePatterns::title() : StagePatterns::getRandomMap();
    }
    if (stamps.randomMap) walls |= StagePatterns::getRandomMap();
    if (stamps.helpfulStart) walls |= StagePatterns::helpfulStart(platform::random());

    for (int cell = 0; cell < C::CELLS; ++cell)
        if (walls[cell]) grid.changeContent(cell, C::CONTENT_BLACK_WALL);
}
