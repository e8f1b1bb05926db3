#include <map>

#include "Goal.h"
#include "Survey.h"
#include "game/Game.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"

namespace solver {

namespace {

bool isOneOf(std::string_view room, std::string_view rooms) {
    return rooms.find(room) != std::string_view::npos;
}

Goal alsoLostWhen(Goal goal, Goal::Of<bool> lost) {
    goal.lost = [lost, before = goal.lost](const Rehearsal& now) { return lost(now) || before(now); };
    return goal;
}

const std::map<std::string_view, int> scoreTargets{{"R22", 7'000},  {"R93", 8'500},  {"R8J", 10'000},
                                                   {"R9V", 11'000}, {"R3P", 16'000}, {"R67", 20'000}};
const std::map<std::string_view, int> scoreCaps{{"R8F", 7'500}, {"R9H", 5'000}};
const std::map<std::string_view, int> livesTargets{{"R89", 1}, {"R3M", 1}, {"R5G", 2}};
const std::map<std::string_view, int> exactAreas{{"R0Z", 281}, {"R18", 421}, {"R2Z", 433}};
const std::map<std::string_view, std::pair<int, int>> leaps{{"R7C", {420, 420}}, {"R1H", {420, 448}},
                                                            {"R7E", {449, 560}}, {"R6L", {449, 560}},
                                                            {"R1D", {499, 560}}, {"R6V", {505, 560}}};
const std::map<std::string_view, int> mostDeployments{{"R1P", 2}, {"R24", 2}, {"R1A", 12}};
const std::map<std::string_view, int> mostBlackCells{{"R1V", 279}, {"R65", 100}, {"R79", 335}};
const std::map<std::string_view, int> paintSlips{{"R6B", 0}, {"R07", 0}, {"R43", 0}, {"R0U", 5}, {"R2K", 3}};

/// A room won by a leap whose level ends at a tenth: the last build can catch only the last atom, so the walls before
/// it must shut the others in, each paid from that tenth.
bool leapsFromATenth(std::string_view room, const Setup& setup) {
    return leaps.contains(room) && setup.cellsNeeded * 10 <= C::CELLS;
}

Goal goalByNumbers(std::string_view room, const Setup& setup) {
    Goal goal = clearArea(setup);
    if (scoreTargets.contains(room)) return scoreByLastBuild(scoreTargets.at(room));
    if (leaps.contains(room)) {
        const auto inRange = [range = leaps.at(room)](const Rehearsal& now) {
            return now.blackCells >= range.first && now.blackCells <= range.second;
        };
        const int mostLeftOpen = C::CELLS - leaps.at(room).first;
        if (leapsFromATenth(room, setup)) return leapToTrap(inRange, mostLeftOpen);
        return setup.rulebook.useGeneralBall() ? generalFirst(inRange, mostLeftOpen) : leap(inRange);
    }
    if (exactAreas.contains(room))
        goal.acceptsEnd = [cells = exactAreas.at(room)](const Rehearsal& now) { return now.blackCells == cells; };
    if (scoreCaps.contains(room)) {
        goal.acceptsEnd = [cap = scoreCaps.at(room)](const Rehearsal& now) { return finalScore(now) < cap; };
        goal.spendsLives = true;
    }
    if (livesTargets.contains(room)) {
        const int target = livesTargets.at(room);
        goal.rate = [](const Rehearsal& now) { return now.blackCells / 10.0 - 100 * now.lives; };
        goal.lost = [target](const Rehearsal& now) { return now.lives < target; };
        goal.acceptsEnd = [target](const Rehearsal& now) { return now.lives == target; };
        goal.spendsLives = true;
    }
    if (isOneOf(room, "R1Z R0S R5W")) {
        goal.rate = [](const Rehearsal& now) { return 100.0 * now.bounces - now.blackCells; };
        goal.reached = [](const Rehearsal& now) { return now.bounces >= 3 && !now.endsOut(); };
        goal.acceptsEnd = goal.reached;
    }
    if (room == "R0I") {
        goal.rate = [](const Rehearsal& now) { return -now.deployments; };
        goal.reached = [](const Rehearsal& now) { return now.time == 1 && !now.won; };
        goal.lost = [](const Rehearsal& now) { return now.won; };
    }
    return goal;
}

/// A space whose atoms are all stuck stays as it is for good, unless a blue atom in it touches another and jumps.
bool isFrozen(const Rehearsal& now, const Area& space) {
    for (const Rehearsal::Atom& atom : now.atoms()) {
        if (!space.has(atom.spot)) continue;
        if (!atom.stuck) return false;
        const auto touches = [&](int step) { return now.atomSpots().has(atom.spot + step); };
        if (atom.isBlue() && std::ranges::any_of(axisSteps, touches)) return false;
    }
    return true;
}

/// Shut a blue atom in with one that can stand beside it, near the prison wall and the zone beyond it, until the
/// blue one is stuck against it and jumps; then steer it. A pair that is stuck apart is no use.
Goal prisonBreak(const Setup& setup, const Game& game, const Area& blue) {
    constexpr int strayCost = 20;
    Goal goal = blueIntoZone(blue, {});
    // Beyond the prison wall a wall only takes the free cells that a jump lands on, and the moves tried there are
    // lost to the prison, where the pair must be shut in.
    goal.offLimits = (~Rehearsal(setup, game).black).around(blue.first());
    goal.rate = [blue, steer = goal.rate](const Rehearsal& now) {
        if (const double rating = steer(now); rating > Goal::hopeless) return 1000 + rating;
        if (now.black.meets(blue)) return Goal::hopeless;
        double rating = Goal::hopeless;
        for (const Rehearsal::Atom& atom : now.atoms()) {
            if (!atom.isBlue()) continue;
            const Area space = now.spaceOf(atom.spot);
            // Atoms keep to their colour of the chessboard, so only one on the other colour can ever stand beside it.
            const auto besideIt = [&](const Rehearsal::Atom& other) {
                const int colours = columnOf(other.spot) + rowOf(other.spot) + columnOf(atom.spot) + rowOf(atom.spot);
                return space.has(other.spot) && colours % 2 == 1;
            };
            if (!std::ranges::any_of(now.atoms(), besideIt) || isFrozen(now, space)) continue;
            const int atoms = (space & now.atomSpots()).size();
            // Once the pair is stuck, each cell that its jump may land on short of the zone is a chance lost: the
            // walls that take them go next to the pair, not wherever the space shrinks the most.
            const int strays = strayLandings(now, atom, blue).value_or(0);
            rating = std::max<double>(
                rating, -space.size() - 5 * atoms - 4 * distance(space, blue, Area::board()) - strayCost * strays);
        }
        return jumpsToTheZone(now, blue) ? std::max(rating, sureJumpRating) : rating;
    };
    // A person who sees the pair stuck looks for the walls beside it first.
    goal.looksFirst = [blue](const Rehearsal& now) {
        Area near;
        for (const Rehearsal::Atom& atom : now.atoms())
            if (strayLandings(now, atom, blue).value_or(0) > 0)
                for (const int step : {north - 1, north, north + 1, -1, 1, south - 1, south, south + 1})
                    near.add(atom.spot + step);
        return near - now.black;
    };
    goal.niche = nicheBySpaces;
    return goal;
}

Goal mainGoal(const Setup& setup, const Game& game) {
    const std::string& room = game.room();
    const Area blue = zoneOf(game, C::ZONE_BLUE), red = zoneOf(game, C::ZONE_RED);
    if (paintSlips.contains(room)) return paint(zoneOf(game, C::ZONE_PAINT), paintSlips.at(room));
    if (isOneOf(room, "R1S R2N R1K R00 R4N")) return blueIntoZone(blue, red);
    if (room == "R68") return breakIn(blue);
    if (room == "R1L") return prisonBreak(setup, game, blue);
    if (room == "R7H") return blueberry(blue);
    if (room == "R90") return swapColours(blue, red);
    if (room == "R9L") return medkit();
    if (room == "R0E") return pockets(setup);
    if (room == "R9M") return pen(15'000);
    if (room == "R6K") return bounty(30'000, false);
    if (room == "R5L") return bounty(50'000, true);
    if (room == "R42") return bounty(60'000, true);
    if (room == "R28")
        return alsoLostWhen(berths({{C::GFX_BALL, red}, {C::GFX_BALL_BLUEWHITE, blue}}), [=](const Rehearsal& now) {
            return blue.meets(spotsOf(now, C::GFX_BALL)) || red.meets(spotsOf(now, C::GFX_BALL_BLUEWHITE));
        });
    if (room == "R79") {
        std::vector<Berth> corners;
        for (const std::string_view key : C::ZONES_CORNER) corners.push_back({C::GFX_BALL, zoneOf(game, key)});
        // Every cell built brings the loss at 336 nearer, and long walls that crowd each atom towards its corner spend
        // what the last pens need: of two ways, the one that has built less is the better.
        Goal goal = berths(corners);
        goal.rate = [rate = goal.rate](const Rehearsal& now) { return rate(now) - now.blackCells / 10.0; };
        return goal;
    }
    return goalByNumbers(room, setup);
}

}

Goal goalFor(const Setup& setup, const Game& game) {
    const std::string& room = game.room();
    Goal goal = mainGoal(setup, game);
    if (mostDeployments.contains(room))
        goal = alsoLostWhen(goal, [most = mostDeployments.at(room)](auto& now) { return now.deployments > most; });
    if (isOneOf(room, "R1P R24"))
        // Once the last wall allowed is in, a red atom that shares its space with a blue one stays with it for good:
        // a way that spends it so is lost, however much nearer it looks (R1A's blue atoms may still teleport out).
        goal = alsoLostWhen(goal, [most = mostDeployments.at(room)](const Rehearsal& now) {
            if (now.deployments < most || now.endsOut() || now.won) return false;
            const Area reds = spotsOf(now, C::GFX_BALL), blues = spotsOf(now, C::GFX_BALL_BLUEWHITE);
            bool mixed = false;
            eachSpace(now, [&](const Area& space, int) { mixed = mixed || (space.meets(reds) && space.meets(blues)); });
            return mixed;
        });
    if (mostBlackCells.contains(room))
        goal = alsoLostWhen(goal, [most = mostBlackCells.at(room)](auto& now) { return now.blackCells > most; });
    if (isOneOf(room, "R5I R9A R30 R2I"))
        goal = alsoLostWhen(goal, [&setup](const Rehearsal& now) { return now.black.meets(setup.deadly); });
    if (isOneOf(room, "R9A R30")) {
        // These rooms need a wall with an end that heads for the purple and must be broken in time.
        goal.offLimits = {};
        goal.spendsLives = true;
    }
    if (leapsFromATenth(room, setup)) {
        // Only the area counts here. Giving an atom one half of a wall for a life leaves the other half standing in
        // the open, which shapes the field for the last build without spending the tenth that ends the level.
        goal.spendsLives = true;
        goal.lastLifeForgivesNoSlip = true;
    }
    if (isOneOf(room, "R42 R9L"))
        // Their wins end long before this key frame: a beam that is still waiting here for the last build has boxed
        // itself in.
        goal = alsoLostWhen(goal, [](const Rehearsal& now) { return now.keyFrame > 600; });
    if (room == "R30") {
        goal.rate = [rate = goal.rate](const Rehearsal& now) { return rate(now) + std::min(now.blackCells, 80); };
        // The ring keeps one atom; each other one needs a bay of the blob that one wall from blob to blob shuts.
        goal = withBays(goal, 1);
    }
    return goal;
}

}
