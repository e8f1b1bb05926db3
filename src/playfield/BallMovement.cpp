/*
 * Moves an atom in two passes that share stuck_, newDirection_ and teleportDestination_. firstPass
 * sets these from queued jumps, capture, removal, freeze or the bounce search, and secondPass then
 * enters the target cell or keeps the atom where it is. firstPass must run first, as it clears
 * what the last key frame left behind. Atoms also act on each other: one may turn another's
 * heading and make it decide again, or send it back out of a cell that it entered too early.
 */
#include <algorithm>
#include <utility>

#include "playfield/Ball.h"
#include "playfield/Diagonals.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/Rulebook.h"

namespace {

/// The capture time at which a medkit or bonus atom pays out.
constexpr double captureComplete = 2;
constexpr int stuckPassesBeforeTeleport = 10;
constexpr int keyFramesBetweenStuckTeleports = 5;
constexpr int stuckPassesUnderHudTolerated = 15;

// In the top row the covered columns are 0 to 2, 10 to 17 and from 23 on; in the bottom row only
// 10 to 17.
bool liesUnderHud(int cell) {
    const int column = C::columnOf(cell);
    const bool middle = column >= 10 && column <= 17;
    if (C::rowOf(cell) == 0) return middle || column <= 2 || column >= 23;
    return middle && C::rowOf(cell) == C::ROWS - 1;
}

}

// The order of the branches is the order of precedence: a queued jump beats capture, capture beats
// removal, and removal beats the freeze. Only an atom with none of these looks for a move.
void Ball::firstPass(bool frozen) {
    haveBeenRolledBack_ = stuck_ = redoFirstPass_ = false;
    teleportDestination_.reset();
    const std::optional<int> queued = std::exchange(doTeleportTo_, std::nullopt);

    // A destination that has turned black since it was queued is dropped, and the atom goes
    // through the other branches as usual.
    if (queued && !grid_->isBlack(*queued)) {
        teleportDestination_ = queued;
        grid_->rules.teleportOccurred();
    } else if (isCaptured()) {
        stuck_ = true;
        // The freeze atom stays for as long as the freeze lasts.
        if (gfxAppearance_ != C::GFX_BALL_FREEZE && captured_ > captureComplete)
            playArea_->specialAtoms.captureCompleted(gfxAppearance_);
    } else if (addRemovalPendingNextUpdateUnlessCaptured_) {
        destoyedBecause(C::BALL_DESTROYED_BECAUSE_PENDING_WALL);
    } else if (frozen) {
        stuck_ = true;
        playArea_->forgetStuckTeleports();
    } else {
        decideMove();
    }
}

void Ball::decideMove() {
    const C::MoveCells ahead = C::getDestinationCellAndPassthroughCells(oldGridPosition, moveDirection);
    // This tests the way straight ahead, before any bounce. An atom that bounces off a side cell
    // would not get that far, so it is spared the test unless it has radiation.
    if (radiation_ || slipsPastSides(ahead)) collisionWithPendingWallLogic(ahead);

    // Cleared right before the search, so that the sounds tell only of what this search met.
    bumpedIntoWallbuilder_ = bumpedIntoAtom_ = bumpedIntoWall_ = false;
    const auto move = stuck_ ? std::nullopt : calculateDirectionAndCheckIfStuck();
    if (!move) {
        maybeTeleportBecauseStuck();
        return;
    }
    raiseBounceSounds();
    // The chosen move may differ from the way ahead, so it gets its own test; a hit here sets
    // stuck_ and keeps secondPass from making the move.
    collisionWithPendingWallLogic(*move);
}

bool Ball::slipsPastSides(const C::MoveCells& move) {
    // A shield bounces the atom only by taking its hit, so it must not keep the hit from being counted.
    grid_->walls.pretendShieldDoesntBounce = true;
    const bool bounces = grid_->makesBallBounce(*this, grid_->getCellContent(move.verticalSide)) ||
                         grid_->makesBallBounce(*this, grid_->getCellContent(move.horizontalSide));
    grid_->walls.pretendShieldDoesntBounce = false;
    return !bounces;
}

// Tries straight on, then the two flips, then the way back: heading north-east, that is
// north-east, south-east, north-west, south-west. The first free move wins. If none is free,
// newDirection_ keeps its earlier value and the atom is stuck.
std::optional<C::MoveCells> Ball::calculateDirectionAndCheckIfStuck() {
    const C::Direction candidates[] = {moveDirection, flipNorthAndSouth(moveDirection), flipEastAndWest(moveDirection),
                                       C::reverseDirection(moveDirection)};
    constexpr int reversal = 3;
    bouncedOnWallbuilder_.reset();
    for (int k = 0; k <= reversal;) {
        const C::MoveCells move = C::getDestinationCellAndPassthroughCells(oldGridPosition, candidates[k]);
        const C::BallBehaviour verdict =
            grid_->ballBounceCheck(*this, grid_->getCellContent(move.target), grid_->getCellContent(move.verticalSide),
                                   grid_->getCellContent(move.horizontalSide));
        if (verdict == C::BALL_BEHAVIOUR_MOVE) {
            newDirection_ = candidates[k];
            return move;
        }
        // Each refused candidate may overwrite the note, so the last one that met an end decides
        // the colour.
        noteEndAmong(move);
        if (verdict == C::BALL_BEHAVIOUR_BOUNCE_STRAIGHT_ON && k == 0) {
            pushAtomIn(move.target);
            // Jumping to the last candidate leaves out both flips, so the atom goes straight back
            // or is stuck.
            k = reversal;
        } else {
            ++k;
        }
    }
    stuck_ = true;
    return std::nullopt;
}

