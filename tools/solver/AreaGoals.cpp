#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "Goal.h"
#include "Survey.h"
#include "game/Scoring.h"
#include "rules/Bonus.h"

namespace solver {

namespace {

int areaShare(const Rehearsal& now) {
    return std::min(now.blackCells, now.setup->cellsNeeded + 1);
}

double rateArea(const Rehearsal& now) {
    return now.blackCells + 10 * now.lives;
}

/// A general that is alone with room to spare pulls the others in, crowding its space with atoms that were already
/// parted: where every atom must end alone, the general is the last to be shut in, by the build that wins.
bool generalShutInTooSoon(const Rehearsal& now) {
    const Rehearsal::Atom* general = now.find(C::GFX_BALL_GENERAL);
    if (!general || now.won) return false;
    const Area space = now.spaceOf(general->spot);
    if (space.size() < 2 || (space & now.atomSpots()).size() > 1) return false;
    // The build that wins may be seen a key frame before the level says so.
    bool parted = now.blackCells > now.setup->cellsNeeded && (!now.setup->grouping || now.crossings() == 0);
    eachSpace(now, [&](const Area&, int atoms) { parted = parted && atoms == 1; });
    return !parted;
}

/// The general's space is parted last, by a wall between it and the atoms still with it, which wants room: a space
/// that a careful player squeezes around two bouncing atoms leaves no straight wall between them.
double generalCramped(const Rehearsal& now) {
    const Rehearsal::Atom* general = now.find(C::GFX_BALL_GENERAL);
    if (!general) return 0;
    const Area space = now.spaceOf(general->spot);
    const int atoms = (space & now.atomSpots()).size();
    return atoms > 1 ? 8 * std::max(0, 30 * atoms - space.size()) : 0;
}

/// Atoms that are crammed together can no longer be parted.
double rateSolitary(const Rehearsal& now) {
    double rating = areaShare(now) / 4.0 + 10 * now.lives;
    eachSpace(now, [&](const Area& space, int atoms) {
        rating += 100 - (atoms > 1 ? 8 * std::max(0, 10 * atoms - space.size()) : 0);
    });
    return rating - generalCramped(now);
}

double rateGrouping(const Rehearsal& now) {
    const Area reds = spotsOf(now, C::GFX_BALL), blues = spotsOf(now, C::GFX_BALL_BLUEWHITE);
    int strays = 0;
    eachSpace(now, [&](const Area& space, int) { strays += std::min((space & reds).size(), (space & blues).size()); });
    const int crossings = now.crossings();
    return -100 * strays - 15 * crossings + (strays + crossings == 0 ? areaShare(now) : -now.deployments);
}

/// The largest space that holds atoms, and how many.
std::pair<Area, int> largestSpace(const Rehearsal& now) {
    std::pair<Area, int> largest;
    eachSpace(now, [&](const Area& space, int atoms) {
        if (space.size() > largest.first.size()) largest = {space, atoms};
    });
    return largest;
}

/// For rooms that must be taken with the last build: all atoms but one in the smallest pockets that can be had.
double rateLeap(const Rehearsal& now) {
    const auto [largest, largestAtoms] = largestSpace(now);
    const int pockets = C::CELLS - now.blackCells - largest.size();
    const int lastPocket = 2 * largest.breadth();
    const int overspent = std::max(0, now.blackCells + pockets - now.setup->cellsNeeded - 30);
    return -pockets - lastPocket - 50 * largestAtoms + 10 * now.lives - 3 * overspent - now.blackCells / 5.0;
}

/// A part of the open board that one straight wall across its mouth would shut off from the rest.
struct Pen {
    Area cells;
    int mouth;
    /// The wall across the mouth.
    Area wall;
};

/// The pens of a space: for each run of its cells along a row or a column from black wall to black wall, which is the
/// wall that a flag on it would build, all that the wall would cut off from the greater part, if that is small.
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
                if (part.size() > largest.size()) std::swap(part, largest);
                cut = cut | part;
            }
        if (cut.any() && cut.size() <= mostCells) pens.push_back({cut, length, wall});
    };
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

/// Whether an atom can come into the part: it needs an open square of two by two.
bool roomForAnAtom(const Area& part) {
    for (int row = 0; row + 1 < C::ROWS; ++row)
        for (int column = 0; column + 1 < C::COLUMNS; ++column) {
            const Spot spot = spotAt(column, row);
            if (part.has(spot) && part.has(spot + east) && part.has(spot + south) && part.has(spot + south + east))
                return true;
        }
    return false;
}

