#pragma once

#include <array>
#include <optional>
#include <string>

class ProfileMemory;

/// The best values of one level. Each category stands on its own, so they may come from different games.
struct LevelRecord {
    enum Category { Score, Bonus, Lives, Time, Blacks, PointsThisLevel };
    static constexpr std::array categories{Score, Bonus, Lives, Time, Blacks, PointsThisLevel};

    struct Best {
        int value = -1;
        double fastShare = -1;
        int gameNumber = -1;

        bool operator==(const Best&) const = default;
    };

    /// Whose record it is, for display only.
    std::string label;
    std::array<Best, categories.size()> best;
};

/// A profile's record for each level and mod string.
class LevelRecords {
public:
    static constexpr char ownLabel[] = "YOU";
    static constexpr int otherProfiles = 3;

    explicit LevelRecords(ProfileMemory& memory) : memory_(memory) {}

    /// The old record with every category that `played` beats; it is stored if there is one.
    LevelRecord makeNewRecord(int level, const std::optional<LevelRecord>& old, const LevelRecord& played,
                              const std::string& modStr);
    /// The record as it was before this level's result went into it, however often that result is shown.
    std::optional<LevelRecord> getMyOldRecord(int level, const std::string& modStr);
    /// A new level begins.
    void clearTheOldRecordTemp();

    /// The record of the n-th other profile, counted from 1, labelled with its seal.
    std::optional<LevelRecord> getOtherProfileRecord(int level, int n, const std::string& modStr) const;
    std::optional<int> getOtherProfileIdNumber(int n) const;

private:
    ProfileMemory& memory_;
};
