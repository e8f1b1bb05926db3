/*
 * Picks which pair of ends a press sends out, places one or both of them and reports the result to
 * the owner. shouldRedAndBlueBeDeployed stores its choice in deployRedAndBlue_, and
 * deployWallbuilders acts on that stored choice, so the first must be called again whenever the
 * choice may have changed. The counters of single launches link one press to the next and let a
 * pair finish before the other gets its turn.
 */
#include "playfield/Deployment.h"

#include <algorithm>

#include "game/Host.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/Rulebook.h"

namespace {

/// During a freeze, this many presses in a row that place nothing cost as much as a deployment.
constexpr int vainPressesThatCost = 3;

}

bool Deployment::isOut(EndColour colour) const {
    return playArea_->end(colour)->visible();
}

int& Deployment::timesLaunchedJustOne(EndColour ofPair) {
    const bool firstPair = ofPair == EndColour::Red || ofPair == EndColour::Blue;
    return firstPair ? timesLaunchedJustOneOfRedOrBlue_ : timesLaunchedJustOneOfYellowOrGreen_;
}

bool Deployment::shouldRedAndBlueBeDeployed() {
    deployRedAndBlue_ = true;
    if (!playArea_->usingTwoWallbuilders()) return true;

    const int redAndBlueOut = isOut(EndColour::Red) + isOut(EndColour::Blue);
    const int yellowAndGreenOut = isOut(EndColour::Yellow) + isOut(EndColour::Green);
    // A pair that has just placed one end gets to place the other; otherwise the pairs take turns.
    if (redAndBlueOut > 0)
        deployRedAndBlue_ = timesLaunchedJustOneOfRedOrBlue_ == 1;
    else if (yellowAndGreenOut > 0)
        deployRedAndBlue_ = timesLaunchedJustOneOfYellowOrGreen_ != 1;
    // A pair with both ends out has nothing left to place, which overrides the turns. If both
    // pairs are fully out, red and blue are chosen and the press places nothing.
    if (redAndBlueOut == 2) deployRedAndBlue_ = false;
    if (yellowAndGreenOut == 2) deployRedAndBlue_ = true;
    return deployRedAndBlue_;
}

void Deployment::deployWallbuilders(int cell, bool vertical) {
    const Rulebook& rulebook = playArea_->rulebook();
    const EndColour first = deployRedAndBlue_ ? EndColour::Red : EndColour::Yellow;
    const C::Direction stroke = playArea_->owner().stroke().strokeDirection;
    const bool firstLeads = rulebook.drawingWalls() || stroke == C::DIRECTION_NORTH || stroke == C::DIRECTION_WEST;
    const EndColour leader = firstLeads ? first : partnerOf(first);

    int& justOne = timesLaunchedJustOne(first);
    // With neither end of the pair out, an old count must not carry over into this new start.
    if (!isOut(first) && !isOut(partnerOf(first))) justOne = 0;
    int placed = place(leader, cell, vertical);
    // The partner also steps in when the leader could not be placed, even where the rules allow
    // only one end at a time.
    if (placed == 0 || rulebook.canDeployMoreThanOneWallbuilderEndAtATime())
        placed += place(partnerOf(leader), cell, vertical);
    justOne = placed == 1 ? justOne + 1 : 0;
    timesLaunchedJustOne(deployRedAndBlue_ ? EndColour::Yellow : EndColour::Red) = 0;

    if (playArea_->isTimeFrozen()) spendFreezeAllowance(placed > 0);
    if (placed > 0)
        playArea_->owner().deploymentCounted();
    else
        raiseFailureSound();
    if (playArea_->owner().pathAwaitingEnds()) playArea_->owner().endsDeployedOnPath();
}

bool Deployment::place(EndColour colour, int cell, bool vertical) {
    if (isOut(colour)) return false;
    C::Direction direction = vertical ? C::DIRECTION_NORTH : C::DIRECTION_WEST;
    // Red and yellow go north or west, blue and green the opposite way. When both may go out
    // together, blue and green start one cell further on, so that the two ends do not begin in the
    // same cell.
    if (colour == EndColour::Blue || colour == EndColour::Green) {
        direction = C::reverseDirection(direction);
        if (playArea_->rulebook().canDeployMoreThanOneWallbuilderEndAtATime())
            cell = C::getNumberOfCellNextToGivenCell(cell, direction);
    }
    if (!playArea_->end(colour)->deploy(cell, direction)) return false;
    playArea_->launchMissile(colour);
    return true;
}

void Deployment::spendFreezeAllowance(bool placedAny) {
    int& vainPresses = timesPressedWithoutDeploymentDuringFreezeTime_;
    // Two vain presses in a row are free and the third is charged; a press that places an end is
    // charged at once and sets the count back to 0.
    vainPresses = placedAny ? 0 : vainPresses + 1;
    if (placedAny || vainPresses >= vainPressesThatCost) playArea_->owner().freezeDeploymentSpent();
}

void Deployment::raiseFailureSound() const {
    const bool allBusy = std::ranges::all_of(playArea_->ends(), [](const Wallbuilder* end) { return end->visible(); });
    playArea_->owner().raise(allBusy ? C::AUDIO_EVENT_DEPLOY_FAIL_ALL_BUSY : C::AUDIO_EVENT_DEPLOY_FAIL_NO_ROOM);
}

void Deployment::noteEndLeftAtOnce(EndColour colour) {
    int& justOne = timesLaunchedJustOne(colour);
    // shouldRedAndBlueBeDeployed looks for exactly 1, so a count of 0, as after placing both ends
    // together, is raised to 1; a higher count stays.
    justOne = std::max(justOne, 1);
}
