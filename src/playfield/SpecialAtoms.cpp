/*
 * Brings special atoms into the play area, at most one of a kind, and takes the medkit, bonus and
 * freeze atoms out again with a reward or an after-image. Removal has two phases: during the atom
 * step the atoms merely note a reason through the report methods, and crashSensitiveAtoms acts on
 * it afterwards. An entry that finds an end out leaves its persist flag set, and
 * addAndRemoveAsRequested tries it again. Completed walls and the general atom use the last two
 * methods, which decide on a freeze atom and draw atoms together.
 */
#include "playfield/SpecialAtoms.h"

#include <algorithm>
#include <utility>

#include "platform/Numbers.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"

namespace {

constexpr int keyFramesToCatchFreezeAtom = 301;
constexpr int msBetweenFreezeAtoms = 500;
constexpr double shareOfAtomsPulled = 0.75;

// The price rises with use: 28 cells for the first freeze atom, 28 + 12 * 2 = 52 once two have
// been used.
int cellsToEarnFreezeAtom(int alreadyUsed) {
    return 28 + 12 * alreadyUsed;
}

void makeBallFadeIn(Ball& atom, PlayfieldOwner& owner) {
    atom.fadeIn();
    owner.raise(C::AUDIO_EVENT_BALL_APPEAR);
}

// Must run before the atom is removed, since it reads where the atom was last drawn. A timeout has
// no case of its own and gets the default sound.
void doGhostingOfBall(const Ball& atom, C::BallDestroyed reason, PlayfieldOwner& owner) {
    atom.leaveAfterImage(atom.drawnFrom().x, atom.drawnFrom().y, 500, 1);
    switch (reason) {
    case C::BALL_DESTROYED_BECAUSE_PENDING_WALL: owner.raise(C::AUDIO_EVENT_BALL_DISAPPEAR_PENDING_WALL); break;
    case C::BALL_DESTROYED_BECAUSE_WALLBUILDER: owner.raise(C::AUDIO_EVENT_BALL_DISAPPEAR_WALLBUILDER); break;
    default: owner.raise(C::AUDIO_EVENT_BALL_DISAPPEAR_OTHER);
    }
}

template <class T>
void thinOutAtRandom(std::vector<T>& items, std::size_t keep, platform::Chance& chance) {
    // The last item fills the gap, so a removal shifts nothing, but the order of the items is
    // lost. Nothing is drawn when there are already few enough.
    while (items.size() > keep) {
        items[chance.below(items.size())] = items.back();
        items.pop_back();
    }
}

}

// Null means that nothing was added, and callers rely on that to leave out the entrance, the
// missiles and the announcement to the owner.
Ball* SpecialAtoms::add(C::Gfx kind) {
    if (playArea_->firstBallOfKind(kind)) return nullptr;
    Ball& atom = playArea_->addBall(kind);
    playArea_->grid.rules.checkForMinimumAreasAndTurnThemBlack();
    return &atom;
}

// The flag is written anew on each call. Once no end is out it is cleared even if the kind turns
// out to be in play already, so a request cannot linger.
Ball* SpecialAtoms::addWhenNoEndIsOut(C::Gfx kind, bool& persist) {
    persist = !playArea_->noWallbuildersOut();
    return persist ? nullptr : add(kind);
}

void SpecialAtoms::useGeneralBall() {
    add(C::GFX_BALL_GENERAL);
}

void SpecialAtoms::useDashBall() {
    add(C::GFX_BALL_DASH);
}

void SpecialAtoms::useAdrenalineBall() {
    add(C::GFX_BALL_ADRENALINE);
}

void SpecialAtoms::useMissileBall() {
    if (add(C::GFX_BALL_MISSILE)) playArea_->prepareMissiles();
}

void SpecialAtoms::useBonusBall(C::BallDestroyed reason) {
    if (reason == C::BALL_DESTROYED_NOT) {
        add(C::GFX_BALL_BONUS);
        return;
    }
    // The reward and the after-image both read the atom, so it is removed last. A reason given
    // when no bonus atom is in play has no effect.
    Ball* atom = playArea_->firstBallOfKind(C::GFX_BALL_BONUS);
    if (!atom) return;
    if (atom->isCaptured())
        playArea_->owner().bonusAtomCaught(atom->capturedWhileFrozen());
    else
        doGhostingOfBall(*atom, reason, playArea_->owner());
    playArea_->removeBall(*atom);
}

