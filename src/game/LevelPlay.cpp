/*
 * Drives a level's play from logic step to logic step. playStep asks the clock what is due: a key
 * frame does the full round of work, while the steps between move the field by halves and place
 * the pictures along the way. The board and the field report back through small callbacks that
 * mostly set flags or counts, and the key frame takes these up at fixed points, ending in
 * decideOutcome. What differs between kinds of level, such as where time and lives are kept, goes
 * through virtual methods.
 */
#include "game/LevelPlay.h"

#include <utility>

#include "game/Freeze.h"
#include "game/Steering.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/Rulebook.h"

LevelPlay::LevelPlay(bool real, double speedModifier, bool loaded)
    : clock_(speedModifier), real_(real), didLoad_(loaded) {}

void LevelPlay::playStep(bool renderStep, bool fast) {
    const bool keyFrameNow = clock_.advance(fast);
    if (keyFrameNow) {
        keyFrameStep(fast);
    } else if (!hold_.standsStill()) {
        if (clock_.isHalfStep()) halfStep();
        if (renderStep) interpolationLogic(clock_.phase());
    } else if (renderStep && hold_.logicFrozen == ReactionHold::firstHeldKeyFrame) {
        interpolationLogic(StepClock::arrived);
    }
    // Asked again because the key frame above may have begun or ended the standstill.
    if (!hold_.standsStill())
        playArea().updateAnimations(
            {.slow = !fast, .frozen = isFrozen(), .keyFrameNow = keyFrameNow, .seen = isSeen()});
}

void LevelPlay::keyFrameStep(bool fast) {
    // True for the first call and false from then on, since started_ is set in the same step.
    firstKeyframe_ = !std::exchange(started_, true);
    // A new level makes one extra opening move before its regular key frame logic. A loaded one
    // skips it, as its pieces already stand where the save left them.
    if (firstKeyframe_ && !didLoad_) {
        medkitBallLogic();
        playArea().moveBallsAndMaybeHaveWallbuildersFail(PlayArea::Logic::Running, PlayArea::Atoms::All);
    }

    hold_.countDown(playArea(), queuedDeployment_.has_value(), fast);
    if (!hold_.isOn())
        keyframeLogic(fast);
    else if (hold_.logicFrozen % 10 == 0)
        setTimeLeft(timeLeft() - 1);

    // Counts down during a hold as well. A request of 3 goes to 2, 1 and 0 and sounds in the third
    // key frame; 0 means that no request is waiting.
    if (playUnfreezeSoundWhenZeroUnlessWon > 0 && --playUnfreezeSoundWhenZeroUnlessWon == 0 && !wonCheck())
        raise(C::AUDIO_EVENT_TIME_UNFREEZE);
}

void LevelPlay::halfStep() {
    playArea().playHalfKeyFrame(isFrozen() ? PlayArea::Logic::Frozen : PlayArea::Logic::Running,
                                atLeastOneBallIsInAdrenalineTurboMode_);
    checkBoard(Adrenaline::Skip);
}

void LevelPlay::interpolationLogic(StepClock::Phase phase) {
    // Under the turbo rule the ends follow the half phase, otherwise the whole one. The atoms take
    // both, with the whole phase first.
    playArea().interpolateWallbuilders(rulebook().turboWallbuilders() ? phase.half : phase.whole);
    playArea().interpolateBalls(phase.whole, phase.half);
}

void LevelPlay::checkBoard(Adrenaline adrenaline) {
    playArea().grid.rules.doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(adrenaline);
}

void LevelPlay::deployWallbuildersASAP(int column, int row, bool vertical) {
    // Converted to a cell number at once, but carried out by deployQueued, so input between key
    // frames does not disturb a step under way.
    queuedDeployment_ = {C::colRowToCellNumber(column, row), vertical};
}