/// The walls that shut atoms off one by one in parts of their own, shortest first, each part apart from those before
/// it: the least area that shutting in the next few atoms asks.
struct Walls {
    std::array<int, 4> lengths{};
    std::size_t count = 0;
};

/// Of pens that each have room for an atom.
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

/// Where the level ends while most of the board is still open, every wall before the last is paid from the little
/// area it allows, and each atom but the ones that the last build takes needs a wall of its own to shut it in first:
/// a board whose area left cannot pay for those walls leaves the last build all of them to catch at once, which it
/// hardly ever can. What the atoms short of their walls cost.
double unpaidWalls(const Rehearsal& now, int atoms, const Walls& walls) {
    if (now.setup->cellsNeeded * 2 > C::CELLS || atoms < 2) return 0;
    int left = std::max(0, now.setup->cellsNeeded - now.blackCells), unpaid = 0;
    for (std::size_t atom = 0; atom + 1 < static_cast<std::size_t>(atoms); ++atom) {
        left -= atom < walls.count ? walls.lengths[atom] : C::CELLS;
        unpaid += left < 0;
    }
    return 100.0 * unpaid;
}

/// What a trap costs the last build: the cells the atom keeps in it, and its mouth, which the last wall must shut while
/// the atom is inside, so that a wide mouth asks for a long stay.
constexpr int mouthWeight = 2;

/// The pens of a space, and what they offer atoms that go where they can reach.
struct Pens {
    /// Larger pens are kept as steps towards smaller ones.
    static constexpr int mostCells = 160;
    static constexpr int noTrap = mostCells + mouthWeight * C::ROWS;

    std::vector<Pen> all;
    /// Of the pens with room for an atom within the reach: the cheapest as a trap, and the walls to shut atoms in.
    int trapCost = noTrap;
    /// And the fewest cells that such a pen leaves open.
    int trapCells = noTrap;
    Walls walls;
};

