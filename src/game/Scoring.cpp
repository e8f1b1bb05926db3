/*
 * Works out points and bounties from the arguments alone, with no state kept between calls.
 */
#include "game/Scoring.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace scoring {

double pointsForNewCells(int cells, double fastShare) {
    return cells * (3.5 + 3.5 * fastShare);
}

double bonusAtomBounty(int startTime, int time, bool caughtWhileFrozen) {
    // From a start time of 1500, half is 750, and a catch at 1125 gives an earliness of 0.5, hence
    // 15,000. A half of 0 skips the division.
    const int half = platform::roundHalfUp(startTime * 0.5);
    const double earliness = half > 0 && time > half ? 1.0 * (time - half) / half : 0;
    const double bounty = std::floor(10'000 + 10'000 * earliness);
    return caughtWhileFrozen ? 2 * bounty : bounty;
}

double drawingBounty(int level, int cells) {
    return std::min(level * cells * 20, 9999);
}

int bountyAtSpeed(double pointsAtFastSpeed, double fastShare) {
    return platform::truncate(pointsAtFastSpeed * (0.5 + 0.5 * fastShare));
}

}