void Ball::noteEndAmong(const C::MoveCells& move) {
    for (const EndColour colour : allEndColours) {
        for (const int cell : {move.target, move.verticalSide, move.horizontalSide}) {
            if (grid_->getCellContent(cell) != endContent(colour)) continue;
            bouncedOnWallbuilder_ = colour;
            return;
        }
    }
}

// The other atom takes over this one's heading. If it has already decided, the flag makes its
// second pass decide again; if not, its own first pass clears the flag and starts from the new
// heading.
void Ball::pushAtomIn(int cell) {
    Ball* other = grid_->getInhabitantIfBallDirect(cell);
    if (!other || other->stuck_) return;
    other->moveDirection = moveDirection;
    other->redoFirstPass_ = true;
}

void Ball::collisionWithPendingWallLogic(const C::MoveCells& move) {
    if (!PendingWalls::ballIsWeakAgainstPendingWall(gfxAppearance_))
        grid_->walls.redBlueYellowGreenWallDestructionCheck(move);
    else if (playArea_->touchesPendingWall(move))
        stuck_ = addRemovalPendingNextUpdateUnlessCaptured_ = true;
}

void Ball::raiseBounceSounds() const {
    PlayfieldOwner& owner = playArea_->owner();
    if (bumpedIntoWallbuilder_) owner.raise(C::AUDIO_EVENT_BOUNCE_WALLBUILDER);
    if (bumpedIntoAtom_ && bouncesAloud()) owner.raise(C::AUDIO_EVENT_BOUNCE_ATOM);
    if (bumpedIntoWall_ && bouncesAloud()) owner.raise(C::AUDIO_EVENT_BOUNCE_WALL);
}

bool Ball::bouncesAloud() const {
    return playArea_->owner().bouncesAloud(insideSmallSpace_);
}

void Ball::maybeTeleportBecauseStuck() {
    if (!timesStuckBeforeTeleportation_) return;
    int& timesStuck = *timesStuckBeforeTeleportation_;
    // Where being stuck is allowed, only passes spent touching another atom count, and one pass
    // without contact starts the count again at 0.
    timesStuck = playArea_->rulebook().noStuckAllowed() || touchesAnotherAtom() ? timesStuck + 1 : 0;
    if (timesStuck < stuckPassesBeforeTeleport) return;

    const int now = playArea_->owner().keyFrameNumber();
    // The wait is shared by the whole play field: after a jump at key frame 100 the next may come
    // at 105. An atom held back here keeps its count and asks again on its next stuck pass.
    if (now < playArea_->lastStuckTeleport(now) + keyFramesBetweenStuckTeleports) return;

    moveDirection = moveDirectionLastTimeNotStuck_;
    teleportDestination_ = findWayOutOfJam();
    // secondPass moves only an atom that is not stuck, so the jump depends on this.
    stuck_ = false;
    timesStuck = 0;
    playArea_->noteStuckTeleport(now);
}

bool Ball::touchesAnotherAtom() const {
    return std::ranges::any_of(C::AXIS_DIRECTIONS, [this](C::Direction side) {
        return grid_->getInhabitantIfBall(oldGridPosition, side) != nullptr;
    });
}

// The first jump asks with distance 1, the next with 2, and so on. Getting its own cell back means
// that nothing was found that far out, so the distance starts again at 1.
int Ball::findWayOutOfJam() {
    // Each jump that does not set the atom free is followed by a longer one.
    const int cell = grid_->getClosestEmptyCellNumberNextToGivenCellNumber(oldGridPosition, ++hugTeleportDistance_);
    if (cell != oldGridPosition) return cell;
    hugTeleportDistance_ = 1;
    return grid_->getClosestEmptyCellNumberNextToGivenCellNumber(oldGridPosition, hugTeleportDistance_);
}

void Ball::secondPass(bool frozen) {
    if (redoFirstPass_) firstPass(frozen);
    if (!stuck_) tryToMove();
    // Tested afresh, not as an else, because tryToMove sets stuck_ when the target is occupied.
    if (stuck_) {
        stayInCell(frozen);
    } else {
        timeStuck_ = timeStuckOnTopOrBottomRow_ = 0;
        reverseWhenStuck_ = true;
    }
    dashTeleport_ = teleportingToGeneral_ = false;
}

