/*
 * Checks how numbers, areas, durations and file names are turned into text for display. Each test
 * is a table or a few calls on a function without state, with values picked at the points where
 * the form changes.
 */
#include "shared/Readouts.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Readouts, ScoresAreGroupedFromTenThousand) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "10 000"},
        {123456, "123 456"},
        {1234567, "1 234 567"},
        {-9999, "-9999"},
        {std::numeric_limits<int>::min(), "-2 147 483 648"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(C::numberToText(number), text);
}

TEST(Readouts, AreaHasOneDecimalWithHalvesUpward) {
    // 7 cells of 560 are 1.25%, which rounds to 1.3; -7 cells are -1.25%, and upward from there is
    // -1.2.
    const std::pair<int, const char*> cases[] = {
        {0, "0.0%"}, {7, "1.3%"}, {281, "50.2%"}, {420, "75.0%"}, {560, "100.0%"}, {-1, "-0.2%"}, {-7, "-1.2%"},
    };
    for (const auto& [cells, text] : cases) EXPECT_EQ(C::areaCleared(cells), text);
}

TEST(Readouts, DurationsPickTheirUnitBeforeRoundingUp) {
    // 59999 ms is below a minute, so it is read in seconds and then rounded up to 60 rather than
    // becoming 1 min. 61000 ms is 1.02 minutes and rounds up to 1.1.
    const std::pair<double, const char*> cases[] = {
        {0, "? ms"},       {0.4, "1 ms"},    {999.2, "1000 ms"}, {1050, "1.1 sec"},
        {59999, "60 sec"}, {60000, "1 min"}, {61000, "1.1 min"},
    };
    for (const auto& [milliseconds, text] : cases) EXPECT_EQ(C::milliSecondsToString(milliseconds), text);
}

TEST(Readouts, FileNames) {
    // Numbers are padded to seven digits, and longer ones are left whole.
    EXPECT_EQ(C::bgNumberToStrFix(700), "0000700");
    EXPECT_EQ(C::bgNumberToStrFix(12345678), "12345678");
    EXPECT_EQ(C::getPresentableFileName("Track.MP3"), "Track");
    EXPECT_EQ(C::getPresentableFileName("track.mp3.wav"), "track.mp3.wav");
    EXPECT_EQ(C::getPresentableFileName("mp3"), "mp3");
}
