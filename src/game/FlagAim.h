#pragma once

#include <optional>

#include "platform/Device.h"
#include "shared/FlagSettings.h"

/// The gesture that moves the flag along its own line: the pointer rests, swings two cells or more, and comes back.
class Nudge {
public:
    void restart(platform::Millis now);
    /// Follows the pointer's place along the line and gives the cells by which the flag moves: -1, 0 or 1.
    int follow(int place, bool vertical, platform::Millis now);

private:
    platform::Millis lastMove_ = 0;
    std::optional<int> restedOn_ = 0;
    bool restedVertical_ = false;
    int swing_ = 0;
    /// Until the next rest, only swings to the side of the first one count.
    int firstSwing_ = 0;
};

/// The flag's cell and orientation, and the rules by which the pointer turns, slides and nudges it.
class FlagAim {
public:
    int column() const { return column_; }
    int row() const { return row_; }
    bool isUpDown() const { return upDown_; }
    /// Since the flag was placed.
    bool hasTurned() const { return turned_; }
    platform::Millis age(platform::Millis now) const { return now - deployedTime_; }

    /// Cells off the board are clamped.
    void moveTo(int column, int row);
    void place(int column, int row, platform::Millis now);
    void setUpDown(bool vertical) { upDown_ = upDownRef_ = vertical; }
    void markTurned() { turned_ = true; }
    /// False if it is too soon after the placement for all of the move, which should then be tried again.
    bool turnTowards(int column, int row, const FlagSettings& settings, platform::Millis now);

private:
    /// Which way the pointer asks the flag to stand, and by which rule.
    struct Turn {
        bool vertical;
        bool byEdge;
    };

    std::optional<Turn> turnAskedBy(int column, int row, const FlagSettings& settings) const;
    void turn(Turn asked, const FlagSettings& settings);

    int column_ = 14;
    int row_ = 10;
    bool upDown_ = false;
    /// The orientation that the rules go by. It parts from the real one when the pointer may not turn the flag.
    bool upDownRef_ = true;
    bool turned_ = false;
    platform::Millis deployedTime_ = 0;
    Nudge nudge_;
};