void LevelPlay::keyframeLogic(bool fast) {
    const Rulebook& rules = rulebook();
    ++keyFrameNumber_;
    if (!isReal()) playArea().ifItsTimeAddAnotherBallForTheDummyGameUpToTheSetMax();
    if (outcomeOnNextKeyFrame_) {
        interpolationLogic(StepClock::arrived);
        return endLevel(*outcomeOnNextKeyFrame_);
    }

    runTime(fast);
    moveLava();
    deployQueued();
    playArea().playKeyFrame(isFrozen() ? PlayArea::Logic::Frozen : PlayArea::Logic::Running);
    medkitBallLogic();
    adrenalineLogic();
    // Must come before decideOutcome, so that a verdict given here can take effect in the same key
    // frame.
    if (isReal()) judge(rules.allowFinalBuild());
    if (rules.isGameOverThroughLives(livesLeft()) || rules.isGameOverThroughTime(timeLeft())) gameOverPending = true;
    decideOutcome();
    freezeCountdown(fast);
    checkBoard(Adrenaline::Check);
    steering().catchUpWithStroke();
    if (rules.giveReactionTime()) hold_.watchEnds(playArea(), isPastOpeningKeyFrames());
}

void LevelPlay::runTime(bool fast) {
    if (!isFrozen())
        setTimeLeft(timeLeft() - (fast ? 1 : 2));
    else if (freeze().timeLeft() % 10 == 0)
        setTimeLeft(timeLeft() - 1);
}

void LevelPlay::deployQueued() {
    const auto queued = std::exchange(queuedDeployment_, std::nullopt);
    if (queued && !won && !gameOverPending) playArea().deployment.deployWallbuilders(queued->cell, queued->vertical);
}

void LevelPlay::medkitBallLogic() {
    SpecialAtoms& atoms = playArea().specialAtoms;
    // The state moves from NotYet to Added to Removed and not back, so the atom is asked for once
    // per level, even if it is wanted again later.
    if (medkit_ == Medkit::NotYet && medkitAtomWanted()) {
        medkit_ = Medkit::Added;
        if (firstKeyframe_)
            atoms.addMedkitAtomAtTheStart();
        else
            atoms.askForMedkitAtom();
    }
    if (medkit_ == Medkit::Added && !medkitAtomWanted()) {
        medkit_ = Medkit::Removed;
        atoms.askToTakeOutMedkitAtom();
    }
}

void LevelPlay::adrenalineLogic() {
    // Reset first, so that a freeze leaves it false and the half steps run without turbo.
    atLeastOneBallIsInAdrenalineTurboMode_ = false;
    PlayArea& field = playArea();
    if (isFrozen()) {
        for (const auto& ball : field.balls()) ball->noAdrenalineTurboModeDueToTimeFreeze();
        return;
    }

    const Ball* adrenaline = field.firstBallOfKind(C::GFX_BALL_ADRENALINE);
    const bool alone = adrenaline && field.grid.spaces.isAdrenalineBallAlone(adrenaline->cell());
    // The loop does not stop at the first yes: each atom has to work out its own mode.
    for (const auto& ball : field.balls())
        if (ball->determineIfInAdrenalineTurboMode(alone)) atLeastOneBallIsInAdrenalineTurboMode_ = true;

    // This method also runs from blackWallSettled, so it can run twice in a key frame. Keeping the
    // last answer stops the second run from raising the sound again.
    const bool wasAlone = std::exchange(adrenalineBallWasAlone_, alone);
    if (alone && !wasAlone && !firstKeyframe_ && atLeastOneBallIsInAdrenalineTurboMode_)
        raise(C::AUDIO_EVENT_ADRENALINE_RUSH);
}

void LevelPlay::freezeCountdown(bool fast) {
    PlayArea& field = playArea();
    switch (freeze().countDownOneKeyFrame(fast, !field.noWallbuildersOut())) {
    case Freeze::Step::TakeTheAtomOut: field.specialAtoms.askToTakeOutFreezeAtom(); break;
    case Freeze::Step::End: field.specialAtoms.useFreezeBall(C::BALL_DESTROYED_BECAUSE_CAPTURE_COMPLETE); break;
    case Freeze::Step::Nothing: break;
    }
}

