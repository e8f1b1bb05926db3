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

    {
        RoomReplay replay(*win);
        ASSERT_TRUE(replay.endsCleared()) << "if the rules were meant to change, see tools/solver/README.md";
        EXPECT_TRUE(RoomsAndMissions::roomCompletedByProfile(room, replay.driver.profile().progress));
    }

    // A few rooms ask for a perfect hand, and some wins are not yet fit for a hand: they keep the older measure, a
    // moment between presses and each press alone a key frame either way.
    const std::vector<Press> presses = win->presses();
    if (roomsOfExactTiming.contains(room.code) || roomsNotYetFitted.contains(room.code)) {
        EXPECT_GE(win->leastGap().value_or(leastGapForAHand), leastGapForAHand);
        if (roomsOfExactTiming.contains(room.code)) {
            EXPECT_TRUE(weakPress(*win).has_value())
                << "a win for a hand is stored, so the room no longer asks for a perfect one";
            return;
        }
        for (std::size_t press = 0; press < presses.size(); ++press)
            for (const int keyFrames : {-1, 1})
                EXPECT_TRUE(presses[press].turns || clearsTheRoom(win->withPressMoved(press, keyFrames)))
                    << "the press at key frame " << presses[press].first << ", one key frame "
                    << (keyFrames < 0 ? "early" : "late");
        EXPECT_TRUE(unfitForAHand(*win).has_value()) << "a win for a hand is stored: take the room off the list";
        return;
    }

    // A person reads the room first, takes a moment after each press, and is a little early or late with every one
    // of them, the wallcrawler's turns too.
    ASSERT_FALSE(presses.empty());
    const Pace pace = paceOf(win->room, win->seed);
    EXPECT_GE(presses.front().first, pace.firstKeyFrame())
        << "the first press comes " << pace.pressMs(presses.front().first) << " ms after the start";
    EXPECT_GE(win->leastGap(true).value_or(pace.keyFramesOf(hand::decision)), pace.keyFramesOf(hand::decision))
        << "presses follow too soon one after another";
    for (std::size_t press = 0; press < presses.size(); ++press)
        for (const int keyFrames : {-pace.slip(), pace.slip()})
            EXPECT_TRUE(!presses[press].turns || clearsTheRoom(win->withPressMoved(press, keyFrames)))
                << "the turn at key frame " << presses[press].first << ", a slip "
                << (keyFrames < 0 ? "early" : "late");
    const int cleared = clearedUnderSlips(*win, pace);
    if (roomsOfLongWins.contains(room.code))
        EXPECT_LT(cleared, hand::cleared) << "the stored win holds for a hand: take the room off the list";
    else
        EXPECT_GE(cleared, hand::cleared) << "tries that clear with every press slipping, of " << hand::tries;
}

INSTANTIATE_TEST_SUITE_P(Campaign, StoredWin,
                         testing::ValuesIn(RoomsAndMissions::ROOMS.begin(), RoomsAndMissions::ROOMS.end()),
                         [](const auto& test) { return std::string(test.param.code); });

TEST(RoomWin, TellsPressesApartAndMovesThem) {
    // A flag and a drawn path are a press each; the wallcrawler's steps on end are one, and each turn is another.
    const RoomWin win = RoomWin::fromLine("R02 1 7:3,4S 8:1,1>5,1 12:E 13:E 14:S 16:N");
    const std::vector<std::pair<int, int>> spans{{7, 7}, {8, 8}, {12, 13}, {14, 14}, {16, 16}};
    ASSERT_EQ(win.presses().size(), spans.size());
    for (std::size_t press = 0; press < spans.size(); ++press) {
        EXPECT_EQ(win.presses()[press].first, spans[press].first);
        EXPECT_EQ(win.presses()[press].last, spans[press].second);
        EXPECT_EQ(win.presses()[press].turns, press == 3);
    }
    EXPECT_EQ(win.leastGap(), 1);
    EXPECT_EQ(win.withPressMoved(2, -1).toLine(), "R02 1 7:3,4S 8:1,1>5,1 11:E 12:E 13:S 16:N");

    // A press keeps its order, and a turn takes over from the key before it, early or late.
    const struct {
        std::vector<int> moves;
        std::string_view line;
    } cases[] = {
        {{0, 1}, "R02 1 7:3,4S 9:1,1>5,1 12:E 13:E 14:S 16:N"},
        {{1}, "R02 1 8:3,4S 9:1,1>5,1 12:E 13:E 14:S 16:N"},
        {{0, 0, -1}, "R02 1 7:3,4S 8:1,1>5,1 11:E 12:E 13:E 14:S 16:N"},
        {{0, 0, 0, -1}, "R02 1 7:3,4S 8:1,1>5,1 12:E 13:S 16:N"},
        {{0, 0, 0, -2}, "R02 1 7:3,4S 8:1,1>5,1 12:E 13:S 16:N"},
        {{0, 0, 0, 1}, "R02 1 7:3,4S 8:1,1>5,1 12:E 13:E 14:E 15:S 16:N"},
        {{0, 0, 1, 1, -1}, "R02 1 7:3,4S 8:1,1>5,1 13:E 14:E 15:S 16:N"},
    };
    for (const auto& [moves, line] : cases) EXPECT_EQ(win.withPressesMoved(moves).toLine(), line) << line;
    EXPECT_EQ(win.withPressMoved(3, 1).toLine(), win.withPressesMoved(std::vector{0, 0, 0, 1}).toLine());
}

TEST(RoomWin, CountsAHandsTimeInKeyFramesOfTheRoom) {
    // A slip is 100 ms, so a room of short key frames needs more of them; the first press waits for 1.5 s.
    const struct {
        double keyFrameMs;
        int slip, decision, firstKeyFrame;
    } cases[] = {{112, 1, 3, 15}, {100, 1, 3, 16}, {56, 2, 6, 27}};
    for (const auto& [keyFrameMs, slip, decision, firstKeyFrame] : cases) {
        const Pace pace{.gateMs = 100, .gateKeyFrame = 2, .keyFrameMs = keyFrameMs};
        EXPECT_EQ(pace.slip(), slip) << keyFrameMs;
        EXPECT_EQ(pace.keyFramesOf(hand::decision), decision) << keyFrameMs;
        EXPECT_EQ(pace.firstKeyFrame(), firstKeyFrame) << keyFrameMs;
        EXPECT_GE(pace.pressMs(firstKeyFrame), hand::firstPress);
        EXPECT_LT(pace.pressMs(firstKeyFrame - 1), hand::firstPress);
    }
}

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
