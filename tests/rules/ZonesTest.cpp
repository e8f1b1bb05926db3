/*
 * Checks the zones that rooms lay on the board, the lava that mods spread over it, and the
 * victories that depend on atoms being in the right zones. The placement tests start a game from
 * its mods and read the zones back. The goal tests resume a prepared board and ask the rulebook
 * first, then let the game itself check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"
#include "support/Driver.h"

namespace {

// The goal tests step no frames of their own, so an atom's heading makes no difference to them.
constexpr C::Direction anyway = C::DIRECTION_SOUTH_EAST;

Board::Atom red(Spot at) {
    return {at, anyway, C::GFX_BALL};
}

Board::Atom blue(Spot at) {
    return {at, anyway, C::GFX_BALL_BLUEWHITE};
}

}

TEST(ZonePlacement, EachRoomLaysItsZonesAndForbidsOnlyTheDeadlyOnes) {
    // R1S appears twice: its red zone ends the game if a wallbuilder enters and its yellow one
    // does not, so the ban belongs to the cells and not to the whole room.
    const struct {
        const char* room;
        std::string_view key;
        std::size_t cells;
        bool forbidden;
    } cases[] = {
        {"R7H", C::ZONE_BLUE, 8, false},        {"R28", C::ZONE_RED, 4, false},
        {"R79", C::ZONES_CORNER[3], 16, false}, {"R1S", C::ZONE_RED, 16, true},
        {"R1S", C::ZONES_YELLOW[1], 6, false},  {"R2N", C::ZONE_BLUE, 39, false},
        {"R1K", C::ZONE_RED, 110, true},        {"R90", C::ZONE_RED, 116, false},
        {"R4N", C::ZONE_RED, 37, true},         {"R00", C::ZONE_BLUE, 4, false},
        {"R0U", C::ZONE_PAINT, 243, false},     {"R9A", C::ZONE_PURPLE, 202, true},
        {"R30", C::ZONE_PURPLE, 92, true},      {"R1Q", C::ZONE_PURPLE, 142, true},
    };
    for (const auto& [room, key, count, forbidden] : cases) {
        SCOPED_TRACE(room);
        auto play = Driver::inRoom(room);
        const Zones& zones = play.level().zones();
        const std::vector<int> cells = zones.getCellNumbersOfHighlightsWithGivenColor(key);
        // An empty list would pass the loop below without a single check, which the count rules
        // out.
        EXPECT_EQ(cells.size(), count);
        for (const int cell : cells) {
            // An ASSERT leaves the whole test, so the first wrong cell also ends the rooms after
            // it.
            ASSERT_EQ(zones.hasAttribute(cell, C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER), forbidden);
        }
    }
}

TEST(ZonePlacement, TheKindsOfLavaShareOneAmount) {
    // LAV alone gets 54, and two kinds get 27 each of the same 54. With BRN the total is 108, so
    // three kinds get 36 each.
    const std::pair<const char*, std::array<long, 3>> cases[] = {
        {"BRN", {0, 0, 0}},
        {"LAV", {54, 0, 0}},
        {"HML-VML", {0, 27, 27}},
        {"BRN-HML-LAV-VML", {36, 36, 36}},
    };
    for (const auto& [mods, amounts] : cases) {
        auto play = Driver::playing(mods);
        const std::string lava = play.level().zones().getLavaString();
        EXPECT_EQ(
            (std::array{std::ranges::count(lava, 'S'), std::ranges::count(lava, '>'), std::ranges::count(lava, 'v')}),
            amounts)
            << mods;
        EXPECT_EQ(play.game().isLavaMoving(), amounts[1] > 0) << mods;
    }
}

TEST(ZonePlacement, LavaIsRandomExceptInItsOwnRoom) {
    const auto lavaWith = [](std::string_view mods, std::uint64_t seed) {
        return Driver::playing(mods, {.seed = seed}).level().zones().getLavaString();
    };
    // Only the seed differs within a pair, and adding R13 makes it stop mattering.
    EXPECT_NE(lavaWith("BRN-LAV", 1), lavaWith("BRN-LAV", 2));
    EXPECT_EQ(lavaWith("BRN-LAV-R13", 1), lavaWith("BRN-LAV-R13", 2));
}

TEST(ZoneGoals, EachAsksForItsOwnKindsOfAtom) {
    // Runs down column 20 from top to bottom and so parts the atoms at columns 13 and 25. The same
    // atoms without it win nothing.
    const std::vector<Board::Wall> divider{{{20, 0}, {20, 19}}};
    const std::pair<Board, bool> cases[] = {
        {{.atoms = {blue({13, 8}), red({25, 5})}, .walls = divider, .mods = "R7H"}, true},
        {{.atoms = {blue({13, 8}), red({25, 5})}, .mods = "R7H"}, false},
        {{.atoms = {blue({13, 8}), blue({14, 11})}, .mods = "R7H"}, false},
        {{.atoms = {blue({0, 9}), red({27, 10})}, .mods = "R28"}, true},
        {{.atoms = {red({0, 9}), blue({27, 10})}, .mods = "R28"}, false},
        {{.atoms = {blue({24, 9}), red({23, 8})}, .mods = "R68"}, true},
        {{.atoms = {red({0, 0}), red({27, 0}), red({3, 16}), red({24, 19})}, .mods = "R79"}, true},
        {{.atoms = {red({0, 0}), red({27, 0}), red({3, 16}), blue({24, 19})}, .mods = "R79"}, false},
    };
    for (const auto& each : cases) {
        // The loop takes references into the array, so this difference is the index of the case.
        SCOPED_TRACE(&each - cases);
        auto play = Driver::resuming(each.first);
        using SpecialWin = Rulebook::SpecialWin;
        EXPECT_EQ(play.game().rulebook().wonBySpecialConditions(play.game()),
                  each.second ? SpecialWin::InAZone : SpecialWin::None);
        // The question alone changes nothing; the game that asks it puts off a zone's victory by a key frame.
        EXPECT_FALSE(play.level().isVictoryDelayed());
        play.game().checkIfWinningConditionsAreMet(false);
        EXPECT_EQ(play.level().isVictoryDelayed(), each.second);
    }
}
