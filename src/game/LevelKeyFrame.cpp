/*
 * Carries out one key frame of a level whose time, lives and freeze are kept in the game, and
 * brings the level to its end. keyframeLogic runs the steps in a fixed order: time, lava, the
 * queued deployment, the play field, then the checks that raise flags, and last decideOutcome,
 * which reads those flags. Steps talk to each other through members that one of them sets and a
 * later one takes and clears, so moving a call can shift its effect by a key frame. Both victory
 * and game over pass through endLevel, which picks the sound and starts the closing spin.
 */
#include <utility>

#include "game/Game.h"
#include "game/Host.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/Rulebook.h"
#include "stages/RoomsAndMissions.h"

namespace {
constexpr platform::Millis autoSaveInterval = 60'000;
}

void Level::keyframeLogic(bool fast) {
    const Rulebook& rules = game_.rulebook();
    ++keyFrameNumber_;
    if (!isReal()) playArea_->ifItsTimeAddAnotherBallForTheDummyGameUpToTheSetMax();
    // An outcome put off in the last key frame ends the level here, before time runs or anything
    // is deployed, so nothing can change the verdict in between.
    if (outcomeOnNextKeyFrame_) {
        interpolationLogic(StepClock::arrived);
        return endLevel(*outcomeOnNextKeyFrame_);
    }

    runTime(fast);
    if (game_.isLavaMoving() && zones_.moveLava()) reRenderHighlightsDueToLava_ = true;
    deployQueued();
    playArea_->playKeyFrame(isFrozen() ? PlayArea::Logic::Frozen : PlayArea::Logic::Running);
    medkitBallLogic();
    adrenalineLogic();
    if (isReal()) {
        autoSave();
        game_.checkIfWinningConditionsAreMet(rules.allowFinalBuild());
    }
    // Read after time has run and the field has played, so a life or time unit lost in this key
    // frame counts at once.
    if (rules.isGameOverThroughLives(game_.lives()) || rules.isGameOverThroughTime(game_.time()))
        gameOverPending = true;
    decideOutcome();
    freezeCountdown(fast);
    checkBoard(Adrenaline::Check);
    game_.steering().catchUpWithStroke();
    if (rules.giveReactionTime()) hold_.watchEnds(*playArea_, isPastOpeningKeyFrames());
}

void Level::runTime(bool fast) {
    // A fast key frame costs 1 and any other costs 2. In a freeze, time drops by 1 when the
    // freeze's own count divides by ten: at 40 it does, at 39 to 31 it does not.
    if (!isFrozen())
        game_.setTime(game_.time() - (fast ? 1 : 2));
    else if (game_.freeze().timeLeft() % 10 == 0)
        game_.setTime(game_.time() - 1);
}

void Level::deployQueued() {
    // The queue is emptied even when the level is won or lost, so a refused deployment is dropped
    // and does not come back later.
    const auto queued = std::exchange(queuedDeployment_, std::nullopt);
    if (queued && !won && !gameOverPending) playArea_->deployment.deployWallbuilders(queued->cell, queued->vertical);
}

void Level::medkitBallLogic() {
    SpecialAtoms& atoms = playArea_->specialAtoms;
    if (medkit_ == Medkit::NotYet && game_.isMedkitBallActive()) {
        medkit_ = Medkit::Added;
        if (firstKeyframe_) {
            atoms.medkitballAddedOnFirstKeyframe = true;
            atoms.useMedkitBall(C::BALL_DESTROYED_NOT);
        } else {
            atoms.persistInAddingMedkitBall = true;
        }
    }
    if (medkit_ == Medkit::Added && !game_.isMedkitBallActive()) {
        medkit_ = Medkit::Removed;
        atoms.removeMedkitBallOnNextUpdateUnlessItIsCaptured = true;
    }
}

