/*
 * Holds an atom's kind, heading, capture and turbo state, and turns its picture.
 * determineIfInAdrenalineTurboMode settles the turbo state and, for a dash atom, may queue a leap
 * that the passes in BallMovement.cpp carry out. updateAnimation advances the spin and the capture
 * time, which firstPass reads to tell when a capture is complete.
 */
#include "playfield/Ball.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"

namespace {

constexpr double secondsPerStep = 1.0 / 120;

std::optional<C::AudioEvent> captureSound(C::Gfx kind) {
    switch (kind) {
    case C::GFX_BALL_BONUS: return C::AUDIO_EVENT_CAPTURE_BONUS_ATOM;
    case C::GFX_BALL_FREEZE: return C::AUDIO_EVENT_CAPTURE_FREEZE_ATOM;
    case C::GFX_BALL_MEDKIT: return C::AUDIO_EVENT_CAPTURE_MEDKIT_ATOM;
    default: return std::nullopt;
    }
}

}

// Every atom at every step: kept inside the step, for its cost is mostly the call.
[[gnu::always_inline]] inline void Ball::spin(double share) {
    turn_ += share;
    // The turn only grows, and below a whole one it stays as it is.
    if (turn_ >= 1) turn_ -= std::floor(turn_);
}

// An ordinary atom turns once a second, twice in turbo mode, and half as fast while stuck; a
// captured one turns four times as fast, stuck or not. The adrenaline atom runs the other way: 15
// turns a second outside turbo mode, even when stuck, and 0.5 in it.
[[gnu::always_inline]] inline double Ball::turnsPerSecond() const {
    double turns = adrenalineTurboMode_ ? 2 : 1;
    const bool adrenaline = gfxAppearance_ == C::GFX_BALL_ADRENALINE;
    if (adrenaline) turns = adrenalineTurboMode_ ? 0.5 : 15;
    if (isCaptured()) return turns * 4;
    const bool whirring = adrenaline && !adrenalineTurboMode_;
    return stuck_ && !whirring ? turns / 2 : turns;
}

Ball::Ball(PlayArea& playArea, C::Gfx kind, int index, int serialNumber)
    : MovingThing(playArea.grid, C::CONTENT_BALL, kind, playArea.renderScale()),
      gfxAppearance_(kind),
      serial_(serialNumber),
      myBallsIndex_(index),
      playArea_(&playArea),
      radiation_(playArea.rulebook().ballEmitsRadiation()) {
    randomizeDirection();
    placeAnew(grid_->getNumberOfRandomEmptyCell());
    allowStuckTeleportsByKind();
}

// The private copy still points at the old play field, so the play area and the grid are both
// replaced here.
Ball::Ball(const Ball& other, PlayArea& playArea) : Ball(other) {
    playArea_ = &playArea;
    moveOnto(playArea.grid);
}

void Ball::randomizeDirection() {
    moveDirection = C::DIAGONAL_DIRECTIONS[grid_->chance().below(C::DIAGONAL_DIRECTIONS.size())];
    // A teleport skips the bounce search, yet tryToMove takes the heading from newDirection_ even
    // then, so it needs a real diagonal from the start.
    newDirection_ = moveDirectionLastTimeNotStuck_ = moveDirection;
}

void Ball::restore(int cell, C::Direction direction, C::Gfx kind) {
    moveDirection = direction;
    placeAnew(cell);
    // This must come before the random turn, since a change of kind sets the turn back to 0.
    setGfxAppearance(kind);
    // Otherwise all atoms would spin in step.
    spin(platform::decorRandom());
}

void Ball::bumpedInto(Bump what) {
    switch (what) {
    case Bump::Wall: bumpedIntoWall_ = true; break;
    case Bump::Atom: bumpedIntoAtom_ = true; break;
    case Bump::End: bumpedIntoWallbuilder_ = true; break;
    }
}

bool Ball::hasBumpedInto(Bump what) const {
    switch (what) {
    case Bump::Wall: return bumpedIntoWall_;
    case Bump::Atom: return bumpedIntoAtom_;
    case Bump::End: return bumpedIntoWallbuilder_;
    }
    return false;
}

void Ball::setGfxAppearance(C::Gfx kind) {
    if (kind == gfxAppearance_) return;
    gfxAppearance_ = kind;
    // A new kind starts its turn afresh.
    picture_ = kind;
    turn_ = 0;
    allowStuckTeleportsByKind();
}

