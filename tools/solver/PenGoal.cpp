#include <algorithm>
#include <bit>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Goal.h"
#include "Pens.h"
#include "Survey.h"
#include "game/Scoring.h"
#include "rules/Bonus.h"

namespace solver {

namespace {

/// The least pen that an atom still loose can come into and be shut in: room for it to bounce, and a cell to spare.
constexpr int leastPen = 6;
/// What each cell costs that the pens, with the least pen for each atom still loose, hold beyond those that the last
/// build may leave: a board that spends them on two atoms in a long strip leaves the last no pen it fits in, however
/// long it waits.
constexpr int overPennedCost = 25;
constexpr double wallCellCost = 3;

/// The most cells that the last build may leave open for the score to reach the target, were it made now: the bonus
/// for area and lives and the time left, and what the cells it takes pay. The clock runs while the hand waits for the
/// atoms to line up, so the pens must shrink with it.
int mostLeftOpen(const Rehearsal& now, int target) {
    const auto scoreLeaving = [&](int open) {
        const int black = C::CELLS - open;
        return now.score + scoring::pointsForNewCells(black - now.blackCells, 1) +
               C::calculateBonus(now.setup->level, now.time, now.lives, black, 1, now.setup->rulebook);
    };
    int open = 0;
    while (open < C::CELLS - now.blackCells && scoreLeaving(open + 1) >= target) ++open;
    return open;
}

/// How far ahead, in key frames, a board is watched for a moment at which one last wall shuts the loose atoms in, and
/// how often a press is tried: a person waits for the atoms to line up with a trap that is there, and builds towards
/// one. A board is watched from the first wall on, all four atoms loose too: the walls that pen the first atoms shape
/// the traps for the rest.
constexpr int trapWatch = 180;
constexpr int trapEvery = 3;
/// What a trap in sight is worth beside any pens: a board with none can be won only by building more.
constexpr double trapInSight = 1000;
/// With fewer cells than this left before the tenth, no wall is left to shape another trap: a board with none in
/// sight can hardly be won, whatever its pens, and costs this much, half a trap in sight.
constexpr int cellsToShapeATrap = 12;
constexpr double noTrapLeft = 500;

/// The moments, by key frame, of the presses of a last wall that win, as watched from a board; and where their flags
/// stood.
struct TrapSight {
    int from = 0, to = 0;
    std::vector<int> winsAt;
    Area flags;
};

/// What the loose atoms of a board do, watched once: a state met later on the same board with its atoms where the
/// watch had them reads the same sight.
class TrapCache {
public:
    static std::uint64_t keyOf(const Area& black, const Area& loose, int keyFrame) {
        return black.hash() ^ std::rotl(loose.hash(), 29) ^ static_cast<std::uint64_t>(keyFrame) * 0x9e3779b97f4a7c15;
    }
    std::shared_ptr<const TrapSight> find(std::uint64_t key) const {
        const auto at = known_.find(key);
        return at == known_.end() ? nullptr : at->second;
    }
    void keep(std::uint64_t key, std::shared_ptr<const TrapSight> sight) {
        if (known_.size() > mostKept) known_.clear();
        known_[key] = std::move(sight);
    }

private:
    static constexpr std::size_t mostKept = 400'000;
    std::unordered_map<std::uint64_t, std::shared_ptr<const TrapSight>> known_;
};

/// The flags that build the run of a pen's wall: at its middle, and at the middle of its stretch along each part of
/// the pen, which shuts that part first. With the key frames until the wall is in, at a cell a key frame.
std::vector<std::pair<Move, int>> flagsAlong(const Pen& pen) {
    std::vector<Spot> run;
    for (Spot spot = pen.wall.first(), step = pen.wall.has(spot + east) ? east : south; pen.wall.has(spot);
         spot += step)
        run.push_back(spot);
    const int step = run.size() > 1 && run[1] - run[0] == east ? east : south;
    std::vector<std::pair<Move, int>> flags;
    const auto add = [&](std::size_t at) {
        at = std::min(at, run.size() > 1 ? run.size() - 2 : 0);
        const int length = static_cast<int>(run.size());
        const int takes = std::max(static_cast<int>(at), length - 2 - static_cast<int>(at)) + 1;
        if (std::ranges::none_of(flags, [&](const auto& flag) { return flag.first.corners[0] == run[at]; }))
            flags.push_back({Move{{run[at]}, 1, step}, takes});
    };
    add(run.size() / 2);
    const int across = step == east ? south : east;
    std::vector<Area> parts;
    for (std::size_t at = 0; at < run.size(); ++at)
        for (const Spot side : {run[at] - across, run[at] + across})
            if (pen.cells.has(side) && std::ranges::none_of(parts, [&](const Area& part) { return part.has(side); }))
                parts.push_back(pen.cells.around(side));
    for (const Area& part : parts) {
        std::vector<std::size_t> along;
        for (std::size_t at = 0; at < run.size(); ++at)
            if (part.has(run[at] - across) || part.has(run[at] + across)) along.push_back(at);
        if (!along.empty()) add(along[along.size() / 2]);
    }
    return flags;
}

/// Watches the loose atoms of the largest space for a while, and at each moment tried presses each last wall that
/// could leave them all in parts small enough for the score, once in, where the watch has them: a moment counts where
/// such a wall, built to its end on a copy, leaves the board won.
std::shared_ptr<const TrapSight> watchForTrap(const Rehearsal& now, const std::vector<Pen>& pens, const Area& largest,
                                              int shutCells, int target, TrapCache& cache) {
    auto sight = std::make_shared<TrapSight>();
    sight->from = now.keyFrame;
    std::vector<std::pair<const Pen*, std::vector<std::pair<Move, int>>>> walls;
    int longest = 0;
    for (const Pen& pen : pens)
        if (roomForAnAtom(pen.cells)) {
            walls.emplace_back(&pen, flagsAlong(pen));
            for (const auto& flag : walls.back().second) longest = std::max(longest, flag.second);
        }
    // The loose atoms, key frame by key frame, and the board at each moment tried.
    std::vector<Area> looseAt;
    std::vector<Rehearsal> tried;
    Rehearsal ahead = now;
    looseAt.push_back(now.atomSpots() & largest);
    const int end = now.keyFrame + trapWatch;
    while (ahead.keyFrame < end + longest && !ahead.doomed && !ahead.won) {
        if (ahead.keyFrame % trapEvery == 0 && ahead.keyFrame > now.keyFrame && ahead.keyFrame <= end)
            tried.push_back(ahead);
        ahead.advance();
        looseAt.push_back(ahead.atomSpots() & largest);
        if (ahead.keyFrame <= end + longest && !ahead.endsOut())
            cache.keep(TrapCache::keyOf(ahead.black, looseAt.back(), ahead.keyFrame), sight);
    }
    sight->to = std::min(end, ahead.keyFrame);
    const auto looseWhen = [&](int keyFrame) -> const Area* {
        const auto at = static_cast<std::size_t>(keyFrame - now.keyFrame);
        return at < looseAt.size() ? &looseAt[at] : nullptr;
    };
    for (const Rehearsal& moment : tried) {
        if (!moment.canDeploy()) continue;
        const int mostOpen = mostLeftOpen(moment, target) - shutCells;
        bool wins = false;
        for (const auto& [pen, flags] : walls) {
            for (const auto& [move, takes] : flags) {
                // Where the watch has the atoms once the wall is in: all in the pen's parts, and those few enough.
                const Area* loose = looseWhen(moment.keyFrame + takes);
                if (!loose || !loose->any() || (*loose - pen->cells).any()) continue;
                Area open;
                for (Area left = *loose; left.any(); left = left - open) open = open | pen->cells.around(left.first());
                if (open.size() > mostOpen) continue;
                Rehearsal then = moment;
                const int livesLost = then.livesLost;
                then.advance(&move);
                while (then.endsOut() && !then.doomed && then.livesLost == livesLost) then.advance();
                for (int wait = 0; wait < 3 && !then.won && !then.doomed; ++wait) then.advance();
                if (then.livesLost == livesLost && then.won && finalScore(then) >= target) {
                    wins = true;
                    sight->flags.add(move.corners[0]);
                    break;
                }
            }
            if (wins) break;
        }
        if (wins) sight->winsAt.push_back(moment.keyFrame);
    }
    cache.keep(TrapCache::keyOf(now.black, looseAt.front(), now.keyFrame), sight);
    return sight;
}

/// What the trap in sight is worth: the sooner the first moment that wins, and the more of the moments watched that
/// win, the better. Nothing where no last wall can shut the loose atoms in while the board is watched.
double trapWorth(const TrapSight& sight, int keyFrame) {
    const auto first = std::ranges::lower_bound(sight.winsAt, keyFrame);
    if (first == sight.winsAt.end()) return 0;
    const double moments = std::max(1, (sight.to - keyFrame) / trapEvery);
    const double share = static_cast<double>(sight.winsAt.end() - first) / moments;
    return trapInSight + 300 * std::min(1.0, share) - 3.0 * (*first - keyFrame);
}

/// The first two atoms must be shut in from few enough cells that the tenth leaves the walls after them theirs: while
/// fewer than two are, each cell built beyond this many costs this much more.
constexpr int firstStageCells = 36;
constexpr double overFirstStage = 10;

struct Penning {
    double rating;
    /// In the best pen, or shut in already.
    int atoms;
};

Penning ratePen(const Rehearsal& now, PenCache& cache, int target, TrapCache* traps = nullptr) {
    std::vector<std::pair<Area, int>> spaces;
    eachSpace(now, [&](const Area& space, int atoms) { spaces.emplace_back(space, atoms); });
    if (spaces.empty()) return {Goal::hopeless, 0};
    const auto largestAt = std::ranges::max_element(spaces, {}, [](const auto& space) { return space.first.size(); });
    const Area& largest = largestAt->first;
    // Atoms shut in a space of their own stay there: their cells count against the last pen.
    int shutIn = 0, shutCells = 0, atomsInAll = 0;
    for (const auto& [space, atoms] : spaces) {
        atomsInAll += atoms;
        if (&space == &largest) continue;
        shutIn += atoms;
        shutCells += space.size();
    }
    const int mostPenned = mostLeftOpen(now, target);
    // An atom in a pen that is still open counts half one shut in: it may leave before the wall comes, and walls that
    // only shape pens for atoms passing through spend the tenth for nothing.
    const auto worth = [&](int penned, int cells, int mouth) {
        const int wanted = cells + leastPen * (atomsInAll - penned);
        return 100.0 * shutIn + 50.0 * (penned - shutIn) - cells - overPennedCost * std::max(0, wanted - mostPenned) -
               2 * mouth;
    };
    Penning best{worth(shutIn, shutCells, 0) - 200, shutIn};
    const Pens& pens = cache.of(now.black, largest, largest);
    for (const Pen& pen : pens.all) {
        const int penned = shutIn + (pen.cells & now.atomSpots()).size();
        const double rating = worth(penned, shutCells + pen.cells.size(), pen.mouth);
        if (rating > best.rating) best = {rating, penned};
    }
    // A cell of wall is one of the few that the level allows before the last build, which the walls that pen the
    // atoms still loose must come out of: one spent on a wall that pens nothing costs more than a cell of pen.
    const double overspent = shutIn < 2 ? overFirstStage * std::max(0, now.blackCells - firstStageCells) : 0;
    best.rating +=
        10 * now.lives - wallCellCost * now.blackCells - overspent - unpaidWalls(now, largestAt->second, pens.walls);
    if (!traps || now.endsOut()) return best;
    const Area loose = now.atomSpots() & largest;
    std::shared_ptr<const TrapSight> sight = traps->find(TrapCache::keyOf(now.black, loose, now.keyFrame));
    if (!sight || sight->to < now.keyFrame + trapWatch / 2)
        sight = watchForTrap(now, pens.all, largest, shutCells, target, *traps);
    double trap = trapWorth(*sight, now.keyFrame);
    if (trap == 0 && now.setup->cellsNeeded - now.blackCells < cellsToShapeATrap) trap = -noTrapLeft;
    best.rating += trap;
    return best;
}

}

Goal pen(int target) {
    Goal goal = leap([target](const Rehearsal& now) { return finalScore(now) >= target; });
    // Four atoms to line up with the last wall: a person watches them longer before a press.
    goal.thinksAhead = 15'000;
    goal.weighsRisks = true;
    const auto cache = std::make_shared<PenCache>();
    const auto traps = std::make_shared<TrapCache>();
    goal.rate = [cache, traps, target](const Rehearsal& now) {
        return ratePen(now, *cache, target, traps.get()).rating;
    };
    // A person who sees the atoms coming into a trap watches the flags of the last wall that shuts it.
    goal.looksFirst = [traps](const Rehearsal& now) {
        if (now.endsOut()) return Area{};
        const auto sight =
            traps->find(TrapCache::keyOf(now.black, now.atomSpots() & largestSpace(now).first, now.keyFrame));
        return sight ? sight->flags - now.black : Area{};
    };
    goal.niche = [cache, target](const Rehearsal& now) {
        return (now.blackCells / 8 * 16 + now.lives) * 16 + ratePen(now, *cache, target).atoms;
    };
    return goal;
}

}
