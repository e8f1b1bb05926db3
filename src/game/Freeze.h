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
    void start(int keyFrames, int deployments);
    void spendDeployment() { --deploymentsLeft_; }

    /// What the level is to do after a key frame of the freeze, or of the freeze atom's wait.
    enum class Step { Nothing, TakeTheAtomOut, End };
    /// Counts a key frame down, the freeze's or else the waiting freeze atom's.
    Step countDownOneKeyFrame(bool fast, bool endsAreOut);
    void end() { timeLeft_ = 0; }

    void saveInto(SavedGame& saved) const;
    void resume(const SavedGame& saved);

private:
    /// Pairs each field with its slot of the saved record, so that saving and resuming cannot drift apart.
    template <class Part, class Saved, class Copy>
    static void pairWithRecord(Part& part, Saved& saved, Copy copy);

    int timeLeft_ = 0;
    int atomsUsed_ = 0;
    int atomLeavesIn_ = 0;
    int deploymentsLeft_ = 0;
};
