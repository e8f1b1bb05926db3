#pragma once

#include <optional>
#include <vector>

#include "platform/Device.h"
#include "shared/Constants.h"

class Ball;
class PlayArea;

/// Brings in the special atoms, at most one of a kind, and takes the weak ones away again.
class SpecialAtoms {
public:
    explicit SpecialAtoms(PlayArea& playArea) : playArea_(&playArea) {}
    /// The same requests and allowances in a copy of the play field.
    SpecialAtoms(const SpecialAtoms& other, PlayArea& playArea) : SpecialAtoms(other) { playArea_ = &playArea; }

    void useGeneralBall();
    void useDashBall();
    void useAdrenalineBall();
    /// With a missile for each end.
    void useMissileBall();

    /// BALL_DESTROYED_NOT adds the atom; any other reason removes it, with its reward if it was captured.
    /// The medkit and freeze atoms wait until no end is out.
    void useBonusBall(C::BallDestroyed reason);
    void useMedkitBall(C::BallDestroyed reason);
    void useFreezeBall(C::BallDestroyed reason);

    /// Carries out the requests below, after an atom step.
    void addAndRemoveAsRequested();
    /// Removes the weak atoms that were destroyed in this key frame or whose capture has run its course.
    void crashSensitiveAtoms();
    /// Whether a wall just completed, which closed off this many cells, is rewarded with a freeze atom.
    bool earnsFreezeAtom(int cellsFilled);
    /// The general atom's call: most of the other atoms jump into its space.
    void teleportNonGeneralBallsIntoSomeOfTheseCells(std::vector<int> cells);

    /// The medkit atom is there from the start, so it needs no entrance.
    void addMedkitAtomAtTheStart();
    /// Requests, carried out after the next atom step: the atom comes in as soon as no end is out, or leaves unless it
    /// is captured by then.
    void askForMedkitAtom() { persistInAddingMedkitBall_ = true; }
    void askForFreezeAtom() { persistInAddingFreezeBall_ = true; }
    void askToTakeOutMedkitAtom() { removeMedkitBallOnNextUpdateUnlessItIsCaptured_ = true; }
    void askToTakeOutFreezeAtom() { removeFreezeBallOnNextUpdateUnlessItIsCaptured_ = true; }
    /// A medkit or freeze atom has been asked for and has not come in yet.
    bool waitsToBringIn(C::Gfx kind) const;

    /// What the medkit, bonus and freeze atoms tell of themselves during the atom step; the other kinds always stay.
    /// The atom is to go once the step is over, for the first reason given.
    void atomDestroyed(C::Gfx kind, C::BallDestroyed reason);
    /// It is to go because its capture has run its course.
    void captureCompleted(C::Gfx kind);
    /// It stays after all, because a capture began.
    void captureBegan(C::Gfx kind);

private:
    SpecialAtoms(const SpecialAtoms&) = default;

    /// None if the kind is already in play.
    Ball* add(C::Gfx kind);
    /// Also none, with a request to try again, while an end is out.
    Ball* addWhenNoEndIsOut(C::Gfx kind, bool& persist);

    /// None for the kinds that always stay.
    C::BallDestroyed* removalOf(C::Gfx kind);

    PlayArea* playArea_;
    std::optional<platform::Millis> timeTheFreezeAtomLastDisappeared_;
    bool medkitballAddedOnFirstKeyframe_ = false;
    bool persistInAddingMedkitBall_ = false;
    bool persistInAddingFreezeBall_ = false;
    bool removeMedkitBallOnNextUpdateUnlessItIsCaptured_ = false;
    bool removeFreezeBallOnNextUpdateUnlessItIsCaptured_ = false;
    C::BallDestroyed medkitBallRemovalPendingDestroyedBecause_ = C::BALL_DESTROYED_NOT;
    C::BallDestroyed bonusBallRemovalPendingDestroyedBecause_ = C::BALL_DESTROYED_NOT;
    C::BallDestroyed freezeBallRemovalPendingDestroyedBecause_ = C::BALL_DESTROYED_NOT;
};