void Level::adrenalineLogic() {
    atLeastOneBallIsInAdrenalineTurboMode_ = false;
    if (isFrozen()) {
        for (const auto& ball : playArea_->balls) ball->noAdrenalineTurboModeDueToTimeFreeze();
        return;
    }

    const Ball* adrenaline = playArea_->firstBallOfKind(C::GFX_BALL_ADRENALINE);
    const bool alone = adrenaline && playArea_->grid.spaces.isAdrenalineBallAlone(adrenaline->oldGridPosition);
    for (const auto& ball : playArea_->balls)
        if (ball->determineIfInAdrenalineTurboMode(alone)) atLeastOneBallIsInAdrenalineTurboMode_ = true;

    // The sound marks the change from not alone to alone: answers of false, true, true raise it
    // once. The return for a freeze leaves the old answer standing, so an atom that stays alone
    // through the freeze is not announced again.
    const bool wasAlone = std::exchange(adrenalineBallWasAlone_, alone);
    if (alone && !wasAlone && !firstKeyframe_ && atLeastOneBallIsInAdrenalineTurboMode_)
        zvc->raise(C::AUDIO_EVENT_ADRENALINE_RUSH);
}

void Level::autoSave() {
    if (platform::clockMs() - lastAutoSave_ <= autoSaveInterval) return;
    game_.saveState(Game::Saving::ToKeep);
    lastAutoSave_ = platform::clockMs();
}

void Level::freezeCountdown(bool fast) {
    switch (game_.freeze().countDownOneKeyFrame(fast, !playArea_->noWallbuildersOut())) {
    case Freeze::Step::TakeTheAtomOut:
        playArea_->specialAtoms.removeFreezeBallOnNextUpdateUnlessItIsCaptured = true;
        break;
    case Freeze::Step::End: playArea_->specialAtoms.useFreezeBall(C::BALL_DESTROYED_BECAUSE_CAPTURE_COMPLETE); break;
    case Freeze::Step::Nothing: break;
    }
}

void Level::decideOutcome() {
    if (gameOverCheckNextKeyFrame_) {
        checkIfLevelHasBeenWon();
        // Tests won and not the outcome: a victory that still waits for ends to come in must not
        // turn into a game over, and is looked at again next key frame.
        if (!won) doGameOver();
    } else if (!gameOverPending) {
        checkIfLevelHasBeenWon();
    } else if (game_.rulebook().allowFinalBuild()) {
        gameOverCheckNextKeyFrame_ = playArea_->noWallbuildersOut();
    } else {
        doGameOver();
    }
}

bool Level::wonCheck() const {
    return won && (winEvenThoughWallbuilderIsOut || playArea_->noWallbuildersOut());
}

void Level::checkIfLevelHasBeenWon() {
    // Taken even when the level is not won, so a request for delay does not linger until a later
    // victory.
    const bool delayed = std::exchange(delayVictoryOneKeyFrame, false);
    if (wonCheck()) endNowOrNextKeyFrame(C::OUTCOME_LEVEL_COMPLETED, delayed);
}

void Level::doGameOver() {
    endNowOrNextKeyFrame(C::OUTCOME_GAME_OVER, std::exchange(delayGameOverOneKeyFrame, false));
}

void Level::endNowOrNextKeyFrame(C::Outcome outcome, bool delayed) {
    if (delayed)
        outcomeOnNextKeyFrame_ = outcome;
    else
        endLevel(outcome);
}

void Level::endLevel(C::Outcome outcome) {
    outcome_ = outcome;
    bool success = outcome == C::OUTCOME_LEVEL_COMPLETED;
    // Follows the outcome as passed in. The room's goal may change success afterwards, but neither
    // outcome_ nor the bonus given here.
    if (success) {
        updateEndLevelGraphics();
        game_.giveBonusVisually();
    }
    // A room's own goal decides how its end looks and sounds.
    if (game_.isInRoom())
        success = !RoomsAndMissions::hasRoomBeenLost(game_, game_.room()) &&
                  RoomsAndMissions::hasRoomBeenWon(game_, game_.room());

    zvc->raise(success ? C::AUDIO_EVENT_WON : C::AUDIO_EVENT_LOST);
    endSpin_.emplace(!success && differentGameOverSpin_, hurryUpEndSpin_);
}
