#pragma once

struct SavedGame;

/// What a caught freeze atom does to a level: time all but stands still, and the ends may go out a few times.
class Freeze {
public:
    bool isOn() const { return timeLeft_ > 0; }
    /// In key frames.
    int timeLeft() const { return timeLeft_; }
    /// Freeze atoms brought in this level.
    int atomsUsed() const { return atomsUsed_; }
    /// Below zero once the ends have been sent out more often than the freeze allows.
    int deploymentsLeft() const { return deploymentsLeft_; }

    /// A new level has no freeze and has had no freeze atom.
    void reset();
    /// A freeze atom has come in, to be caught within so many key frames.
    void atomCameIn(int keyFramesToCatch);
    /// Counts the waiting freeze atom's time down by a key frame; true when it is due to go.
    bool atomWaitsOneKeyFrame();
    void start(int keyFrames, int deployments);
    void countDownOneKeyFrame(bool fast);
    /// Keeps the freeze on for the ends that are still out.
    void holdForEndsOut() { timeLeft_ = 1; }
    void spendDeployment() { --deploymentsLeft_; }
    void end() { timeLeft_ = 0; }

    void saveInto(SavedGame& saved) const;
    void resume(const SavedGame& saved);

private:
    int timeLeft_ = 0;
    int atomsUsed_ = 0;
    int atomLeavesIn_ = 0;
    int deploymentsLeft_ = 0;
};
