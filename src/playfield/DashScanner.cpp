/*
 * Follows a dash atom's path over the board to see whether it meets pending wall or the path of an
 * end that is building. lookAhead walks the path cell by cell, and scan turns its finding into a
 * sighting, using the memory of earlier scans to decide whether the atom may leap.
 */
#include "playfield/DashScanner.h"

#include <algorithm>
#include <utility>

#include "playfield/Diagonals.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"

namespace {

constexpr int mirrorBouncesFollowed = 2;

struct Find {
    bool spotted = false;
    /// Pending wall that lies straight ahead, further off than the next cell.
    std::optional<int> inPlainView;
};

bool headingTowardsWallbuilderPath(const PlayArea& playArea, const C::MoveCells& move, int keyFrames) {
    return std::ranges::any_of(playArea.ends(), [&](const Wallbuilder* end) {
        return end->isBuilding() && end->isWithinPath(move, keyFrames);
    });
}

// A wall on just one side flips the heading away from it. With both sides black, or only the
// target, the look turns straight back.
C::Direction mirror(const Grid& grid, const C::MoveCells& move, C::Direction direction) {
    const bool vertical = grid.isBlack(move.verticalSide);
    if (vertical == grid.isBlack(move.horizontalSide)) return C::reverseDirection(direction);
    return vertical ? flipNorthAndSouth(direction) : flipEastAndWest(direction);
}

/// Only black wall deflects the look; atoms and ends will have moved on.
Find lookAhead(const PlayArea& playArea, int cell, C::Direction direction) {
    const Grid& grid = playArea.grid;
    // An end that bounces atoms must have left its cell before the atom gets there.
    const int headStart = grid.sensitiveWallbuilderEnds() ? 0 : 1;
    // The walk has no limit on its steps: it ends at a sighting or at the third contact with black
    // wall, and so relies on black wall lying across every path. A bounce changes the heading
    // without using up a step.
    for (int steps = 0, bounces = 0;;) {
        const C::MoveCells move = C::getDestinationCellAndPassthroughCells(cell, direction);
        if (grid.isBlack(move.target) || grid.isBlack(move.verticalSide) || grid.isBlack(move.horizontalSide)) {
            if (bounces++ == mirrorBouncesFollowed) return {};
            direction = mirror(grid, move, direction);
            continue;
        }
        if (playArea.touchesPendingWall(move)) {
            // Pending wall in the very next cell, beside the path or behind a bounce is spotted
            // but gives no cell to leap to.
            const bool plainView = bounces == 0 && steps > 0 && playArea.holdsPendingWall(move.target);
            return {true, plainView ? std::optional(move.target) : std::nullopt};
        }
        if (headingTowardsWallbuilderPath(playArea, move, steps - headStart)) return {true, std::nullopt};
        cell = move.target;
        ++steps;
    }
}

}

DashScanner::Sighting DashScanner::scan(const PlayArea& playArea, int cell, C::Direction direction, bool stuck,
                                        bool turbo) {
    const Find find = stuck ? Find{} : lookAhead(playArea, cell, direction);
    const bool spottedBefore = std::exchange(spottingConstructionLastFrame_, find.spotted);
    if (!find.spotted) {
        // The first blank scan after a sighting costs nothing; each further one takes 1 off, down
        // to 0.
        if (!spottedBefore && dashingCounter_ > 0) --dashingCounter_;
        return {};
    }
    ++dashingCounter_;
    // The counter starts at 4, so an early sighting makes 5 and allows a leap at once. After four
    // blank scans from the start it is 0, and the run-up takes four sightings.
    const bool mayLeap = turbo || dashingCounter_ >= DASH_TP_LIMIT;
    return {.spotted = true, .isNew = !spottedBefore, .leapTo = mayLeap ? find.inPlainView : std::nullopt};
}
