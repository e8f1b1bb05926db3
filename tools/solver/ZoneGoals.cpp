#include "Goal.h"
#include "Survey.h"

namespace solver {

namespace {

/// Atoms keep to their colour of the chessboard, so only two on different colours can ever stand side by side.
bool canHug(const Rehearsal& now, const Area& space) {
    std::array<bool, 2> taken{};
    for (const Rehearsal::Atom& atom : now.atoms())
        if (space.has(atom.spot)) taken[(columnOf(atom.spot) + rowOf(atom.spot)) % 2] = true;
    return taken[0] && taken[1];
}

/// Where a blue atom that is stuck against another jumps: to one of the empty cells of the nearest ring round it that
/// has any. A person who knows the rule sees every cell that it may draw, but not the one it draws.
Area landings(const Rehearsal& now, Spot spot) {
    const Area empty = Area::board() - now.black - now.atomSpots();
    Area cells;
    const int cell = C::colRowToCellNumber(columnOf(spot), rowOf(spot));
    for (const int landing : C::nearestRingOf(cell, 1, [&](int candidate) { return empty.has(spotOf(candidate)); }))
        cells.add(spotOf(landing));
    return cells;
}

/// For goals that are about where an atom is: the search keeps a state for each place that it has got one to.
Goal steering(Goal::Of<double> rate, Goal::Of<bool> reached, C::Gfx kind) {
    return {.rate = std::move(rate),
            .reached = std::move(reached),
            .acceptsEnd = [](const Rehearsal&) { return false; },
            .niche = [kind](const Rehearsal& now) { return now.find(kind)->spot * 64 + now.blackCells / 20; }};
}

}

std::optional<int> strayLandings(const Rehearsal& now, const Rehearsal::Atom& atom, const Area& blue) {
    const auto touches = [&](int step) { return now.atomSpots().has(atom.spot + step); };
    if (!atom.isBlue() || !atom.stuck || !std::ranges::any_of(axisSteps, touches)) return std::nullopt;
    const Area lands = landings(now, atom.spot);
    if (!lands.any()) return std::nullopt;
    const Area open = blue - now.black;
    return (lands - (open.any() ? now.spaceOf(open.first()) : Area{})).size();
}

bool jumpsToTheZone(const Rehearsal& now, const Area& blue) {
    return std::ranges::any_of(now.atoms(),
                               [&](const Rehearsal::Atom& atom) { return strayLandings(now, atom, blue) == 0; });
}

Goal paint(const Area& painting, int slips) {
    std::vector<Area> panes;
    for (Area rest = Area::board() - painting; rest.any(); rest = rest - panes.back())
        panes.push_back(rest.around(rest.first()));

    Goal goal;
    goal.rate = [=](const Rehearsal& now) {
        double rating = (now.black & painting).size();
        // Each pane needs an atom to keep it open, and each atom a pane to end up in.
        eachSpace(now, [&](const Area& space, int atoms) {
            const auto count = std::ranges::count_if(panes, [&](const Area& pane) { return pane.meets(space); });
            if (count == 0 || count > atoms) rating = Goal::hopeless;
        });
        for (const Rehearsal::Atom& atom : now.atoms()) rating -= atom.stuck && painting.has(atom.spot) ? 100 : 0;
        return rating;
    };
    goal.reached = [=](const Rehearsal& now) { return !(painting - now.black).any(); };
    goal.lost = [=](const Rehearsal& now) { return now.blackCells - (now.black & painting).size() > slips; };
    goal.offLimits = ~painting;
    return goal;
}

Goal blueIntoZone(const Area& blue, const Area& red) {
    const auto rate = [=](const Rehearsal& now) {
        const int way = distance(spotsOf(now, C::GFX_BALL_BLUEWHITE), blue, ~now.black, red);
        return way == outOfReach ? Goal::hopeless : -way - now.deployments / 4.0;
    };
    const auto reached = [=](const Rehearsal& now) { return blue.meets(spotsOf(now, C::GFX_BALL_BLUEWHITE)); };
    Goal goal = steering(rate, reached, C::GFX_BALL_BLUEWHITE);
    goal.lost = [=](const Rehearsal& now) { return (red | now.shutDoors()).meets(now.atomSpots()); };
    return goal;
}

/// Squeeze a blue atom against another until it jumps behind the wall, then steer it.
Goal breakIn(const Area& blue) {
    Goal goal = blueIntoZone(blue, {});
    goal.rate = [blue, steer = goal.rate](const Rehearsal& now) {
        if (const double rating = steer(now); rating > Goal::hopeless) return 1000 + rating;
        const Area blues = spotsOf(now, C::GFX_BALL_BLUEWHITE);
        double rating = Goal::hopeless;
        eachSpace(now, [&](const Area& space, int atoms) {
            if (space.meets(blues) && canHug(now, space))
                rating = std::max<double>(rating, -space.size() - 5 * atoms - 4 * distance(space, blue, Area::board()));
        });
        if (jumpsToTheZone(now, blue)) rating = std::max(rating, sureJumpRating);
        return now.black.meets(blue) ? Goal::hopeless : rating;
    };
    goal.niche = nicheBySpaces;
    return goal;
}

Goal blueberry(const Area& blue) {
    Goal goal = blueIntoZone(blue, {});
    const auto company = [](const Rehearsal& now) {
        return (now.spaceOf(now.find(C::GFX_BALL_BLUEWHITE)->spot) & now.atomSpots()).size() - 1;
    };
    goal.rate = [=, steer = goal.rate](const Rehearsal& now) { return steer(now) - 30 * company(now); };
    goal.reached = [=, inZone = goal.reached](const Rehearsal& now) {
        return inZone(now) && company(now) == 0 && (blue & now.atomSpots()).size() == 1;
    };
    return goal;
}

/// An atom in each zone at once. One that is fenced in with its zone is there more often.
Goal berths(const std::vector<Berth>& wanted) {
    const auto rate = [=](const Rehearsal& now) {
        double rating = 0;
        for (const Berth& berth : wanted) {
            const Area open = berth.zone - now.black;
            const int way = distance(spotsOf(now, berth.kind), berth.zone, ~now.black);
            if (way == outOfReach) return Goal::hopeless;
            const Area space = now.spaceOf(open.first());
            const auto inSpace = [&](const Berth& other) { return other.zone.meets(space); };
            if (std::ranges::count_if(wanted, inSpace) > (space & now.atomSpots()).size()) return Goal::hopeless;
            rating -= way + space.size() / 10.0;
        }
        return rating;
    };
    const auto reached = [=](const Rehearsal& now) {
        return std::ranges::all_of(wanted, [&](const Berth& one) { return one.zone.meets(spotsOf(now, one.kind)); });
    };
    Goal goal = steering(rate, reached, C::GFX_BALL);
    goal.niche = nicheBySpaces;
    return goal;
}

Goal swapColours(const Area& blue, const Area& red) {
    const auto home = [=](const Rehearsal::Atom& atom) { return atom.isBlue() ? blue : red; };
    const auto rate = [=](const Rehearsal& now) {
        double rating = 0;
        eachSpace(now, [&](const Area& space, int atoms) {
            for (const Rehearsal::Atom& atom : now.atoms()) {
                if (!space.has(atom.spot)) continue;
                // An atom goes only where it has a square of two by two, so home cells past a gap one cell wide
                // are out of its reach for good.
                const int homeCells = (reachOf(space, atom.spot) & home(atom)).size();
                if (homeCells == 0) rating = Goal::hopeless;
                rating +=
                    60.0 * homeCells / space.size() + (atoms == 1 ? 30 : 0) + (home(atom).has(atom.spot) ? 10 : 0);
                if (atoms > 1) rating -= 2 * std::max(0, 16 * atoms - space.size());
            }
        });
        return rating;
    };
    const auto reached = [=](const Rehearsal& now) {
        return std::ranges::all_of(now.atoms(), [&](const Rehearsal::Atom& atom) {
            return home(atom).has(atom.spot) && (now.spaceOf(atom.spot) & now.atomSpots()).size() == 1;
        });
    };
    return {.rate = rate, .reached = reached, .niche = nicheBySpaces};
}

}