void SpecialAtoms::useMedkitBall(C::BallDestroyed reason) {
    if (reason == C::BALL_DESTROYED_NOT) {
        Ball* added = addWhenNoEndIsOut(C::GFX_BALL_MEDKIT, persistInAddingMedkitBall_);
        if (added && !medkitballAddedOnFirstKeyframe_) makeBallFadeIn(*added, playArea_->owner());
        return;
    }
    // Cleared before the atom is looked for, so that a removal also cancels an entry that is still
    // waiting for the ends to go.
    persistInAddingMedkitBall_ = false;
    Ball* atom = playArea_->firstBallOfKind(C::GFX_BALL_MEDKIT);
    if (!atom) return;
    if (atom->isCaptured()) {
        playArea_->owner().raise(atom->capturedWhileFrozen() ? C::AUDIO_EVENT_DOUBLE_LIFEGAIN
                                                             : C::AUDIO_EVENT_NORMAL_LIFEGAIN);
        playArea_->owner().livesGained(atom->capturedWhileFrozen() ? 2 : 1);
    } else {
        doGhostingOfBall(*atom, reason, playArea_->owner());
    }
    playArea_->removeBall(*atom);
}

void SpecialAtoms::useFreezeBall(C::BallDestroyed reason) {
    PlayfieldOwner& owner = playArea_->owner();
    if (reason == C::BALL_DESTROYED_NOT) {
        Ball* added = addWhenNoEndIsOut(C::GFX_BALL_FREEZE, persistInAddingFreezeBall_);
        if (!added) return;
        makeBallFadeIn(*added, playArea_->owner());
        owner.freezeAtomCameIn(keyFramesToCatchFreezeAtom);
        return;
    }
    persistInAddingFreezeBall_ = false;
    Ball* atom = playArea_->firstBallOfKind(C::GFX_BALL_FREEZE);
    if (!atom) return;
    if (!atom->isCaptured()) doGhostingOfBall(*atom, reason, playArea_->owner());
    // Time may be frozen although this atom was not captured, so both conditions are asked. This
    // comes before freezeEnded and the removal, while the atom can still be read.
    if (atom->isCaptured() || playArea_->isTimeFrozen()) owner.unfreezeSoundIn(2);
    // Noted for caught and missed atoms alike; earnsFreezeAtom measures its pause from here.
    timeTheFreezeAtomLastDisappeared_ = playArea_->grid.clockMs();
    owner.freezeEnded();
    playArea_->removeBall(*atom);
}

// Waiting entries come before the take-outs, so an atom that comes in here can still be taken out
// in the same call. Each take-out request is cleared as it is read: if the atom is captured by
// then, the request lapses instead of striking later.
void SpecialAtoms::addAndRemoveAsRequested() {
    if (persistInAddingMedkitBall_) useMedkitBall(C::BALL_DESTROYED_NOT);
    if (persistInAddingFreezeBall_) useFreezeBall(C::BALL_DESTROYED_NOT);
    if (std::exchange(removeMedkitBallOnNextUpdateUnlessItIsCaptured_, false)) {
        // A medkit atom that is still waiting to come in has missed its time too.
        const Ball* atom = playArea_->firstBallOfKind(C::GFX_BALL_MEDKIT);
        if (!atom || !atom->isCaptured()) useMedkitBall(C::BALL_DESTROYED_BECAUSE_TIMEOUT);
    }
    if (std::exchange(removeFreezeBallOnNextUpdateUnlessItIsCaptured_, false)) {
        const Ball* atom = playArea_->firstBallOfKind(C::GFX_BALL_FREEZE);
        // Without a freeze atom in play nothing is called, so one still waiting to come in keeps
        // its request, unlike the medkit.
        if (atom && !atom->isCaptured()) useFreezeBall(C::BALL_DESTROYED_BECAUSE_TIMEOUT);
    }
}

void SpecialAtoms::crashSensitiveAtoms() {
    // This walk over the atoms is finished before any removal begins, because removing an atom
    // changes the list.
    for (const auto& atom : playArea_->balls()) atom->checkIfDidCrashIntoPendingWallAfterAll();
    const auto removeIfDue = [this](C::BallDestroyed& reason, void (SpecialAtoms::*use)(C::BallDestroyed)) {
        if (reason == C::BALL_DESTROYED_NOT) return;
        (this->*use)(reason);
        // Without this reset, the next atom of the kind would be taken out by the following call.
        reason = C::BALL_DESTROYED_NOT;
    };
    removeIfDue(medkitBallRemovalPendingDestroyedBecause_, &SpecialAtoms::useMedkitBall);
    removeIfDue(bonusBallRemovalPendingDestroyedBecause_, &SpecialAtoms::useBonusBall);
    removeIfDue(freezeBallRemovalPendingDestroyedBecause_, &SpecialAtoms::useFreezeBall);
}

