#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Memory;

struct HighScoreEntry {
    /// The level that an entry has reached when all levels were completed.
    static constexpr int theEnd = 51;

    int score = 0;
    std::string name;
    int madeItToLevel = 0;
    int livesTaken = 0;
    /// In tenths of a second.
    int timeUsed = 0;
    int blacks = 0;
    /// The sum of the levels' fast-speed shares.
    double fastShares = 0;
    std::int64_t timeStamp = 0;
    int gameNumber = 0;
    int profileId = -1;
    int livesHad = 0;
};

/// The four high-score tables of one mod string, shared by all profiles.
class HighScores {
public:
    static constexpr std::size_t rows = 15;
    enum Period { HallOfFame, Daily, Weekly, Monthly };
    static constexpr std::array periods{HallOfFame, Daily, Weekly, Monthly};
    /// The filled rows, best first.
    using Table = std::vector<HighScoreEntry>;

    /// Entries that have grown too old for their table are dropped here, and only here.
    HighScores(Memory& memory, std::string modString);

    const Table& table(Period period) const { return tables_[period]; }
    bool fits(int score) const;
    /// Stamps the entry with the time and puts it into every table that it fits.
    void insert(HighScoreEntry entry);

    void setNow();
    std::int64_t getAge(std::int64_t timeStamp) const { return now_ - timeStamp; }

    const std::string modStr;

private:
    Table load(Period period) const;
    void save();
    std::string keyOf(Period period, std::size_t row) const;

    Memory& memory_;
    std::int64_t now_ = 0;
    std::array<Table, periods.size()> tables_;
};

/// The tables of every mod string that has been asked for in this run.
class HighScoreBook {
public:
    explicit HighScoreBook(Memory& memory) : memory_(memory) {}

    HighScores& getInstanceOf(const std::string& modStr);

private:
    Memory& memory_;
    std::map<std::string, HighScores> storedInstances_;
};
