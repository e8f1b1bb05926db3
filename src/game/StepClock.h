#pragma once

/// Groups a level's logic steps into key frames.
class StepClock {
public:
    /// How far drawn positions have come, from 0 to 1: over the key frame, and over its current half.
    struct Phase {
        double whole;
        double half;
    };
    static constexpr Phase arrived{1, 1};

    /// `speedFactor` scales the length of a key frame.
    explicit StepClock(double speedFactor) : speedFactor_(speedFactor) {}

    /// Runs one logic step and tells whether a key frame falls on it.
    bool advance(bool fast);
    bool isHalfStep() const { return step_ == stepLength_ / 2; }
    Phase phase() const;

private:
    void startKeyFrame(bool fast);

    double speedFactor_;
    /// Steps left until the next key frame.
    int step_ = 1;
    int stepLength_ = 0;
    double extraSteps_ = 0;
    double carriedFraction_ = 0;
};
