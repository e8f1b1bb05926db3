#include "Moves.h"

#include <cstdlib>

namespace solver {

namespace {

constexpr int triesPerMove = 30;

/// Whether the straight run from the spot to the next wall keeps off the area.
bool runIsClear(const Area& black, const Area& offLimits, Spot spot, int step) {
    for (; !black.has(spot); spot += step)
        if (offLimits.has(spot)) return false;
    return true;
}

std::optional<Move> flagMove(const Rehearsal& now, const Area& offLimits, Spot spot, int step) {
    const int onward = std::abs(step);
    const bool oneEnd = now.setup->oneEnd || now.setup->crawling;
    if (now.black.has(spot) && (oneEnd || now.black.has(spot + onward))) return std::nullopt;
    const bool clear = oneEnd ? runIsClear(now.black, offLimits, spot, step)
                              : runIsClear(now.black, offLimits, spot, -onward) &&
                                    runIsClear(now.black, offLimits, spot + onward, onward);
    return clear ? std::optional(Move{{spot}, 1, step}) : std::nullopt;
}

/// A path that sets out from a wall, turns a few times and runs into another wall.
std::optional<Move> drawnMove(const Area& black, const Area& offLimits, Spot spot, int step, Dice& dice) {
    if (black.has(spot) || offLimits.has(spot) || !black.has(spot - step)) return std::nullopt;
    Move move{{spot}};
    Area path;
    path.add(spot);
    for (int turns = static_cast<int>(dice() % 4); turns >= 0; --turns) {
        int left = turns > 0 ? 1 + static_cast<int>(dice() % (1 + dice() % 14)) : C::COLUMNS;
        for (; left > 0 && !black.has(spot + step); --left) {
            spot += step;
            if (path.has(spot) || offLimits.has(spot)) return std::nullopt;
            path.add(spot);
        }
        if (spot == move.corners[move.cornerCount - 1]) return std::nullopt;
        move.corners[move.cornerCount++] = spot;
        if (black.has(spot + step)) break;
        step = (std::abs(step) == east ? south : east) * (dice() % 2 ? 1 : -1);
    }
    // A path back to the face that it set out from does not count as finished.
    return black.has(move.corners[0] + step) ? std::nullopt : std::optional(move);
}

}

Crawl::Crawl(const Rehearsal& now) {
    const Area board = Area::board();
    std::vector<Spot> queue{now.spirit};
    visits_[now.spirit].distance = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Spot from = queue[next];
        for (const int step : axisSteps) {
            if (!board.has(from + step) || visits_[from + step].distance >= 0) continue;
            if (leavesTheWall(now.black, from, step)) continue;
            visits_[from + step] = {visits_[from].distance + 1, step};
            queue.push_back(from + step);
        }
    }
}

bool Crawl::leavesTheWall(const Area& black, Spot from, int step) {
    return std::ranges::none_of(axisSteps, [&](int side) { return side != step && black.has(from + step + side); });
}

std::optional<int> Crawl::distanceTo(Spot spot) const {
    return visits_[spot].distance < 0 ? std::nullopt : std::optional(visits_[spot].distance);
}

std::vector<int> Crawl::stepsTo(Spot spot) const {
    std::vector<int> steps;
    for (; visits_[spot].distance > 0; spot -= visits_[spot].step) steps.insert(steps.begin(), visits_[spot].step);
    return steps;
}

std::vector<Move> someMoves(const Rehearsal& now, const Area& offLimits, int count, Dice& dice) {
    const auto crawl = now.setup->crawling ? std::optional(Crawl(now)) : std::nullopt;
    const auto canCrawlTo = [&](Spot spot, int step) {
        const auto distance = crawl->distanceTo(spot);
        return distance && !now.black.has(spot + step) && Crawl::leavesTheWall(now.black, spot, step);
    };

    std::vector<Move> moves;
    for (int tries = count * triesPerMove; tries > 0 && std::ssize(moves) < count; --tries) {
        const auto roll = dice();
        const Spot spot = spotOf(static_cast<int>(roll / 4 % C::CELLS));
        const int step = axisSteps[roll % 4];
        if (crawl && !canCrawlTo(spot, step)) continue;
        const auto move = now.setup->drawing ? drawnMove(now.black, offLimits, spot, step, dice)
                                             : flagMove(now, offLimits, spot, step);
        if (move) moves.push_back(*move);
    }
    return moves;
}

}