/// The pens only change with the black wall, which many states share; the reach picks the space and its atoms' part.
class PenCache {
public:
    const Pens& of(const Area& black, const Area& space, const Area& reach) {
        if (known_.size() > mostKept) known_.clear();
        const auto [at, fresh] = known_.try_emplace(black.hash() ^ std::rotl(reach.hash(), 17));
        auto& [key, pens] = at->second;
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

private:
    static constexpr std::size_t mostKept = 50'000;
    std::unordered_map<std::uint64_t, std::pair<std::pair<Area, Area>, Pens>> known_;
};

/// A bay that can be a pocket: the pockets of all the atoms together must leave the wall the area that the room needs.
constexpr int mostBay = 40;
constexpr double bayWorth = 50;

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
    const auto worth = [&](int penned, int cells, int mouth) {
        const int wanted = cells + leastPen * (atomsInAll - penned);
        return 100.0 * penned - cells - overPennedCost * std::max(0, wanted - mostPenned) - 2 * mouth;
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

/// Where atoms must end in pockets of the wall and no wall may reach the open edge, a pocket is shut by a short wall
/// across the mouth of a bay while an atom is in it: what the bays of the largest space are worth, as many as are
/// wanted, the more the narrower their mouths. Without them the field only fills around the atoms.
double baysWorth(const Rehearsal& now, PenCache& cache, const Area& largest, int wanted) {
    if (wanted <= 0) return 0;
    std::vector<Pen> bays = cache.of(now.black, largest, largest).all;
    std::erase_if(bays, [&](const Pen& bay) {
        return bay.cells.size() > mostBay || bay.wall.meets(now.setup->deadly) || !roomForAnAtom(bay.cells);
    });
    std::ranges::sort(bays, {}, [](const Pen& bay) { return std::pair(bay.mouth, bay.cells.size()); });
    Area taken;
    int counted = 0;
    double worth = 0;
    for (const Pen& bay : bays) {
        if (counted == wanted) break;
        if (bay.cells.meets(taken)) continue;
        worth += bayWorth - 3 * bay.mouth - bay.cells.size() / 4.0;
        taken = taken | bay.cells;
        ++counted;
    }
    return worth;
}

/// For drawn rooms where every atom must end alone in a pocket of the wall: a bay for each atom still loose.
double ratePockets(const Rehearsal& now, PenCache& cache) {
    const auto [largest, loose] = largestSpace(now);
    // The field fills by itself once the last atom is shut in: the wall that does not make bays only narrows the field
    // that the atoms come by them through, and a pocket wastes what it holds.
    double rating = 10 * now.lives - now.blackCells / 20.0;
    eachSpace(now, [&](const Area& space, int atoms) {
        rating += 100 - (atoms > 1 ? 8 * std::max(0, 10 * atoms - space.size()) : 0);
        if (space != largest) rating -= space.size() / 2.0;
    });
    return rating + baysWorth(now, cache, largest, loose);
}

/// How many red lines cross blue ones where each atom's line is drawn from the middle of what it can reach: an atom
/// shut in a space bounces about the middle of it, so such a crossing stays however the atoms move, and the room
/// cannot be won while it does.
int lastingCrossings(const Rehearsal& now) {
    struct Middle {
        double column, row;
    };
    std::vector<Middle> reds, blues;
    for (const Rehearsal::Atom& atom : now.atoms()) {
        if (atom.kind != C::GFX_BALL && !atom.isBlue()) continue;
        const Area reach = reachOf(now.spaceOf(atom.spot), atom.spot);
        Middle middle{0, 0};
        for (int row = 0; row < C::ROWS; ++row)
            for (int column = 0; column < C::COLUMNS; ++column)
                if (reach.has(spotAt(column, row))) {
                    middle.column += column;
                    middle.row += row;
                }
        middle.column /= reach.size();
        middle.row /= reach.size();
        (atom.isBlue() ? blues : reds).push_back(middle);
    }
    const auto side = [](Middle from, Middle to, Middle point) {
        const double turn =
            (to.column - from.column) * (point.row - from.row) - (to.row - from.row) * (point.column - from.column);
        return (turn > 1e-9) - (turn < -1e-9);
    };
    int count = 0;
    for (std::size_t a = 0; a < reds.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            for (std::size_t c = 0; c < blues.size(); ++c)
                for (std::size_t d = 0; d < c; ++d)
                    count += side(reds[a], reds[b], blues[c]) * side(reds[a], reds[b], blues[d]) < 0 &&
                             side(blues[c], blues[d], reds[a]) * side(blues[c], blues[d], reds[b]) < 0;
    return count;
}

/// For rooms whose score the last build must bring, the cells left open at the end count: the pockets, and the trap
/// that the last wall closes on the last atom, a part of its space that one short wall cuts off. The next atom to shut
/// in goes into the best trap of the largest space, any after it into a strip of its breadth. While atoms share the
/// largest space, area spent narrows the room that parting them needs; once one is left, a wall costs little but the
/// room it leaves the last.
double rateTrap(const Rehearsal& now, PenCache& cache) {
    const auto [largest, largestAtoms] = largestSpace(now);
    if (largestAtoms == 0) return rateLeap(now);
    const Area reach = reachOf(largest, (largest & now.atomSpots()).first());
    const int pockets = C::CELLS - now.blackCells - largest.size();
    const Pens& pens = cache.of(now.black, largest, reach);
    const int lastPockets = pens.trapCost + (largestAtoms - 1) * 2 * largest.breadth();
    const int overspent = std::max(0, now.blackCells + pockets - now.setup->cellsNeeded - 30);
    const double perBlackCell = largestAtoms > 1 ? 0.2 : 0.05;
    return -pockets - lastPockets - 50 * largestAtoms + 10 * now.lives - 3 * overspent - perBlackCell * now.blackCells -
           unpaidWalls(now, largestAtoms, pens.walls);
}

/// Where the room allows so many cells open at the end, the cells that stay open once the atoms still loose are
/// caught: the pockets, and the last build's trap, a pen for the last atom, or where several are left a strip of the
/// largest space four cells across (they must be caught at once, bouncing side by side). A pocket too large for that
/// leaves the last build nothing that can win; what each cell beyond costs.
double overOpen(const Rehearsal& now, PenCache& cache, int mostOpen) {
    const auto [largest, atoms] = largestSpace(now);
    if (atoms == 0) return 0;
    const int pockets = C::CELLS - now.blackCells - largest.size();
    const Area reach = reachOf(largest, (largest & now.atomSpots()).first());
    const int trap =
        atoms > 1 ? std::min(largest.size(), 4 * largest.breadth()) : cache.of(now.black, largest, reach).trapCells;
    return 10.0 * std::max(0, pockets + trap - mostOpen);
}

/// The walls across the pens of the largest space with room for an atom where the tenth still pays for the mouth and
/// another atom is left for the last build, or where the pen would be the last build's trap and leave no more open
/// than the room allows.
Area trapMouths(const Rehearsal& now, PenCache& cache, int mostOpen) {
    const auto [largest, atoms] = largestSpace(now);
    Area mouths;
    if (atoms == 0) return mouths;
    const int pockets = C::CELLS - now.blackCells - largest.size();
    const int left = now.setup->cellsNeeded - now.blackCells;
    for (const Pen& pen : cache.of(now.black, largest, largest).all)
        if (roomForAnAtom(pen.cells) && ((atoms > 1 && pen.mouth <= left) || pockets + pen.cells.size() <= mostOpen))
            mouths = mouths | pen.wall;
    return mouths - now.black;
}

/// Shut alone in a space, the general pulls three quarters of the other atoms into it from wherever they are: the one
/// way to gather most of them in one small pen before the last build. It goes first, while the others are loose
/// together: an atom pulled out of a pocket leaves it to fill with the area that ends the level, and which atoms come
/// is chance. Its pen is roomy enough that they bounce on in it, rather than be walled in on the cells where chance
/// drops them, and small enough to leave the last build its share. After it the last build is rated by the trap, as
/// in the score rooms, for the atoms still loose.
constexpr int leastGeneralsPen = 14;
constexpr int mostGeneralsPen = 30;
constexpr int loosePastThePull = 2;
/// What a cell of wall costs: the level ends at the half, so every cell spent before the last build is one that it
/// cannot take, and a wall that shuts off a part with no atom in it fills that part too.
constexpr double spentBeforeThePull = 0.5;
constexpr double spentAfterThePull = 0.8;

bool fitsTheGeneral(const Pen& pen) {
    return pen.cells.size() >= leastGeneralsPen && pen.cells.size() <= mostGeneralsPen;
}

/// The walls that would shut an atom alone in a pen now: the general while it is loose with the others, and after its
/// pull an atom still loose, in a pen that leaves the last build its share.
Area mouthsToShutNow(const Rehearsal& now, PenCache& cache, int mostLeftOpen) {
    const Rehearsal::Atom* general = now.find(C::GFX_BALL_GENERAL);
    const auto [largest, largestAtoms] = largestSpace(now);
    const bool pulled = !general || !largest.has(general->spot);
    if (pulled && largestAtoms > loosePastThePull) return {};
    const int room = mostLeftOpen - (C::CELLS - now.blackCells - largest.size());
    Area mouths;
    for (const Pen& pen : cache.of(now.black, largest, largest).all) {
        const Area inside = pen.cells & now.atomSpots();
        const bool fits = pulled ? pen.cells.size() <= room : fitsTheGeneral(pen) && inside.has(general->spot);
        if (fits && inside.size() == 1) mouths = mouths | pen.wall;
    }
    return mouths;
}

double rateGeneralFirst(const Rehearsal& now, PenCache& cache) {
    const Rehearsal::Atom* general = now.find(C::GFX_BALL_GENERAL);
    const auto [largest, largestAtoms] = largestSpace(now);
    const int pockets = C::CELLS - now.blackCells - largest.size();
    if (!general || !largest.has(general->spot)) {
        // Shut in with another atom, the general pulls none; in a wide pen, the pulled ones keep its cells open.
        if (largestAtoms > loosePastThePull) return -3000.0 - 50 * largestAtoms;
        return rateTrap(now, cache) - 50.0 * std::max(0, pockets - mostGeneralsPen) -
               spentAfterThePull * now.blackCells;
    }
    // Its trap: the cheapest pen it can come into, larger ones kept as steps towards one that fits.
    const Area reach = reachOf(largest, general->spot);
    int trap = Pens::noTrap;
    for (const Pen& pen : cache.of(now.black, largest, reach).all)
        if (pen.cells.size() >= leastGeneralsPen && roomForAnAtom(pen.cells & reach))
            trap = std::min(trap, pen.cells.size() + mouthWeight * pen.mouth);
    return -1000.0 - trap - pockets + 10 * now.lives - spentBeforeThePull * now.blackCells;
}
}

int finalScore(const Rehearsal& now) {
    return now.score + C::calculateBonus(now.setup->level, now.time, now.lives, now.blackCells, 1, now.setup->rulebook);
}

Goal clearArea(const Setup& setup) {
    Goal goal{.rate = rateArea};
    if (setup.grouping) goal.rate = rateGrouping;
    if (setup.solitary) goal.rate = rateSolitary;
    if (setup.solitary && setup.grouping)
        // The lines must not cross at the moment of the last build, and walls that shut atoms in where their lines
        // cross for good leave no moment for it.
        goal.rate = [](const Rehearsal& now) {
            return rateSolitary(now) - 20 * now.crossings() - 40 * lastingCrossings(now);
        };
    if (setup.solitary || setup.grouping) goal.niche = nicheBySpaces;
    if (setup.solitary) goal.lost = generalShutInTooSoon;
    goal.offLimits = setup.deadly;
    return goal;
}

Goal pockets(const Setup& setup) {
    Goal goal = clearArea(setup);
    const auto cache = std::make_shared<PenCache>();
    goal.rate = [cache](const Rehearsal& now) { return ratePockets(now, *cache); };
    return goal;
}

Goal withBays(Goal goal, int keptOutside) {
    const auto cache = std::make_shared<PenCache>();
    goal.rate = [cache, keptOutside, rate = std::move(goal.rate)](const Rehearsal& now) {
        const auto [largest, loose] = largestSpace(now);
        // A bay is shaped by walls whose outward ends atoms must break, each for a life, and a wide one seldom has an
        // atom in it long enough: the lives left to shape the bays still wanted count for more than a bay.
        return rate(now) + 20 * now.lives + baysWorth(now, *cache, largest, loose - keptOutside);
    };
    return goal;
}

Goal leap(Goal::Of<bool> acceptsEnd) {
    return {.rate = rateLeap, .acceptsEnd = std::move(acceptsEnd), .niche = nicheBySpaces};
}

Goal leapToTrap(Goal::Of<bool> acceptsEnd, std::optional<int> mostOpen) {
    Goal goal = leap(std::move(acceptsEnd));
    const auto cache = std::make_shared<PenCache>();
    goal.rate = [cache](const Rehearsal& now) { return rateTrap(now, *cache); };
    if (!mostOpen) return goal;
    goal.rate = [cache, most = *mostOpen](const Rehearsal& now) {
        return rateTrap(now, *cache) - overOpen(now, *cache, most);
    };
    // A person watches those mouths for an atom to come.
    goal.looksFirst = [cache, most = *mostOpen](const Rehearsal& now) { return trapMouths(now, *cache, most); };
    return goal;
}

Goal generalFirst(Goal::Of<bool> acceptsEnd, int mostLeftOpen) {
    Goal goal = leap(std::move(acceptsEnd));
    const auto cache = std::make_shared<PenCache>();
    goal.rate = [cache](const Rehearsal& now) { return rateGeneralFirst(now, *cache); };
    // A person who sees an atom alone in a pen that is worth shutting looks first at the wall across its mouth.
    goal.looksFirst = [cache, mostLeftOpen](const Rehearsal& now) {
        return mouthsToShutNow(now, *cache, mostLeftOpen);
    };
    return goal;
}

Goal scoreByLastBuild(int target) {
    return leapToTrap([target](const Rehearsal& now) { return finalScore(now) >= target; });
}

Goal pen(int target) {
    Goal goal = leap([target](const Rehearsal& now) { return finalScore(now) >= target; });
    // Four atoms to line up with the last wall: a person watches them longer before a press.
    goal.thinksAhead = 15'000;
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

namespace {

/// Once time stands still with no wall left to it, the freeze ends as soon as the ends are in, and the space of the
/// caught freeze atom fills: where that ends the level short of the score, the board is lost, though its last wall
/// left the area short of the mark.
bool fillEndsTheLevelShort(const Rehearsal& now, int target) {
    if (now.freezeTime <= 0 || now.endsOut() || now.won || now.doomed || now.canDeploy()) return false;
    Rehearsal then = now;
    // The level says it is won a key frame after the fill.
    for (int wait = 0; wait < 4 && !then.won && !then.doomed; ++wait) then.advance();
    return then.won && finalScore(then) < target;
}

}

Goal bounty(int target, bool frozen) {
    Goal goal = leap([target](const Rehearsal& now) { return finalScore(now) >= target; });
    const auto bonusIsLoose = [](const Rehearsal& now) {
        const Rehearsal::Atom* bonus = now.find(C::GFX_BALL_BONUS);
        return bonus && !bonus->captured;
    };
    const int bountyNeeded = target - (frozen ? 22'000 : 14'000);
    // A caught bonus atom pays a little while later, as it is taken away.
    const auto bountyDue = [](const Rehearsal& now) {
        const Rehearsal::Atom* bonus = now.find(C::GFX_BALL_BONUS);
        return bonus ? scoring::bonusAtomBounty(now.setup->startTime, now.time, bonus->caughtFrozen) : 0.0;
    };
    // Where the bounty must be caught frozen, it leaves the end bonus little to spare, and the last build must bring
    // it as in the score rooms: rated by the trap that the last wall can close.
    const auto cache = std::make_shared<PenCache>();
    goal.rate = [=](const Rehearsal& now) {
        if (!bonusIsLoose(now)) {
            if (now.score + bountyDue(now) < bountyNeeded) return Goal::hopeless;
            return 2000 + (frozen ? rateTrap(now, *cache) : rateLeap(now));
        }
        const Area space = now.spaceOf(now.find(C::GFX_BALL_BONUS)->spot);
        double step = now.freezeTime > 0 ? 1000.0 : 0.0;
        // The freeze atom, brought in by a wall that shuts enough cells at once, is the way to the freeze: it counts
        // once it comes, the more the fewer atoms share its space.
        if (const Rehearsal::Atom* freeze = now.find(C::GFX_BALL_FREEZE);
            frozen && now.freezeTime <= 0 && freeze && !freeze->captured)
            step = 500.0 - 20 * (now.spaceOf(freeze->spot) & now.atomSpots()).size();
        return step - 20 * (space & now.atomSpots()).size() - now.blackCells / 10.0;
    };
    // A loose bonus atom is lost once no catch can pay what is needed: frozen, by the time left; otherwise at about
    // key frame 400. Frozen, a catch that pays too little, or none, leaves nothing to play for.
    goal.lost = [=](const Rehearsal& now) {
        if (!bonusIsLoose(now))
            return frozen && (now.score + bountyDue(now) < bountyNeeded || fillEndsTheLevelShort(now, target));
        if (!frozen) return now.keyFrame > 400;
        return now.score + scoring::bonusAtomBounty(now.setup->startTime, now.time, true) < bountyNeeded;
    };
    // The freeze atom comes by chance, where a wall already pressed may shut the bonus atom in unfrozen or run into
    // it: a hand that sees it come reads the board again before its next press.
    goal.looksAgainAsAtomsCome = frozen;
    return goal;
}

/// The medkit atom comes at a quarter of the area needed and pays for the fifth life; the game takes it away again at
/// three quarters. The rehearsal foresees where it comes in, so the search plans through its coming.
Goal medkit() {
    const auto spare = [](const Rehearsal& now) { return now.lives + now.livesLost > 5; };
    constexpr int cellsToWin = 505;
    Goal goal = leap([](const Rehearsal& now) { return now.blackCells >= cellsToWin && now.livesLost >= 5; });
    goal.rate = [=](const Rehearsal& now) {
        const auto [largest, largestAtoms] = largestSpace(now);
        // Once it is caught the lives are there to be spent, and the largest space must keep room for the last build.
        if (spare(now))
            return rateLeap(now) + 1000 + 15 * std::min(now.livesLost, 5) - 10 * std::max(0, 110 - largest.size());
        // Before the catch a life lost may be the one that the catch needs, and the last one cannot be risked.
        const double rating = rateLeap(now) - 100 * std::max(0, 3 - now.lives);
        const Rehearsal::Atom* medkit = now.find(C::GFX_BALL_MEDKIT);
        // Still to come, it counts as crowded as the largest space: counted only once it came, it made a way that
        // keeps an end out, and so keeps it away, look the better.
        if (!medkit) return rating - 30 * (largestAtoms + 1);
        if (medkit->captured) return rating;
        // A loose medkit atom is caught once it is alone in its space. Each atom that shares the space counts, and so
        // does each cell built past a quarter: the catch must come before three quarters, and a catch in a large
        // space fills it and spends the last build.
        const int crowd = (now.spaceOf(medkit->spot) & now.atomSpots()).size();
        return rating - 100 * crowd - 2 * std::max(0, now.blackCells - now.setup->cellsNeeded / 4);
    };
    goal.lost = [=](const Rehearsal& now) {
        // Spaces only shrink, and the last build takes at most the largest but a square of two by two for its atom,
        // from no more than the area that ends the level.
        if (!now.won && largestSpace(now).first.size() - 4 < cellsToWin - now.setup->cellsNeeded) return true;
        const bool missed = now.medkitCame && !now.find(C::GFX_BALL_MEDKIT);
        return !spare(now) && (missed || now.blackCells >= 315);
    };
    goal.spendsLives = true;
    return goal;
}
}
