#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/Screen.h"
#include "support/Driver.h"

/// Uses the whole program at random: controls, the board, keys, fingers, and the ways in which a run can end. The same
/// seed gives the same inputs.
class Monkey {
public:
    Monkey(std::uint64_t seed, bool touch);

    /// Throws as soon as the program is in a state that it must never be in.
    void act(int inputs);

private:
    void clickAControl();
    void clickAnywhere();
    void drag();
    void moveAButton();
    void turnWheel();
    void tapAKey();
    void moveAKey();
    void moveAFinger();
    void letTimePass();
    void lookAway();
    void startAgain();
    void findAGameNearItsEnd();
    void look();
    void check();

    int below(std::size_t count) { return static_cast<int>(chance_() % count); }
    platform::Point anywhere();
    platform::KeyEvent anyKey();

    std::mt19937_64 chance_;
    Driver play_;
    platform::Screen screen_;
    platform::Bitmap window_{336, 200};
    long inputsMade_ = 0;
};
