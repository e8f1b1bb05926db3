#pragma once

#include <optional>

#include "game/Standstill.h"
#include "game/StepClock.h"
#include "playfield/PlayfieldOwner.h"
#include "shared/Constants.h"

class Freeze;
class PlayArea;
class Rulebook;

/// A level's play without its looks: the order of work in each logic step and key frame, and the requests that the play
/// field makes of its level, each taken up at its point of the key frame. The level shows it and keeps its counts in
/// the game; a quiet level keeps counts of its own and plays a copy of the field ahead, unseen and unheard.
class LevelPlay : public PlayfieldOwner {
public:
    virtual PlayArea& playArea() const = 0;
    /// False in the attract game.
    bool isReal() const { return real_; }
    /// False for play that nobody sees, whose pictures need not move but where play reads them.
    virtual bool isSeen() const { return true; }

    /// One logic step. A render step also moves the pictures of the atoms and ends, which the missiles aim at.
    void playStep(bool renderStep, bool fast);
    /// Queues a deployment for the next key frame, in place of any that waits.
    void deployWallbuildersASAP(int column, int row, bool vertical);
    /// The same for a drawn path that waits, which gives the ends their cells and directions.
    void deployAlongDrawnPath() { queuedDeployment_ = Deployment{.cell = 0, .vertical = true}; }
    void adrenalineLogic();

    C::Outcome outcome() const { return outcome_; }
    /// The number of key frames whose work has begun.
    int keyFrameNumber() const override { return keyFrameNumber_; }
    bool isPastOpeningKeyFrames() const { return keyFrameNumber_ >= 3; }
    /// The first key frame has begun.
    bool started() const { return started_; }
    bool isGameLogicFrozenDueToREAMod() const { return hold_.isOn(); }
    /// Won by area: enough black cells, no capture or freeze under way, and the atoms parted as the mods ask.
    bool isWonByArea(bool enoughBlackCells) const;

    // What the board and the play field ask of their level, as far as play settles it.
    bool timeIsFrozen() const override { return isFrozen(); }
    void cellWalledIn(int cell) override;
    void blackWallSettled(const Grid& grid, Adrenaline adrenaline) override;
    void freezeAtomCaught(int keyFrames, int deployments) override;
    void generalPullsAtomsInto(std::vector<int> cells) override;
    bool levelStarted() const override { return started_; }
    bool levelWon() const override { return won; }
    void captureBegan() override { ++capturesInProgress_; }
    void captureGone() override { --capturesInProgress_; }
    void victoryWaitsOneKeyFrame() override { delayVictoryOneKeyFrame = true; }
    void gameOverZoneEntered(bool seenArriving) override;
    void unfreezeSoundIn(int keyFrames) override { playUnfreezeSoundWhenZeroUnlessWon = keyFrames; }
    void freezeAtomCameIn(int keyFramesToCatch) override;
    void freezeEnded() override;
    void freezeDeploymentSpent() override;
    int freezeAtomsUsed() const override;

    // The verdict of the game or of the rooms, which the level carries out once no end is out.
    void win() { won = true; }
    /// A win by special conditions may not wait for the ends.
    void allowWinWithEndsOut(bool allowed) { winEvenThoughWallbuilderIsOut = allowed; }
    /// The level is lost, unless it is won before it ends.
    void markGameOverPending() { gameOverPending = true; }
    bool isGameOverPending() const { return gameOverPending; }
    /// The game over comes a key frame later, so that the player sees what caused it.
    void gameOverWaitsOneKeyFrame() { delayGameOverOneKeyFrame = true; }
    /// A level that goes on from a saved game decides its victory at once.
    void victoryWaitsNoLonger() { delayVictoryOneKeyFrame = false; }
    bool isVictoryDelayed() const { return delayVictoryOneKeyFrame; }
    int capturesInProgress() const { return capturesInProgress_; }

protected:
    /// `loaded` for a level that goes on from a saved game.
    LevelPlay(bool real, double speedModifier, bool loaded);
    /// The same play at the same point, for another play field in the same state.
    LevelPlay(const LevelPlay&) = default;
    LevelPlay& operator=(const LevelPlay&) = delete;
    ~LevelPlay() = default;

    // What the game keeps: the rules, the time, the lives, the freeze, the medkit atom and the verdict.
    virtual const Rulebook& rulebook() const = 0;
    virtual int timeLeft() const = 0;
    virtual void setTimeLeft(int time) = 0;
    virtual int livesLeft() const = 0;
    virtual Freeze& freeze() = 0;
    virtual const Freeze& freeze() const = 0;
    virtual bool medkitAtomWanted() const = 0;
    /// After the play field's share of a real level's key frame: whether it is won or lost by now.
    virtual void judge(bool allowFinalBuild) = 0;
    /// The lava flows one key frame, where the level keeps it.
    virtual void moveLava() {}
    /// The outcome is decided.
    virtual void levelEnded(C::Outcome outcome) = 0;

    bool isFrozen() const;
    bool wonCheck() const;

    StepClock clock_;
    ReactionHold hold_;

    bool won = false;
    bool winEvenThoughWallbuilderIsOut = false;
    bool gameOverPending = false;

    // Requests from the board, the atoms, the ends and the rooms, each taken up at its point of the key frame.
    bool delayVictoryOneKeyFrame = false;
    bool delayGameOverOneKeyFrame = false;
    int capturesInProgress_ = 0;
    /// The ends that have run into an atom.
    int playUnfreezeSoundWhenZeroUnlessWon = 0;
    bool playAutoFillSoundUnlessWon = false;

private:
    struct Deployment {
        int cell;
        bool vertical;
    };
    enum class Medkit { NotYet, Added, Removed };

    void keyFrameStep(bool fast);
    void halfStep();
    void interpolationLogic(StepClock::Phase phase);
    void checkBoard(Adrenaline adrenaline);

    void keyframeLogic(bool fast);
    void runTime(bool fast);
    void deployQueued();
    void medkitBallLogic();
    void decideOutcome();
    void freezeCountdown(bool fast);
    void checkIfLevelHasBeenWon();
    void doGameOver();
    void endNowOrNextKeyFrame(C::Outcome outcome, bool delayed);
    void endLevel(C::Outcome outcome);

    bool real_;
    bool didLoad_;
    C::Outcome outcome_ = C::OUTCOME_UNDECIDED;
    std::optional<C::Outcome> outcomeOnNextKeyFrame_;
    bool gameOverCheckNextKeyFrame_ = false;

    int keyFrameNumber_ = 0;
    bool started_ = false;
    bool firstKeyframe_ = true;
    std::optional<Deployment> queuedDeployment_;
    Medkit medkit_ = Medkit::NotYet;
    bool adrenalineBallWasAlone_ = false;
    bool atLeastOneBallIsInAdrenalineTurboMode_ = false;
};
