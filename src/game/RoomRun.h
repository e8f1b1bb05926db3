#pragma once

#include <array>
#include <optional>

struct SavedGame;

/// What a room's goals and events count in a level. Free games count it too.
class RoomRun {
public:
    static constexpr int jokers = 4;

    int deployments() const { return deployments_; }
    int bouncesOnEnds() const { return bouncesOnEnds_; }
    /// Room events keep what they need in these numbers. None until an event has set one.
    std::optional<int> joker(int index) const { return jokers_[index]; }
    /// Won as any level is won, by area or by a mod's own condition, rather than by a room's own goal.
    bool wonByNormalMeans() const { return wonByNormalMeans_; }
    /// In the maze, the green zone makes an atom jump once for each visit.
    bool isGreenZoneArmed() const { return greenZoneArmed_; }

    /// Each level counts from nothing.
    void startLevel();
    void countDeployment() { ++deployments_; }
    void countBounceOnEnd() { ++bouncesOnEnds_; }
    void setJoker(int index, int value) { jokers_[index] = value; }
    void winByNormalMeans() { wonByNormalMeans_ = true; }
    void armGreenZone(bool armed) { greenZoneArmed_ = armed; }

    void saveInto(SavedGame& saved) const;
    void resume(const SavedGame& saved);

private:
    int deployments_ = 0;
    int bouncesOnEnds_ = 0;
    std::array<std::optional<int>, jokers> jokers_{};
    bool wonByNormalMeans_ = false;
    bool greenZoneArmed_ = true;
};
