/*
 * Finds the small parts of a space that one straight wall would cut off, and prices them for the
 * solver's ratings. Pens are cut from full runs of open cells, picked cheapest first into a list
 * of walls, and those walls are set against the black cells the level still asks for. The cache
 * ties these steps together, so its result holds for one black wall and one reach.
 */
#include "Pens.h"

#include <algorithm>
#include <bit>

namespace solver {

std::vector<Pen> pensOf(const Area& space, int mostCells) {
    std::vector<Pen> pens;
    const auto tryRun = [&](Spot from, int step, int length) {
        Area wall;
        for (int cell = 0; cell < length; ++cell) wall.add(from + cell * step);
        const Area rest = space - wall;
        const int across = step == east ? south : east;
        Area cut, largest;
        for (int cell = 0; cell < length; ++cell)
            for (const Spot side : {from + cell * step - across, from + cell * step + across}) {
                if (!rest.has(side) || cut.has(side) || largest.has(side)) continue;
                Area part = rest.around(side);
                // The greatest part so far stays out of the cut: parts of 10, 30 and 20 cells
                // leave 30 as the rest and 30 cells cut.
                if (part.size() > largest.size()) std::swap(part, largest);
                cut = cut | part;
            }
        if (cut.any() && cut.size() <= mostCells) pens.push_back({cut, length, wall});
    };
    // One column past the edge is visited so that a run reaching it is closed too. Open columns 3
    // to 7 close at column 8 with length 5, and start at 3.
    for (int row = 0; row < C::ROWS; ++row)
        for (int column = 0, length = 0; column <= C::COLUMNS; ++column) {
            if (column < C::COLUMNS && space.has(spotAt(column, row))) {
                ++length;
                continue;
            }
            if (length > 0) tryRun(spotAt(column - length, row), east, length);
            length = 0;
        }
    for (int column = 0; column < C::COLUMNS; ++column)
        for (int row = 0, length = 0; row <= C::ROWS; ++row) {
            if (row < C::ROWS && space.has(spotAt(column, row))) {
                ++length;
                continue;
            }
            if (length > 0) tryRun(spotAt(column, row - length), south, length);
            length = 0;
        }
    return pens;
}

bool roomForAnAtom(const Area& part) {
    for (int row = 0; row + 1 < C::ROWS; ++row)
        for (int column = 0; column + 1 < C::COLUMNS; ++column) {
            const Spot spot = spotAt(column, row);
            if (part.has(spot) && part.has(spot + east) && part.has(spot + south) && part.has(spot + south + east))
                return true;
        }
    return false;
}

Walls wallsToShutIn(std::vector<Pen> pens) {
    std::ranges::sort(pens, {}, [](const Pen& pen) { return std::pair(pen.mouth, pen.cells.size()); });
    Walls walls;
    Area taken;
    for (const Pen& pen : pens) {
        if (walls.count == walls.lengths.size()) break;
        if (pen.cells.meets(taken)) continue;
        walls.lengths[walls.count++] = pen.mouth;
        taken = taken | pen.cells;
    }
    return walls;
}

double unpaidWalls(const Rehearsal& now, int atoms, const Walls& walls) {
    if (now.setup->cellsNeeded * 2 > C::CELLS || atoms < 2) return 0;
    int left = std::max(0, now.setup->cellsNeeded - now.blackCells), unpaid = 0;
    // With 30 cells left, four atoms and walls of 10, 12 and 15, the rest falls to 20, 8 and -7:
    // one unpaid wall, a cost of 100. A missing wall costs a whole board, so it is never paid.
    for (std::size_t atom = 0; atom + 1 < static_cast<std::size_t>(atoms); ++atom) {
        left -= atom < walls.count ? walls.lengths[atom] : C::CELLS;
        unpaid += left < 0;
    }
    return 100.0 * unpaid;
}

const Pens& PenCache::of(const Area& black, const Area& space, const Area& reach) {
    if (known_.size() > mostKept) known_.clear();
    const auto [at, fresh] = known_.try_emplace(black.hash() ^ std::rotl(reach.hash(), 17));
    auto& [key, pens] = at->second;
    // Hashes can collide, so the full areas are compared. The space is not part of the key: it
    // must follow from black and reach.
    if (fresh || key != std::pair(black, reach)) {
        key = {black, reach};
        pens = {.all = pensOf(space, Pens::mostCells)};
        std::vector<Pen> roomy;
        for (const Pen& pen : pens.all)
            if (roomForAnAtom(pen.cells & reach)) {
                pens.trapCost = std::min(pens.trapCost, pen.cells.size() + mouthWeight * pen.mouth);
                pens.trapCells = std::min(pens.trapCells, pen.cells.size());
                roomy.push_back(pen);
            }
        pens.walls = wallsToShutIn(std::move(roomy));
    }
    return pens;
}

}
