#pragma once

#include <random>
#include <vector>

#include "Rehearsal.h"

namespace solver {

using Dice = std::mt19937;

/// The ways of the wallcrawler's spirit along and through the walls. A hand steers it in straight runs, each a press
/// of its own, and lets go between them: the spirit stands still while no key is held, so a press that comes a little
/// early or late takes it the same way, and its turns cannot be a key frame out. The spirit glides a cell an update
/// of the ends, two a key frame where the ends are fast, so that a run held for whole key frames takes it an even
/// number of cells there, but where it stands at the board's edge.
class Crawl {
public:
    explicit Crawl(const Rehearsal& now);

    /// Key frames until the step that sets out from the spot in that direction, the pauses between runs included.
    std::optional<int> timeTo(Spot spot, int step) const;
    /// The steps, a key frame each, to the spot and out of it in that direction; a 0 where the hand lets go.
    std::vector<int> stepsTo(Spot spot, int step) const;
    /// Whether the spirit would begin to build, rather than move, on this step, once it has been beside a wall.
    static bool leavesTheWall(const Area& black, Spot from, int step);
    /// Where the spirit has been beside a wall and builds from: where it lands beside none, its wall lost, it glides
    /// through the open.
    static bool isBesideAWall(const Area& black, Spot spot);

private:
    /// Which way the spirit came into a spot, by `axisSteps`; `standing` where it starts.
    static constexpr int standing = 4;
    /// The most updates of the ends in a key frame.
    static constexpr int mostGlides = 2;
    /// Reached in updates of the ends, from the state before: the way it came, and how many updates of the key frame
    /// had passed. A spirit that stands at the board's edge for the rest of the key frame stays in its spot.
    struct Visit {
        int time = -1;
        int cameFrom = standing;
        int phaseFrom = 0;
        bool stood = false;
    };
    using Visits = std::array<std::array<Visit, mostGlides>, standing + 1>;
    struct Best {
        int keyFrames, came, phase;
    };
    /// The best way to the last step into the spot, or to the step out of it, in that direction.
    std::optional<Best> bestInto(Spot spot, int step) const;
    int pause_;
    /// Updates of the ends in a key frame.
    int glides_;
    std::array<Visits, (C::ROWS + 2) * south> visits_;
};

/// Some of the moves that the player could make in the next key frame, drawn at random, and only from those cells if
/// they are given.
std::vector<Move> someMoves(const Rehearsal& now, const Area& offLimits, int count, Dice& dice,
                            const Area* from = nullptr);

}
