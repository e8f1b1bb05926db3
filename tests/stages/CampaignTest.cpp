/*
 * Checks the campaign's room table, the stepping from room to room, and the way progress is kept
 * for rooms and missions. Tests of the tables read them directly, while the others go through a
 * Driver, whose profile holds the progress that clearing a room or reaching a goal changes.
 * Mission goals are judged as the game runs, so those tests set up a score or a saved game, let a
 * key frame pass and then read back which missions the profile has completed.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"
#include "support/Driver.h"

namespace {

using namespace RoomsAndMissions;

TEST(Campaign, HasAHundredRoomsOfNineKinds) {
    std::set<std::string_view> codes;
    std::map<std::string_view, int> kinds;
    int ruleTexts = 0;
    for (const Room& room : ROOMS) {
        // The set drops duplicates, so two rooms sharing a code would leave fewer than 100
        // entries.
        codes.insert(room.code);
        ++kinds[room.objective];
        ruleTexts += room.ruleText.has_value();
        // The table must store mods already in sorted order, so that a room's string can be
        // compared with a sorted one as it is.
        EXPECT_EQ(room.mods, C::sortModString(room.mods));
    }
    EXPECT_EQ(codes.size(), 100u);
    EXPECT_EQ(ruleTexts, 32);
    // These counts add up to 100, so a room that changes its kind shows up in two of them.
    const std::map<std::string_view, int> expected{{"Completion", 27}, {"Separation", 20}, {"Score", 12},
                                                   {"Survival", 9},    {"Clear area", 9},  {"Timing", 7},
                                                   {"Extraction", 6},  {"Time", 5},        {"Paint", 5}};
    EXPECT_EQ(kinds, expected);
}

TEST(Campaign, LooksRoomsUpByCode) {
    // An unknown code gives number 0 and comes back unchanged as its own mod string, and so does
    // the empty code.
    const std::tuple<std::string_view, int, std::string_view> cases[] = {{"R22", 1, "R22"},
                                                                         {"R5X", 7, "HRD-INT-R5X-XTR"},
                                                                         {"R1L", 58, "012-1UP-90P-BLT-HUG-P10-R1L-R68"},
                                                                         {"RXX", 0, "RXX"},
                                                                         {"", 0, ""}};
    for (const auto& [code, number, mods] : cases) {
        EXPECT_EQ(getRoomNumber(code), number);
        EXPECT_EQ(getRoomModStr(code), mods);
    }
}

TEST(Campaign, StepsThroughTheRooms) {
    const auto play = Driver::atMainMenu();
    Profile& profile = play.profile();
    // Room numbers count from 1, and a from of 0 stands for no current room, passed on as an empty
    // code.
    const auto step = [&](bool unfinishedOnly, int from, bool forward) {
        return getRoomNumber(
            getClosestRoom(unfinishedOnly, from ? ROOMS[from - 1].code : "", forward, profile.progress));
    };
    EXPECT_EQ(step(false, 100, true), 1);
    EXPECT_EQ(step(false, 1, false), 100);
    EXPECT_EQ(step(false, 0, true), 1);
    EXPECT_EQ(step(false, 0, false), 100);
    // With no current room the search for an unfinished one gives room 2 going forward, where the
    // plain step above gives room 1.
    EXPECT_EQ(step(true, 0, true), 2);
    EXPECT_EQ(step(true, 0, false), 100);

    // From room 5 the plain step still stops at the cleared room 6, while the unfinished search
    // passes 6 to 9 and gives 10. Backwards from 2 it passes 1, wraps round, passes 100 and gives
    // 99.
    for (const int number : {1, 6, 7, 8, 9, 100}) clearRoom(ROOMS[number - 1].code, profile.progress);
    EXPECT_EQ(step(false, 5, true), 6);
    EXPECT_EQ(step(true, 5, true), 10);
    EXPECT_EQ(step(true, 2, false), 99);

    for (const Room& room : ROOMS)
        if (getRoomNumber(room.code) != 5) clearRoom(room.code, profile.progress);
    // Room 5 is now the only unfinished one. From 6 the search wraps all the way round to it, but
    // from 5 itself there is no other to find, and the plain neighbour, 6 or 4, is given instead.
    EXPECT_EQ(step(true, 6, true), 5);
    EXPECT_EQ(step(true, 5, true), 6);
    EXPECT_EQ(step(true, 5, false), 4);
}

TEST(Campaign, AClearedRoomIsOneProfilesForGood) {
    auto play = Driver::atMainMenu();
    clearRoom("R7K", play.profile().progress);
    play.restart();
    play.enterProfile(1);
    // The second profile must not see the first one's room, and the first must still have it after
    // two restarts.
    EXPECT_FALSE(roomCompletedByProfile(ROOMS[1], play.profile().progress));
    play.restart();
    play.enterProfile(0);
    EXPECT_TRUE(roomCompletedByProfile(ROOMS[1], play.profile().progress));
    EXPECT_FALSE(roomCompletedByProfile(ROOMS[0], play.profile().progress));
}

TEST(Missions, CanAllBePlayedFromAPreset) {
    std::set<std::string_view> ids;
    for (const Mission& mission : MISSIONS) {
        ids.insert(mission.id);
        // Mods that match no preset would leave the player without a ready choice for the mission;
        // empty mods need none.
        EXPECT_TRUE(mission.mods.empty() || C::getPresetTitle(mission.mods)) << mission.id;
    }
    EXPECT_EQ(ids.size(), 33u);
    EXPECT_EQ(MISSIONS[0].objective(), "Score 50000");
    EXPECT_EQ(MISSIONS[4].objective(), "Reach level 5");
}

// Joins the completed ids in table order, each followed by a space, which is why the expected
// strings end in one.
std::string completedMissions(const Driver& play) {
    std::string ids;
    for (const Mission& mission : MISSIONS)
        if (missionCompletedByProfile(mission, play.profile().progress)) ids += std::string(mission.id) + " ";
    return ids;
}

TEST(Missions, AScoreCompletesEachGradeThatItReachesOnce) {
    auto play = Driver::playing();
    const auto scoring = [&](double score) {
        // Earlier sounds are dropped first, so that raised() tells only of what this score set
        // off.
        play.forgetSounds();
        play.game().setScore(score);
        play.keyFrames();
        play.frames();
        return completedMissions(play);
    };
    // The rounded score decides: 49,999.4 rounds to 49,999 and falls short, 49,999.5 rounds to
    // 50,000 and is enough.
    EXPECT_EQ(scoring(49'999.4), "");
    EXPECT_EQ(scoring(49'999.5), "M-0001 ");
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_MISSION_COMPLETE));
    EXPECT_EQ(scoring(60'000), "M-0001 ");
    EXPECT_FALSE(play.raised(C::AUDIO_EVENT_MISSION_COMPLETE));
    // One jump in score may complete several grades at once, and the one completed earlier stays.
    EXPECT_EQ(scoring(225'000), "M-0001 M-0002 M-0003 ");
}

TEST(Missions, ALevelCountsOnlyWithTheExactModsAndAtFastSpeedThroughout) {
    struct Case {
        std::string mods;
        int level;
        double fastLevels;
        std::string_view completed;
    };
    const Case cases[] = {{"", 4, 3, ""},
                          {"", 5, 4, "M-0007 "},
                          {"", 5, 3.9, ""},
                          {"1UP", 5, 4, ""},
                          {"50P-BBB-HRD-LIM-PL3", 5, 4, "M-0010 "}};
    for (const Case& one : cases) {
        SavedGame saved = Board{.atoms = {{{5, 5}}}, .mods = one.mods, .level = one.level}.saved();
        // The total must match the levels already finished: on level 5 there are four behind the
        // player, so 4 is enough and 3.9 is not.
        saved.totalSpeed = one.fastLevels;
        auto play = Driver::resuming(saved);
        play.keyFrames();
        EXPECT_EQ(completedMissions(play), one.completed) << one.mods << " on level " << one.level;
    }
}

}
