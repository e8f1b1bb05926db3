#include "support/RoomWin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "stages/RoomsAndMissions.h"

namespace {

class StoredWin : public testing::TestWithParam<Room> {};

TEST_P(StoredWin, ClearsTheRoom) {
    const Room& room = GetParam();
    const std::vector<RoomWin> wins = readRoomWins();
    const auto win = std::ranges::find(wins, room.code, &RoomWin::room);
    ASSERT_NE(win, wins.end()) << "no win is known; see tools/solver/README.md";

    RoomReplay replay(*win);
    EXPECT_TRUE(replay.endsCleared()) << "if the rules were meant to change, see tools/solver/README.md";
    EXPECT_TRUE(RoomsAndMissions::roomCompletedByProfile(room, replay.driver.profile().progress));
}

INSTANTIATE_TEST_SUITE_P(Campaign, StoredWin,
                         testing::ValuesIn(RoomsAndMissions::ROOMS.begin(), RoomsAndMissions::ROOMS.end()),
                         [](const auto& test) { return std::string(test.param.code); });

TEST(Rooms, ThePlainWaysThatTheirTextsDescribeWin) {
    const char* const ways[] = {
        "R2N 1 25:12,17E",        // A floor under the blue atom.
        "R1K 1 25:12,17E",        // The same floor does for the narrow gateway.
        "R00 1 15:9,8E 45:19,8E", // Two bridges, in no hurry.
        "R4N 1 15:7,8E 76:11,8E", // One bridge, then an end from the boulder.
    };
    for (const char* way : ways) EXPECT_TRUE(RoomReplay(RoomWin::fromLine(way)).endsCleared()) << way;
}

}
