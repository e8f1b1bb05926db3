#pragma once

/// The two seconds in which the atoms spin on the spot after a level has been decided.
class EndSpin {
public:
    /// A spin that winds down starts very fast and all but stops.
    EndSpin(bool windsDown, bool hurried) : windsDown_(windsDown), hurried_(hurried) {}

    bool isJustStarting() const { return stepsLeft_ == length; }
    bool isOver() const { return stepsLeft_ == 0; }
    /// Runs one logic step and gives the number of animation steps that the atoms turn in it.
    int advance();

private:
    static constexpr int length = 240;

    int spinStep();

    bool windsDown_;
    bool hurried_;
    int stepsLeft_ = length;
};
