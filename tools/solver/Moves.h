#pragma once

#include <random>
#include <vector>

#include "Rehearsal.h"

namespace solver {

using Dice = std::mt19937;

/// The ways of the wallcrawler's spirit along and through the walls.
class Crawl {
public:
    explicit Crawl(const Rehearsal& now);

    std::optional<int> distanceTo(Spot spot) const;
    std::vector<int> stepsTo(Spot spot) const;
    /// Whether the spirit would begin to build, rather than move, on this step.
    static bool leavesTheWall(const Area& black, Spot from, int step);

private:
    struct Visit {
        int distance = -1;
        int step = 0;
    };
    std::array<Visit, (C::ROWS + 2) * south> visits_;
};

/// Some of the moves that the player could make in the next key frame, drawn at random.
std::vector<Move> someMoves(const Rehearsal& now, const Area& offLimits, int count, Dice& dice);

}