// Gives the three report methods one way to reach the pending reason. For other kinds the null
// makes their reports go unheeded.
C::BallDestroyed* SpecialAtoms::removalOf(C::Gfx kind) {
    switch (kind) {
    case C::GFX_BALL_MEDKIT: return &medkitBallRemovalPendingDestroyedBecause_;
    case C::GFX_BALL_BONUS: return &bonusBallRemovalPendingDestroyedBecause_;
    case C::GFX_BALL_FREEZE: return &freezeBallRemovalPendingDestroyedBecause_;
    default: return nullptr;
    }
}

void SpecialAtoms::atomDestroyed(C::Gfx kind, C::BallDestroyed reason) {
    C::BallDestroyed* removal = removalOf(kind);
    // A second reason in the same step is dropped, so the first one picks the sound. The two
    // capture reports below overwrite whatever stands here.
    if (removal && *removal == C::BALL_DESTROYED_NOT) *removal = reason;
}

void SpecialAtoms::captureCompleted(C::Gfx kind) {
    if (C::BallDestroyed* removal = removalOf(kind)) *removal = C::BALL_DESTROYED_BECAUSE_CAPTURE_COMPLETE;
}

void SpecialAtoms::captureBegan(C::Gfx kind) {
    if (C::BallDestroyed* removal = removalOf(kind)) *removal = C::BALL_DESTROYED_NOT;
}

void SpecialAtoms::addMedkitAtomAtTheStart() {
    // Set before the call, which reads it to leave out the fade and its sound.
    medkitballAddedOnFirstKeyframe_ = true;
    useMedkitBall(C::BALL_DESTROYED_NOT);
}

bool SpecialAtoms::waitsToBringIn(C::Gfx kind) const {
    if (kind == C::GFX_BALL_MEDKIT) return persistInAddingMedkitBall_;
    if (kind == C::GFX_BALL_FREEZE) return persistInAddingFreezeBall_;
    return false;
}

bool SpecialAtoms::earnsFreezeAtom(int cellsFilled) {
    // Empty until a freeze atom has gone, so the first one needs no pause. The limit is inclusive:
    // at exactly 500 ms the wall still earns nothing.
    const bool justHadOne = timeTheFreezeAtomLastDisappeared_ &&
                            playArea_->grid.clockMs() - *timeTheFreezeAtomLastDisappeared_ <= msBetweenFreezeAtoms;
    if (!playArea_->rulebook().canGetFreezeBalls() || playArea_->isTimeFrozen() || justHadOne ||
        playArea_->owner().levelWon())
        return false;
    return !playArea_->grid.aFrozenSpaceIsStillOpen() &&
           cellsFilled >= cellsToEarnFreezeAtom(playArea_->owner().freezeAtomsUsed()) &&
           !playArea_->firstBallOfKind(C::GFX_BALL_FREEZE);
}

void SpecialAtoms::teleportNonGeneralBallsIntoSomeOfTheseCells(std::vector<int> cells) {
    // The general atom itself is left out of the count. Of 9 atoms, 8 are others and 8 * 0.75 = 6
    // cells are kept; with 2 others, 1.5 is cut to 1. The minimum of 1 covers a general atom that
    // is alone.
    const int others = playArea_->getCurrentAmountOfBalls() - 1;
    thinOutAtRandom(cells, std::max(platform::truncate(others * shareOfAtomsPulled), 1), playArea_->grid.chance());

    std::vector<Ball*> pulled;
    for (const auto& atom : playArea_->balls())
        if (atom->gfxAppearance() != C::GFX_BALL_GENERAL && !atom->isCaptured()) pulled.push_back(atom.get());
    // Leaves no more atoms than cells, so each atom below gets a list entry of its own. With fewer
    // atoms than cells, the spare cells go unused.
    thinOutAtRandom(pulled, cells.size(), playArea_->grid.chance());
    for (std::size_t i = 0; i < pulled.size(); ++i) pulled[i]->teleportToGeneral(cells[i]);
}
