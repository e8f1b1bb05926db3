#include <algorithm>
#include <memory>

#include "Goal.h"
#include "Pens.h"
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

/// For rooms that must be taken with the last build: all atoms but one in the smallest pockets that can be had.
double rateLeap(const Rehearsal& now) {
    const auto [largest, largestAtoms] = largestSpace(now);
    const int pockets = C::CELLS - now.blackCells - largest.size();
    const int lastPocket = 2 * largest.breadth();
    const int overspent = std::max(0, now.blackCells + pockets - now.setup->cellsNeeded - 30);
    return -pockets - lastPocket - 50 * largestAtoms + 10 * now.lives - 3 * overspent - now.blackCells / 5.0;
}

/// A bay that can be a pocket: the pockets of all the atoms together must leave the wall the area that the room needs.
constexpr int mostBay = 40;
constexpr double bayWorth = 50;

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