void LevelPlay::decideOutcome() {
    if (gameOverCheckNextKeyFrame_) {
        checkIfLevelHasBeenWon();
        if (!won) doGameOver();
    } else if (!gameOverPending) {
        checkIfLevelHasBeenWon();
    } else if (rulebook().allowFinalBuild()) {
        // With a final build allowed, a pending game over waits until no end is out and is then
        // settled one key frame later. If the last end is gone in key frame 100, key frame 101
        // looks for a victory first and gives game over only if the level is not won.
        gameOverCheckNextKeyFrame_ = playArea().noWallbuildersOut();
    } else {
        // Without a final build the level ends here, with no further look for a victory.
        doGameOver();
    }
}

bool LevelPlay::wonCheck() const {
    return won && (winEvenThoughWallbuilderIsOut || playArea().noWallbuildersOut());
}

void LevelPlay::checkIfLevelHasBeenWon() {
    const bool delayed = std::exchange(delayVictoryOneKeyFrame, false);
    if (wonCheck()) endNowOrNextKeyFrame(C::OUTCOME_LEVEL_COMPLETED, delayed);
}

void LevelPlay::doGameOver() {
    endNowOrNextKeyFrame(C::OUTCOME_GAME_OVER, std::exchange(delayGameOverOneKeyFrame, false));
}

void LevelPlay::endNowOrNextKeyFrame(C::Outcome outcome, bool delayed) {
    // Kept for keyframeLogic, which ends the level at the start of its next run.
    if (delayed)
        outcomeOnNextKeyFrame_ = outcome;
    else
        endLevel(outcome);
}

void LevelPlay::endLevel(C::Outcome outcome) {
    // Set before levelEnded, so that the level can already read its outcome there.
    outcome_ = outcome;
    levelEnded(outcome);
}

bool LevelPlay::isWonByArea(bool enoughBlackCells) const {
    // A capture under way or a freeze postpones the win, however many cells are black.
    if (!enoughBlackCells || capturesInProgress_ > 0 || isFrozen()) return false;
    const Rulebook& rules = rulebook();
    PlayArea& field = playArea();
    if (rules.ballsMustBeInTheirOwnSpace() && !field.grid.spaces.areAllBallsInTheirOwnSpace()) return false;
    return !rules.redBallsMustNotBeMixedWithBlueBalls() || field.areRedBallsNotMixedWithBlueBalls();
}

bool LevelPlay::isFrozen() const {
    return freeze().isOn();
}

void LevelPlay::cellWalledIn(int) {
    // Cells walled in while the board is still being set up make no sound, but they do ask for the
    // delay, which a level that goes on from a save can cancel with victoryWaitsNoLonger.
    if (started()) playAutoFillSoundUnlessWon = true;
    delayVictoryOneKeyFrame = true;
}

void LevelPlay::blackWallSettled(const Grid& grid, Adrenaline adrenaline) {
    // The count goes out before the adrenaline check and whether or not that check is asked for,
    // so half steps keep it current too.
    blackCellsCounted(grid.countNumberOfBlackCells());
    if (adrenaline == Adrenaline::Check) adrenalineLogic();
}

void LevelPlay::freezeAtomCaught(int keyFrames, int deployments) {
    // A freeze that still has time left is neither restarted nor lengthened by another catch.
    if (Freeze& frozen = freeze(); frozen.timeLeft() == 0) frozen.start(keyFrames, deployments);
}

void LevelPlay::generalPullsAtomsInto(std::vector<int> cells) {
    playArea().specialAtoms.teleportNonGeneralBallsIntoSomeOfTheseCells(std::move(cells));
}

void LevelPlay::gameOverZoneEntered(bool seenArriving) {
    gameOverPending = true;
    // Set but not cleared here, so an arrival that was not seen leaves an earlier request for
    // delay in force.
    if (seenArriving) delayGameOverOneKeyFrame = true;
}

void LevelPlay::freezeAtomCameIn(int keyFramesToCatch) {
    freeze().atomCameIn(keyFramesToCatch);
}

void LevelPlay::freezeEnded() {
    freeze().end();
}

void LevelPlay::freezeDeploymentSpent() {
    freeze().spendDeployment();
}

int LevelPlay::freezeAtomsUsed() const {
    return freeze().atomsUsed();
}
