#pragma once

class Rulebook;

/// The medkit atom comes in once a level, at a quarter of the cells needed, and goes at three quarters.
struct MedkitSchedule {
    bool wasActivated = false;
    /// Whether the level is to have the medkit atom now.
    bool active = false;

    void follow(double shareOfCellsNeeded);
    /// A new level may bring it in once more.
    void startLevel() { wasActivated = false; }
};

/// What a level's count of black cells has decided: the points for the new cells, whether there are enough to win by
/// area, and the medkit atom's schedule. The game keeps one, and a quiet level a copy of the game's.
class BlackCellCount {
public:
    int cells() const { return cells_; }
    /// More cells than the rules need.
    bool enoughToWin() const { return enoughToWin_; }
    const MedkitSchedule& medkit() const { return medkit_; }
    MedkitSchedule& medkit() { return medkit_; }

    /// Takes a new count and returns what the cells that it adds earn, at the share of the level played at fast speed.
    double recount(int count, const Rulebook& rules, double fastShare);
    /// Takes back a saved count, whose cells were paid for before it was saved.
    void resume(int cells) { cells_ = cells; }

private:
    int cells_ = 0;
    bool enoughToWin_ = false;
    MedkitSchedule medkit_;
};
