/*
 * Checks how a saved game passes between a flat list of 41 values and a record with named fields.
 * One good list is built and then read back whole, cut short, with one slot of another kind, or
 * with one value that makes no sense. Reading gives an empty result for a list that can't be used.
 * The position of a value is its only label, so a slot moved or inserted shifts the meaning of
 * those after it.
 */
#include "game/SavedGame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shared/Value.h"
#include "stages/RoomsAndMissions.h"

namespace {

using Array = Value::Array;

const std::string board = "Tootab" + std::string(558, ' ');
// 3 + 557 = 560 characters, one for each cell of 28 columns by 20 rows.
const std::string lava = "S>v" + std::string(557, ' ');

/// No two slots of a kind hold the same, so that a swap shows.
Array fullRecord() {
    // The missile stands second in the list of slot 37, the place of EndColour::Blue.
    const Array missile{1500, true, 10.5, 20.5, 4.5, 90.5, 1.5, 2.0, false};
    // clang-format off
    return {false, false, 2, 3.5, 4, 5, true, 7.5, 8.5, 9, 10, 11, 12.5, 13, board, 200, "LAV-MIS", 17, 18, 2,
            true, 21, 22, 23, -24, 25, 26, "27AB27", "R1S", false, Array{1, 2, 3, 4, 5, untouchedJoker},
            "N*", Value(), "", "WS*", -1, 36.5, Array{Value(), missile, Value(), Value()}, lava, true, 40};
    // clang-format on
}

TEST(SavedGame, EverySlotIsReadIntoItsFieldAndWrittenBack) {
    const auto game = SavedGame::fromValue(fullRecord());
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->toValue() == Value(fullRecord()));

    // In the fields compared here slot n holds n, or n + 0.5 for a fraction, and slot 24 holds
    // -24. A wrong value in a failure thus names the slot that was read instead. Whole numbers and
    // fractions need a vector each, since std::vector deduces a single element type.
    EXPECT_EQ((std::vector{game->lives, game->time, game->numberOfBlackCells, game->totalLivesTaken,
                           game->totalNumberOfBlackCells, game->totalTimeUsed, game->levelNumber,
                           game->currentWallGraphicsNumber, game->livesAtStartOfLevel, game->freezeBallsUsed,
                           game->freezeTimeLeft, game->freezeBallShouldBeRemovedAfterThisManyKeyFrames,
                           game->freezeBallWallbuilderDeploymentsLeft, game->roundedScoreAtTheStartOfTheCurrentLevel,
                           game->totalLivesHad, game->logicFrozen}),
              (std::vector{2, 4, 5, 9, 10, 11, 13, 17, 18, 21, 22, 23, -24, 25, 26, 40}));
    EXPECT_EQ((std::vector{game->score, game->fastGamePoints, game->slowGamePoints, game->totalSpeed,
                           game->milliSecondsPlayed}),
              (std::vector{3.5, 7.5, 8.5, 12.5, 36.5}));
    EXPECT_EQ(game->wallBuilderPaths[EndColour::Green], "WS*");
    // Slot 35 holds -1, which is read as no cell and has to be written back as -1 for the round
    // trip above to match.
    EXPECT_FALSE(game->redWallcrawlerSpiritCellNumber);
    const MissileState missile = game->missiles[EndColour::Blue].value();
    EXPECT_EQ((std::vector{missile.x, missile.y, missile.theMaxTurn, missile.angle, missile.acceleration,
                           missile.valueModifier}),
              (std::vector{10.5, 20.5, 4.5, 90.5, 1.5, 2.0}));
}

TEST(SavedGame, AShortRecordIsReadAsFarAsItGoes) {
    const auto firstSlots = [](std::size_t count, const std::string& currentRoom = "") {
        Array record = fullRecord();
        record.resize(count);
        return SavedGame::fromValue(record, currentRoom, "TRB");
    };
    // Slots 0 to 15 are required. From slot 16 on, a missing slot gets a default or leaves its
    // field empty.
    for (std::size_t count = 0; count <= 41; ++count) EXPECT_EQ(firstSlots(count).has_value(), count >= 16) << count;

    // Without slot 16 the mods come from the room named in the second argument, or from the third
    // argument if that name is empty. With 17 slots the record's own mods win.
    EXPECT_EQ(firstSlots(16)->modStr, "TRB");
    EXPECT_EQ(firstSlots(16, "R1S")->modStr, RoomsAndMissions::getRoomModStr("R1S"));
    EXPECT_EQ(firstSlots(17)->modStr, "LAV-MIS");
    EXPECT_FALSE(firstSlots(19)->numberOfBalls);
    EXPECT_EQ(firstSlots(20)->numberOfBalls, 2);
    EXPECT_EQ(firstSlots(39)->lavaString, lava);
    EXPECT_FALSE(firstSlots(39)->movingLava);
}

TEST(SavedGame, ARecordWithASlotOfTheWrongKindIsUnusable) {
    EXPECT_FALSE(SavedGame::fromValue("not a list"));
    for (std::size_t slot = 0; slot < 41; ++slot) {
        Array record = fullRecord();
        // A number turns into text and anything else into the number 1, so "1" must not be taken
        // for a number, nor 1 for true.
        record[slot] = record[slot].isNumber() ? Value("1") : Value(1);
        EXPECT_FALSE(SavedGame::fromValue(record)) << slot;
    }
}

TEST(SavedGame, ARecordThatMakesNoSenseIsUnusable) {
    const auto missiles = [](Array first) { return Array{first, Value(), Value(), Value()}; };
    // Several values lie just past a limit: 561 black cells on a board of 560, or cell 560 where
    // the last is 559.
    const std::pair<std::size_t, Value> damages[] = {
        {1, true}, // Over, yet running.
        {2, -1},
        {3, std::nan("")},
        {4, 1e300},
        {5, 561},
        {13, 0},
        {13, 51},
        {14, "Tt" + std::string(560, 'X')},
        {14, "Totay" + std::string(558, ' ')}, // A yellow end without the second pair.
        {15, 150},
        {19, 1e6},
        {27, "black!"},
        {28, "RZZ"},
        {30, Array{0, 0}},
        {31, "up"},
        {35, 560},
        {37, missiles({100, true, 0, 0, 4, 0, 1, 1, false})},
        {37, missiles({1400, true, 0, 0, 4, -90, 1, 1, false})},
        {37, missiles({1400, true, 0, 0, 4, 0, 1e9, 1, false})},
        {37, missiles({1400, true})},
        {38, "S"},
        {40, 152},
    };
    for (const auto& [slot, value] : damages) {
        Array record = fullRecord();
        record[slot] = value;
        EXPECT_FALSE(SavedGame::fromValue(record)) << slot;
    }
}

}
