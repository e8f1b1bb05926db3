#pragma once

#include <cstdint>

class Ball;
class Grid;
struct BoardRules;

/// What becomes of a space that has been closed, and of the atoms shut in it.
class SpaceRules {
public:
    SpaceRules(Grid& grid, const BoardRules& rulesInForce);
    /// Those of `other`, on a copy of its board.
    SpaceRules(Grid& grid, const SpaceRules& other);
    SpaceRules(const SpaceRules&) = delete;
    SpaceRules& operator=(const SpaceRules&) = delete;

    /// The fill.
    void makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
    /// Under MIN, walls in the atoms whose space is too small.
    void checkForMinimumAreasAndTurnThemBlack();
    /// A special atom that is alone in its space is captured; a lone general pulls other atoms in.
    void checkIfCapturableBallsWereCaptured();
    /// Takes stock late in each key frame and at each half step: captures, what teleports left behind, the black count.
    void doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(bool skipAdrenaline);

private:
    /// Never on a board without an owner.
    bool isTimeFrozen() const;
    bool isTooSmall(int cell);
    void wallIn(int cell);
    void captureFreezeAtom(Ball& atom, int cell);
    void pullAtomsToGeneral(int cell);

    Grid& grid_;
    const bool enforceMinimumArea_;
    const bool freezeAtoms_;
    const bool lonelyAtoms_;
    /// The minimum area was not enforced in a space because an end stood in it.
    bool actLikeTeleportOccurred_ = false;
    std::int64_t generalMayTeleportAgainAfterThisTime_ = 0;
};
