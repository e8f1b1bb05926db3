/*
 * Checks two pieces of wording used around results: how a typed player name is cleaned, and which
 * praise a finished level earns. Both tests run a table of inputs through one function, with
 * values chosen at the limits where the answer changes.
 */
#include <gtest/gtest.h>

#include "menus/results/PlayerName.h"
#include "menus/results/Praise.h"
#include "rules/Rulebook.h"

namespace {

TEST(PlayerName, IsFoldedFilteredTrimmedAndCutInThatOrder) {
    // The order shows in the results. "€ 5 " loses the sign first and the spaces it leaves behind
    // afterwards. Twelve "æ" unfold to 24 letters and are then cut to 23. The last name keeps a
    // space at its end, because the cut comes after the trimming.
    const std::pair<const char*, const char*> names[] = {
        {"  Émilë  ", "Emil"},
        {"Ærøskæl", "AEroskael"},
        {"ŁŽŸ čřů", "LZY cru"},
        {"€ 5 \xFF", "5"},
        {"<b>&it´s", "<b>&it´s"},
        {"   ", ""},
        {"ææææææææææææ", "aeaeaeaeaeaeaeaeaeaeaea"},
        {"´´´´´´´´´´´´´´´´´´´´´´´´", "´´´´´´´´´´´´´´´´´´´´´´´"},
        {"abcdefghijklmnopqrstuv wxyz", "abcdefghijklmnopqrstuv "},
    };
    for (const auto& [typed, clean] : names) EXPECT_EQ(cleanPlayerName(typed), clean);
}

TEST(Praise, FollowsAreaThenLivesThenTime) {
    // Level 10 has 11 atoms, which leave 549 cells, and 2500 tenths of a second beyond the base time of 1250.
    const struct {
        int blackCells;
        bool noLifeLost;
        int timeLeft;
        std::string_view praise;
    } levels[] = {
        {549, true, 1826, "**** Wow!!! ****"}, {549, true, 1825, "*** Flawless!! ***"},
        {549, false, 3000, "** Perfect! **"},  {550, true, 2201, "* Fantastic! *"},
        {521, true, 2200, "Impressive!"},      {521, false, 3000, "Excellent!"},
        {520, true, 2451, "Great job!"},       {466, true, 2450, "Nice work!"},
        {466, false, 3000, "Well done!"},      {465, true, 3000, "Well done!"},
    };
    // A lost life makes spare time worthless: 521 cells with 3000 left earn less than with 2200
    // and no life lost. The less area, the more time is asked for: 1826 at 549 cells, 2201 at 521
    // and 2451 at 520.
    for (const auto& level : levels) {
        EXPECT_EQ(givePraise(Rulebook(), 10, level.blackCells, level.noLifeLost, level.timeLeft), level.praise);
    }
}

}
