#pragma once

/// What play pays, in the game and in a quiet level alike. A fast share is the weight of the level's deployments at
/// fast speed in that of all of them, 0 to 1.
namespace scoring {

/// New black cells pay from 3.5 each at slow speed to 7 at fast speed.
double pointsForNewCells(int cells, double fastShare);
/// The bonus atom's bounty at fast speed: 10,000, and more the earlier in the first half of the level's time it is
/// caught, 20,000 at its start; twice that if it is caught while frozen.
double bonusAtomBounty(int startTime, int time, bool caughtWhileFrozen);
/// A winding wall's bounty at fast speed: 20 a cell times the level's number, up to 9,999.
double drawingBounty(int level, int cells);
/// A bounty pays from half of it at slow speed to all of it at fast speed.
int bountyAtSpeed(double pointsAtFastSpeed, double fastShare);

}
