/*
 * Connects a level's play to the surroundings of the real game. Sounds, the stroke and the last
 * launch angle go through the host zvc, while lives, bonuses, steering and counts go to game_.
 * Wall effects go to BoardEffects, and the drawn path and zones are answered from the level's own
 * members. QuietLevel answers the same calls from copies or with empty bodies, so a rule that
 * reaches its surroundings through them works in both.
 */
#include "game/Game.h"
#include "game/HUD.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "game/Level.h"
#include "rules/BoardEffects.h"

void Level::raise(C::AudioEvent event) {
    zvc->raise(event);
}

bool Level::isRaised(C::AudioEvent event) const {
    return zvc->isRaised(event);
}

void Level::withdraw(C::AudioEvent event) {
    zvc->withdraw(event);
}

bool Level::isPlaying(C::AudioEvent event) const {
    return zvc->isCurrentlyPlaying(event);
}

// Silent without a current game. Inside a small space it is also silent, but only when a profile
// is entered and insanityPrevention() holds; with no profile, a bounce there is still heard.
bool Level::bouncesAloud(bool insideSmallSpace) const {
    return zvc->currentGame() && !(insideSmallSpace && zvc->profile() && zvc->insanityPrevention());
}

const Stroke& Level::stroke() const {
    return zvc->stroke();
}

Steering& Level::steering() {
    return game_.steering();
}

// No value means that no path is waiting, which is not the same as an empty path. The span only
// views the path's cells, so it must not be kept once drawnPath_ changes.
std::optional<std::span<const int>> Level::pathAwaitingEnds() const {
    if (!drawnPath_.isPendingDeployment()) return std::nullopt;
    return drawnPath_.cells();
}

void Level::endsDeployedOnPath() {
    drawnPath_.finishedDeployingWallbuilders();
}

// Handed out by reference: what the caller writes lands in the host's lasting state, not in this
// level. A QuietLevel works on a copy taken when it is built.
std::optional<int>& Level::lastLaunchAngle() {
    return zvc->lasting().lastLaunchAngle;
}

bool Level::zoneHas(int cell, C::HighlightAttribute attribute) const {
    return zones_.hasAttribute(cell, attribute);
}

int Level::blackCells() const {
    return game_.numberOfBlackCells();
}

// Passes on one life fewer without a floor of its own, so from 0 it hands -1 to setLives;
// QuietLevel stops its own count at 0.
void Level::lifeLost() {
    game_.setLives(game_.lives() - 1);
}

void Level::drawingBonusCleared() {
    game_.hud().clearBonus(C::BONUS_TYPE_DRAWING);
}

void Level::endDestroyedAt(EndColour colour, double centreX, double centreY) {
    showEndDestroyed(colour, centreX, centreY);
}

void Level::wallSucceededEffect(EndColour colour, bool shielded) {
    BoardEffects::wallbuilderSuccessFadeEffect(*this, colour, shielded);
}

void Level::wallFailedEffect(std::span<const int> path, int extraCell, int hitCell, EndColour colour, bool shielded) {
    BoardEffects::wallbuilderFailFadeEffect(*this, path, extraCell, hitCell, colour, shielded);
}

// The speed is read at the moment of the call, so the risk is weighed under the speed in force
// then.
void Level::deploymentWeighed(double risk) {
    game_.totals().weighDeployment(game_.isCurrentSpeedFast(), risk);
}

void Level::deploymentCounted() {
    game_.roomRun().countDeployment();
}

void Level::atomBouncedOnEnd() {
    game_.roomRun().countBounceOnEnd();
}

void Level::drawingBonusEarned(int cells) {
    game_.giveBountyFromDrawingComplex(cells);
}

void Level::bonusAtomCaught(bool whileFrozen) {
    game_.giveBountyFromBonusBall(whileFrozen);
}

void Level::livesGained(int lives) {
    game_.increaseLivesAndShowIt(lives);
}
