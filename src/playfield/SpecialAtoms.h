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
    bool medkitballAddedOnFirstKeyframe = false;
    bool persistInAddingMedkitBall = false;
    bool persistInAddingFreezeBall = false;
    bool removeMedkitBallOnNextUpdateUnlessItIsCaptured = false;
    bool removeFreezeBallOnNextUpdateUnlessItIsCaptured = false;

private:
    SpecialAtoms(const SpecialAtoms&) = default;

    /// None if the kind is already in play.
    Ball* add(C::Gfx kind);
    /// Also none, with a request to try again, while an end is out.
    Ball* addWhenNoEndIsOut(C::Gfx kind, bool& persist);
    bool aFrozenSpaceIsStillOpen();

    PlayArea* playArea_;
    std::optional<platform::Millis> timeTheFreezeAtomLastDisappeared_;
};
