#pragma once

#include <cstdint>
#include <utility>

class Ball;
class Grid;
struct BoardRules;
enum class Adrenaline;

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
    void doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(Adrenaline adrenaline);
    /// Takes stock as though black wall had come or gone.
    void takeStockAgain();

    /// Black wall came or went: the rules take stock, and the atoms look again whether they are in a small space.
    void blackWallChanged() {
        blackStateChange_ = true;
        gottaCheckIfBallsAreInsideASmallSpace_ = true;
    }
    /// An atom teleported, which may have left a space without atoms.
    void teleportOccurred() { teleportOccurred_ = true; }
    /// Black wall came or went since the rules last took stock.
    bool blackStateChanged() const { return blackStateChange_; }
    /// Whether the atoms are to look again whether they are in a small space; asking clears it.
    bool takeSmallSpaceCheck() { return std::exchange(gottaCheckIfBallsAreInsideASmallSpace_, false); }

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
    bool blackStateChange_ = false;
    bool teleportOccurred_ = false;
    bool gottaCheckIfBallsAreInsideASmallSpace_ = true;
};
