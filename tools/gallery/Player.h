#pragma once

#include <functional>

#include "support/Driver.h"

/// Plays well enough to be watched: foresees the atoms, and builds the safe wall that gains most.
class Player {
public:
    explicit Player(Driver& play) : play_(play) {}

    /// Waits for a chance, carries the pointer there and presses.
    void startWall();
    void finishWall();
    /// Builds until that many cells are black, or the level has ended.
    void clear(int cells);
    void watch(int keyFrames);

    std::function<void()> afterEachFrame = [] {};

private:
    bool isPlaying() const;
    void frame();
    void glideTo(Driver::Point target);

    Driver& play_;
    Driver::Point pointer_ = play_.centreOf(Spot{14, 10});
};
