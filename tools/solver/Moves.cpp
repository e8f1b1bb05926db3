#include "Moves.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <tuple>

#include "rules/Rulebook.h"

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

Crawl::Crawl(const Rehearsal& now)
    : pause_(now.setup->crawlPause), glides_(now.setup->rulebook.turboWallbuilders() ? mostGlides : 1) {
    const Area board = Area::board();
    using Reached = std::tuple<int, Spot, int, int>;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> queue;
    visits_[now.spirit][standing][0].time = 0;
    queue.emplace(0, now.spirit, standing, 0);
    const auto reach = [&](Spot spot, int heading, int phase, int time, Visit from) {
        Visit& visit = visits_[spot][heading][phase];
        if (visit.time >= 0 && visit.time <= time) return;
        from.time = time;
        visit = from;
        queue.emplace(time, spot, heading, phase);
    };
    while (!queue.empty()) {
        const auto [time, from, came, phase] = queue.top();
        queue.pop();
        if (time > visits_[from][came][phase].time) continue;
        for (int heading = 0; heading < standing; ++heading) {
            const int step = axisSteps[heading];
            const bool turns = came != standing && came != heading;
            // A new key is pressed only between key frames.
            if (turns && phase != 0) continue;
            if (!board.has(from + step)) {
                // Held against the board's edge, the spirit stands for the rest of the key frame.
                if (heading == came && phase != 0)
                    reach(from, heading, 0, time + glides_ - phase, {-1, came, phase, true});
                continue;
            }
            // A spirit that landed in the open where its wall was lost glides through the open, until it comes
            // beside a wall.
            if (leavesTheWall(now.black, from, step) && isBesideAWall(now.black, from)) continue;
            // A new direction is a new press, after the hand has let go of the key before.
            const int then = time + 1 + (turns ? pause_ * glides_ : 0);
            reach(from + step, heading, (phase + 1) % glides_, then, {-1, came, phase, false});
        }
    }
}

bool Crawl::isBesideAWall(const Area& black, Spot spot) {
    return std::ranges::any_of(axisSteps, [&](int side) { return black.has(spot + side); });
}

bool Crawl::leavesTheWall(const Area& black, Spot from, int step) {
    return std::ranges::none_of(axisSteps, [&](int side) { return side != step && black.has(from + step + side); });
}

std::optional<Crawl::Best> Crawl::bestInto(Spot spot, int step) const {
    std::optional<Best> best;
    for (int came = 0; came <= standing; ++came)
        for (int phase = 0; phase < glides_; ++phase) {
            const int time = visits_[spot][came][phase].time;
            const bool turns = came != standing && axisSteps[came] != step;
            if (time < 0 || (turns && phase != 0)) continue;
            const int out = time + 1 + (turns ? pause_ * glides_ : 0);
            const int keyFrames = (out + glides_ - 1) / glides_;
            if (!best || keyFrames < best->keyFrames) best = {keyFrames, came, phase};
        }
    return best;
}

std::optional<int> Crawl::timeTo(Spot spot, int step) const {
    const auto best = bestInto(spot, step);
    return best ? std::optional(best->keyFrames) : std::nullopt;
}

std::vector<int> Crawl::stepsTo(Spot spot, int step) const {
    const auto best = bestInto(spot, step);
    if (!best) return {};
    // The direction held in each update of the ends, from the last back.
    std::vector<int> held{step};
    for (int came = best->came, phase = best->phase; came != standing;) {
        const Visit& visit = visits_[spot][came][phase];
        const int into = axisSteps[came];
        held.insert(held.end(), static_cast<std::size_t>(visit.stood ? glides_ - visit.phaseFrom : 1), into);
        if (!visit.stood) spot -= into;
        came = visit.cameFrom;
        phase = visit.phaseFrom;
    }
    // Each run is held for the key frames that its updates fill, and the hand lets go between runs.
    std::vector<int> steps;
    for (auto run = held.rbegin(); run != held.rend();) {
        const auto end = std::find_if(run, held.rend(), [&](int each) { return each != *run; });
        if (!steps.empty()) steps.insert(steps.end(), static_cast<std::size_t>(pause_), 0);
        steps.insert(steps.end(), static_cast<std::size_t>((std::distance(run, end) + glides_ - 1) / glides_), *run);
        run = end;
    }
    return steps;
}

std::vector<Move> someMoves(const Rehearsal& now, const Area& offLimits, int count, Dice& dice, const Area* from) {
    const auto crawl = now.setup->crawling ? std::optional(Crawl(now)) : std::nullopt;
    const auto canCrawlTo = [&](Spot spot, int step) {
        return crawl->timeTo(spot, step) && !now.black.has(spot + step) && Crawl::isBesideAWall(now.black, spot) &&
               Crawl::leavesTheWall(now.black, spot, step);
    };

    std::vector<Spot> spots;
    if (from)
        for (int cell = 0; cell < C::CELLS; ++cell)
            if (from->has(spotOf(cell))) spots.push_back(spotOf(cell));
    std::vector<Move> moves;
    for (int tries = count * triesPerMove; tries > 0 && std::ssize(moves) < count; --tries) {
        const auto roll = dice();
        const Spot spot = from ? spots[roll / 4 % spots.size()] : spotOf(static_cast<int>(roll / 4 % C::CELLS));
        const int step = axisSteps[roll % 4];
        if (crawl && !canCrawlTo(spot, step)) continue;
        const auto move = now.setup->drawing ? drawnMove(now.black, offLimits, spot, step, dice)
                                             : flagMove(now, offLimits, spot, step);
        if (move) moves.push_back(*move);
    }
    return moves;
}

}
