#include "Goal.h"
#include "Survey.h"
#include "game/Game.h"
#include "rules/Bonus.h"

namespace solver {

namespace {

int areaShare(const Rehearsal& now) {
    return std::min(now.blackCells, now.setup->cellsNeeded + 1);
}

double rateArea(const Rehearsal& now) {
    return now.blackCells + 10 * now.lives;
}

/// Atoms that are crammed together can no longer be parted.
double rateSolitary(const Rehearsal& now) {
    double rating = areaShare(now) / 4.0 + 10 * now.lives;
    eachSpace(now, [&](const Area& space, int atoms) {
        rating += 100 - (atoms > 1 ? 8 * std::max(0, 10 * atoms - space.size()) : 0);
    });
    return rating;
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
    Area largest;
    int largestAtoms = 0;
    eachSpace(now, [&](const Area& space, int atoms) {
        if (space.size() <= largest.size()) return;
        largest = space;
        largestAtoms = atoms;
    });
    const int pockets = C::CELLS - now.blackCells - largest.size();
    const int lastPocket = 2 * largest.breadth();
    const int overspent = std::max(0, now.blackCells + pockets - now.setup->cellsNeeded - 30);
    return -pockets - lastPocket - 50 * largestAtoms + 10 * now.lives - 3 * overspent - now.blackCells / 5.0;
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
        goal.rate = [](const Rehearsal& now) { return rateSolitary(now) - 20 * now.crossings(); };
    if (setup.solitary || setup.grouping) goal.niche = nicheBySpaces;
    goal.offLimits = setup.deadly;
    return goal;
}

Goal leap(Goal::Of<bool> acceptsEnd) {
    return {.rate = rateLeap, .acceptsEnd = std::move(acceptsEnd), .niche = nicheBySpaces};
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
        return bonus ? Game::bonusAtomBounty(now.setup->startTime, now.time, bonus->caughtFrozen) : 0.0;
    };
    goal.rate = [=](const Rehearsal& now) {
        if (!bonusIsLoose(now))
            return now.score + bountyDue(now) < bountyNeeded ? Goal::hopeless : 2000 + rateLeap(now);
        const Area space = now.spaceOf(now.find(C::GFX_BALL_BONUS)->spot);
        return (now.freezeTime > 0 ? 1000.0 : 0.0) - 20 * (space & now.atomSpots()).size() - now.blackCells / 10.0;
    };
    goal.lost = [=](const Rehearsal& now) { return bonusIsLoose(now) && now.keyFrame > 400; };
    return goal;
}

/// The medkit atom comes at a quarter of the area needed and pays for the fifth life. The rehearsal foresees where it
/// comes in, so the search plans through its coming.
Goal medkit() {
    const auto spare = [](const Rehearsal& now) { return now.lives + now.livesLost > 5; };
    Goal goal = leap([](const Rehearsal& now) { return now.blackCells > 504 && now.livesLost >= 5; });
    goal.rate = [=](const Rehearsal& now) {
        const int wasted = spare(now) ? 1000 + 15 * std::min(now.livesLost, 5) : 0;
        // A loose medkit atom is caught once it is alone in its space.
        const Rehearsal::Atom* loose = now.find(C::GFX_BALL_MEDKIT);
        const int crowd = loose && !loose->captured ? (now.spaceOf(loose->spot) & now.atomSpots()).size() : 0;
        return rateLeap(now) + wasted - 30 * crowd;
    };
    goal.lost = [=](const Rehearsal& now) {
        const bool missed = now.medkitCame && !now.find(C::GFX_BALL_MEDKIT);
        return !spare(now) && (missed || now.blackCells >= 315);
    };
    goal.spendsLives = true;
    return goal;
}

}
