/*
 * Chooses a phrase in two steps: the share of cleared cells picks a tier, then lost lives and the
 * time left pick one of its three phrases.
 */
#include "menus/results/Praise.h"

#include <cmath>

#include "rules/Rulebook.h"
#include "shared/Constants.h"

namespace {

// The phrases go from best to least: swift for no life lost and time to spare, unscathed for no
// life lost, scathed for the rest.
struct Tier {
    /// Of the level's own time, the share that must be left for the highest praise.
    double timeShare;
    std::string_view swift, unscathed, scathed;
};

constexpr Tier everyCell{0.25, "**** Wow!!! ****", "*** Flawless!! ***", "** Perfect! **"};
constexpr Tier nearlyAll{0.4, "* Fantastic! *", "Impressive!", "Excellent!"};
constexpr Tier most{0.5, "Great job!", "Nice work!", "Well done!"};
constexpr Tier enough{0, "Well done!", "Well done!", "Well done!"};

constexpr int timeOfGrace = 50;

const Tier& tierFor(int blackCells, int possible) {
    if (blackCells == possible) return everyCell;
    // Rounding down favours the player: of 150 possible cells, 142 are enough here and 127 for the
    // tier below.
    if (blackCells >= std::floor(possible * 0.95)) return nearlyAll;
    return blackCells >= std::floor(possible * 0.85) ? most : enough;
}

}

std::string_view givePraise(const Rulebook& rulebook, int level, int blackCells, bool noLifeLost, int timeLeft) {
    // A cell for each ball at the start is left out, since the balls need somewhere to be.
    const Tier& tier = tierFor(blackCells, C::CELLS - rulebook.getNumberOfBallsAtTheStartOfLevel(level));
    if (!noLifeLost) return tier.scathed;
    const double baseTime = rulebook.getBaseTime();
    const double ownTime = rulebook.getAmountOfTimeAtTheStartOfLevel(level) - baseTime;
    // Only the level's own time is judged, with a little grace. With a base of 1000, a start at
    // 3000 and a share of 0.25, the limit is 500, so swift takes 1451 or more left.
    return timeLeft - baseTime + timeOfGrace > std::floor(ownTime * tier.timeShare) ? tier.swift : tier.unscathed;
}