void Ball::tryToMove() {
    // Only an ordinary step resets the jump distance. After a teleport it stays, so that a further
    // jump out of the same jam goes further.
    if (!teleportDestination_ && timesStuckBeforeTeleportation_) {
        timesStuckBeforeTeleportation_ = 0;
        hugTeleportDistance_ = 0;
    }
    const int target = teleportDestination_.value_or(C::getNumberOfCellNextToGivenCell(oldGridPosition, newDirection_));
    const C::Content content = grid_->getCellContent(target);
    // Another atom may have entered the cell since the first pass, so the target is checked again
    // at the moment of moving.
    if (content == C::CONTENT_BALL) {
        stuck_ = true;
        if (bouncesAloud()) playArea_->owner().raise(C::AUDIO_EVENT_BOUNCE_ATOM);
        return;
    }

    // The teleport is announced before updatePosition, so the fading copy is left at the place the
    // atom is leaving.
    if (std::exchange(teleportDestination_, std::nullopt)) announceTeleport();
    moveDirectionLastTimeNotStuck_ = moveDirection = newDirection_;
    // rollBack returns the atom to this cell, so it must be noted before the move.
    previousOldGridPosition_ = oldGridPosition;
    // Entering an end's cell, or a cell of wall in its colour, makes that end fail.
    for (Wallbuilder* end : playArea_->ends())
        if (content == wallContent(end->colour) || content == end->typeContent())
            end->fail(Wallbuilder::Failure::Hit, target);
    updatePosition(target);
}

void Ball::announceTeleport() {
    playArea_->owner().raise(teleportingToGeneral_ ? C::AUDIO_EVENT_BALL_TELEPORT_GENERAL
                             : dashTeleport_       ? C::AUDIO_EVENT_BALL_TELEPORT_DASH
                                                   : C::AUDIO_EVENT_BALL_TELEPORT);
    leaveAfterImage(position().x, position().y, 1000, 0.5);
    grid_->rules.teleportOccurred();
    playArea_->owner().victoryWaitsOneKeyFrame();
}

void Ball::stayInCell(bool frozen) {
    bouncedOnWallbuilder_.reset();
    // The board had forgotten this atom, so another may have moved in meanwhile.
    Ball* intruder = grid_->getInhabitantIfBallDirect(oldGridPosition);
    // The intruder has to leave before this atom enters itself in the cell again. Going back, it
    // may find an intruder of its own, so this can run through a chain of atoms.
    if (intruder && intruder != this) intruder->rollBack(frozen);
    if (!frozen && !addRemovalPendingNextUpdateUnlessCaptured_) {
        // Reversing and flipping in turn leads a jammed atom through all four diagonals: from
        // north-east to south-west, north-west, south-east and back to north-east. Frozen atoms
        // and those marked for removal keep their heading.
        moveDirection = reverseWhenStuck_ ? C::reverseDirection(moveDirection) : flipNorthAndSouth(moveDirection);
        reverseWhenStuck_ = !reverseWhenStuck_;
    }
    previousOldGridPosition_ = oldGridPosition;
    updatePosition(oldGridPosition);

    // The count rises only while the HUD is not wanted, and a move sets it to 0. The call comes
    // from the sixteenth counted pass on.
    if (!playArea_->isHudWanted() && liesUnderHud(oldGridPosition) &&
        ++timeStuckOnTopOrBottomRow_ > stuckPassesUnderHudTolerated)
        playArea_->atomLingersUnderHud();
    ++timeStuck_;
}

// Undoes this key frame's move and ends the atom's turn as a stuck one. The first line stops a
// chain of atoms from coming round to the same one twice. redoFirstPass_ must be false, or
// secondPass would run firstPass, which clears both that guard and stuck_.
void Ball::rollBack(bool frozen) {
    if (std::exchange(haveBeenRolledBack_, true)) return;
    oldGridPosition = previousOldGridPosition_;
    stuck_ = true;
    redoFirstPass_ = false;
    secondPass(frozen);
}

void Ball::teleportToGeneral(int cell) {
    doTeleportTo_ = cell;
    teleportingToGeneral_ = true;
}

// Clearing the mark first keeps firstPass out of its removal branch, so the atom decides again on
// the board as it is now. If it still touches pending wall, the mark comes back.
void Ball::redoUpdateIfWasSetToBeDestroyedByPendingWall(bool frozen) {
    if (!std::exchange(addRemovalPendingNextUpdateUnlessCaptured_, false)) return;
    firstPass(frozen);
    secondPass(frozen);
}

void Ball::checkIfDidCrashIntoPendingWallAfterAll() {
    if (addRemovalPendingNextUpdateUnlessCaptured_) destoyedBecause(C::BALL_DESTROYED_BECAUSE_PENDING_WALL);
}