// The optional is the permission and its value the count of jammed passes. An atom that stays
// permitted keeps its count; one that loses the permission loses the count too.
void Ball::allowStuckTeleportsByKind() {
    const Rulebook& rulebook = playArea_->rulebook();
    const bool kindMay =
        gfxAppearance_ == C::GFX_BALL_BLUEWHITE || rulebook.notOnlyBlueWhiteButAllBallAppearancesCanTeleport();
    if (kindMay && (rulebook.noStuckAllowed() || rulebook.noHuggingAllowed()))
        timesStuckBeforeTeleportation_ = timesStuckBeforeTeleportation_.value_or(0);
    else
        timesStuckBeforeTeleportation_.reset();
}

bool Ball::determineIfInAdrenalineTurboMode(bool adrenalineAtomAlone) {
    // The flag left by a time freeze is used up here: this one answer is no, and a dash atom does
    // not scan.
    if (std::exchange(adrenalineTurboModeCooldown_, false)) {
        adrenalineTurboMode_ = false;
    } else {
        // The adrenaline atom races while it has company; shut in alone, it sets all the others racing.
        adrenalineTurboMode_ = (gfxAppearance_ == C::GFX_BALL_ADRENALINE) != adrenalineAtomAlone;
        if (gfxAppearance_ == C::GFX_BALL_DASH) dashLogic();
    }
    return adrenalineTurboMode_;
}

void Ball::dashLogic() {
    const auto sighting = dash_.scan(*playArea_, oldGridPosition, moveDirection, stuck_, adrenalineTurboMode_);
    if (sighting.spotted) adrenalineTurboMode_ = true;
    // The leap waits for the next first pass and gets its own sound in announceTeleport, so the
    // dash sound is left to new sightings without a leap.
    if (sighting.leapTo) {
        doTeleportTo_ = sighting.leapTo;
        dashTeleport_ = true;
    } else if (sighting.isNew && playArea_->owner().levelStarted()) {
        playArea_->owner().raise(C::AUDIO_EVENT_DASH);
    }
}

void Ball::noAdrenalineTurboModeDueToTimeFreeze() {
    adrenalineTurboMode_ = false;
    adrenalineTurboModeCooldown_ = true;
}

void Ball::setAsCaptured(CaughtIn time) {
    // The exchange reports the atom to the owner once, however often it is set as captured.
    if (!std::exchange(increasedCapturesInProcess_, true)) playArea_->owner().captureBegan();
    capturedWhileFrozen_ = time == CaughtIn::Freeze;
    captured_ = 1;
    playArea_->specialAtoms.captureBegan(gfxAppearance_);
}

void Ball::destoyedBecause(C::BallDestroyed reason) {
    // firstPass tests for capture before removal, so a capture still running would keep it from
    // the removal branch.
    captured_ = 0;
    addRemovalPendingNextUpdateUnlessCaptured_ = true;
    stuck_ = true;
    playArea_->specialAtoms.atomDestroyed(gfxAppearance_, reason);
}

void Ball::updateAnimation(bool slow, bool spinning, bool frozen, bool keyFrameNow, bool seen) {
    halvedSpeed_ = slow;
    if (spinning) {
        spin(secondsPerStep);
        return;
    }
    // Capture time starts at 1 and must pass 2, which takes about 120 steps at full speed and 240
    // at slow. It runs on for an unseen atom; only the spin is skipped.
    const double seconds = slow ? secondsPerStep / 2 : secondsPerStep;
    if (isCaptured()) countCaptureTime(seconds, keyFrameNow);
    if (seen && (isCaptured() || !frozen)) spin(seconds * turnsPerSecond());
}

void Ball::countCaptureTime(double seconds, bool keyFrameNow) {
    captured_ += seconds;
    if (!keyFrameNow || ++captureUpdateAnimationCntKeyframes_ != 2) return;
    if (const auto sound = captureSound(gfxAppearance_)) playArea_->owner().raise(*sound);
}

void Ball::fadeIn() {
    fadesIn_ = true;
}

void Ball::leaveAfterImage(double cellX, double cellY, int lifetimeMs, double startAlpha) const {
    playArea_->askForAfterImage({cellX, cellY, gfxAppearance_, turn_, lifetimeMs, startAlpha});
}
