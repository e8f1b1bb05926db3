/*
 * Checks the score tables through what they leave in Memory: each helper call builds a new
 * HighScores, so results pass between calls as stored values. The machine supplies the clock,
 * which the tests push forward to make entries expire.
 */
#include "app/storage/HighScores.h"

#include <gtest/gtest.h>

#include "app/storage/Memory.h"
#include "storage/Machine.h"

namespace {

using Array = Value::Array;

constexpr platform::Millis day = 86'400'000;

struct HighScoreTables : testing::Test {
    // Comes before memory, so that the device and its folders exist when Memory starts and until
    // it is gone.
    Machine machine;
    Memory memory;

    /// The first letter of each name, as a new start finds the table.
    std::string loaded(HighScores::Period period) {
        const HighScores tables(memory, "FRZ");
        std::string initials;
        for (const auto& entry : tables.table(period)) initials += entry.name.substr(0, 1);
        return initials;
    }
    void insert(int score, const std::string& name) {
        HighScores(memory, "FRZ").insert({.score = score, .name = name});
    }
};

TEST_F(HighScoreTables, AnEntryIsStoredInEachTableOfItsModString) {
    HighScores(memory, "FRZ").insert({1234, "Ada", 7, 3, 650, 2600, 5.5, 0, 12, 2, 35});
    // The eighth field goes in as 0 and is stored as the time of insertion.
    const Value stored = Array{1234, "Ada", 7, 3, 650, 2600, 5.5, platform::wallClockMs(), 12, 2, 35};
    for (const std::string table : {"HOF", "Daily", "Weekly", "Monthly"}) {
        EXPECT_TRUE(memory.get("highScore" + table + "FRZ0") == stored) << table;
    }
    EXPECT_TRUE(HighScores(memory, "").table(HighScores::HallOfFame).empty());
}

TEST_F(HighScoreTables, ANewScoreGoesBelowItsEqualsAndPushesTheLastOut) {
    EXPECT_FALSE(HighScores(memory, "FRZ").fits(0));
    // Fifteen entries fill the table: a and b with 200, c to o with 100.
    for (char name = 'a'; name <= 'o'; ++name) insert(name < 'c' ? 200 : 100, {name});
    EXPECT_FALSE(HighScores(memory, "FRZ").fits(100));
    EXPECT_TRUE(HighScores(memory, "FRZ").fits(101));

    insert(200, "X");
    EXPECT_EQ(loaded(HighScores::HallOfFame), "abXcdefghijklmn");

    machine.passTime(day);
    EXPECT_TRUE(HighScores(memory, "FRZ").fits(1));
    insert(1, "Y");
    EXPECT_EQ(loaded(HighScores::Daily), "Y");
    EXPECT_EQ(loaded(HighScores::Weekly), "abXcdefghijklmn");
}

TEST_F(HighScoreTables, AnEntryLeavesEachTableAtItsAgeLimit) {
    insert(100, "a");
    const platform::Millis start = platform::wallClockMs();
    const std::pair<HighScores::Period, int> limits[] = {
        {HighScores::Daily, 1}, {HighScores::Weekly, 7}, {HighScores::Monthly, 30}};
    for (const auto& [period, days] : limits) {
        // Measured from start, since earlier rounds moved the clock: for the weekly table this
        // passes six days less 1 ms.
        machine.passTime(start + days * day - 1 - platform::wallClockMs());
        EXPECT_EQ(loaded(period), "a");
        machine.passTime(1);
        EXPECT_EQ(loaded(period), "");
    }
    EXPECT_EQ(loaded(HighScores::HallOfFame), "a");
}

TEST_F(HighScoreTables, AnEntryThatMovedUpPastExpiredOnesDoesNotComeBackTwice) {
    insert(900, "a");
    insert(800, "b");
    machine.passTime(day / 2);
    insert(100, "c");
    machine.passTime(day / 2);
    // By now a and b have expired, so d and c take slots 0 and 1. The earlier c was in slot 2; if
    // it were read again, the table would be dcc.
    insert(200, "d");
    EXPECT_EQ(loaded(HighScores::Daily), "dc");
}

TEST_F(HighScoreTables, OddEntriesAreReadAsFarAsTheyGo) {
    // The first entry ends after its name, slot 1 is no array and slots 3 to 8 are missing. None
    // of this keeps slot 9 from being read, and its score puts it first.
    memory.put("highScoreHOFFRZ0", Array{50, "short"});
    memory.put("highScoreHOFFRZ1", "no entry");
    memory.put("highScoreHOFFRZ2", Array{-5, "negative"});
    memory.put("highScoreHOFFRZ9", Array{1e300, "huge", 1, 0, 0, 0, 0, -1e300});
    memory.put("highScoreDailyFRZ0", memory.get("highScoreHOFFRZ9"));
    EXPECT_EQ(loaded(HighScores::HallOfFame), "hs");
    EXPECT_EQ(loaded(HighScores::Daily), "");
}

}
