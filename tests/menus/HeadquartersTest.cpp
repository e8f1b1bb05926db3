/*
 * Plays through the screen of rooms and missions by clicking its controls as a player would, and
 * checks what it shows, which room it selects and what it marks as completed. Most tests start
 * from atHeadquarters(), then change the profile's progress directly where playing a room would
 * take too long. Such changes are looked for after a further click has brought up the list again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "stages/RoomsAndMissions.h"
#include "support/Driver.h"

using RoomsAndMissions::MISSIONS;
using RoomsAndMissions::ROOMS;

namespace {

Driver atHeadquarters() {
    auto play = Driver::atMainMenu();
    play.click("buttonroomsmissions");
    return play;
}

/// How far below the top of the view a room's row begins.
double depthOf(Driver& play, const Room& room) {
    // A row's position is relative to the list, so the list's own position is added; scrolling
    // shows in the sum.
    return play.find(room.code)->y + play.find("roomlist")->y;
}

}

TEST(Headquarters, ATappedRoomOpensAndIsPlayed) {
    auto play = atHeadquarters();
    EXPECT_FALSE(play.find("buttonplay"));
    play.clickText("ROOM 1");
    EXPECT_TRUE(play.shows(ROOMS[0].description));

    // Tapped twice, because a second tap must leave the row open and not toggle it shut.
    play.clickText("ROOM 3");
    play.clickText("ROOM 3");
    EXPECT_FALSE(play.shows(ROOMS[0].description));
    EXPECT_TRUE(play.shows(ROOMS[2].description));
    EXPECT_TRUE(play.shows("[" + std::string(ROOMS[2].code) + ": Room 3]"));

    play.click("buttonplay");
    EXPECT_EQ(play.game().room(), ROOMS[2].code);
}

TEST(Headquarters, AnOpenedRowIsBroughtIntoView) {
    auto play = atHeadquarters();
    // ROOMS counts from 0, so ROOMS[8] is the row after the tapped one. It is measured first below
    // the opened row, and then as the opened row itself.
    play.clickText("ROOM 8");
    EXPECT_EQ(depthOf(play, ROOMS[8]), 305);
    play.click("buttonnext");
    EXPECT_EQ(depthOf(play, ROOMS[8]), 20);
}

TEST(Headquarters, BackKeepsTheRoomAndExitLeavesIt) {
    auto play = atHeadquarters();
    play.clickText("ROOM 1");
    play.click("buttonprev");
    play.click("buttonback");
    // Stepping back from the first room wraps round to the last.
    EXPECT_EQ(play.profile().progress.getCurrentRoom(), ROOMS.back().code);

    play.profile().set(setting::lowResScrolling, true);
    play.click("buttonroomsmissions");
    play.click("buttonexit");
    EXPECT_EQ(play.profile().progress.getCurrentRoom(), "");
    EXPECT_TRUE(play.find("buttonnewgame"));
}

TEST(Headquarters, PlayAsksBeforeEndingAFreeGame) {
    auto play = Driver::playing();
    play.key(platform::Key::Escape);
    play.click("buttonroomsmissions");
    play.clickText("ROOM 1");
    play.click("buttonplay");
    EXPECT_TRUE(play.find("buttoncancelnewgame"));
    EXPECT_FALSE(play.game().isInRoom());
}

TEST(Headquarters, MarksAreThoseOfTheEnteredProfile) {
    auto play = atHeadquarters();
    const std::string mark = std::string(ROOMS[1].code) + "/completedtxt";
    play.profile().progress.setRoomAsCompleted(ROOMS[1].code);
    play.click("roomscover");
    EXPECT_TRUE(play.find(mark));

    play.click("buttonback");
    play.click("buttonchangeprofile");
    play.click("button2");
    play.click("buttonroomsmissions");
    EXPECT_FALSE(play.find(mark));
}

TEST(Headquarters, AZorvMissionStaysSecretUntilTheGoldOneIsCompleted) {
    // The test needs a mission on either side of the one found: zorv[-1] is the gold one that
    // reveals it, zorv[1] the next in the list.
    const auto zorv = std::find_if(MISSIONS.begin(), MISSIONS.end(),
                                   [](const Mission& mission) { return mission.grade == Mission::Grade::Zorv; });
    auto play = atHeadquarters();
    play.clickText("ROOM 1");
    // Even a completed mission must stay hidden while the gold one is open.
    play.profile().progress.setMissionAsCompleted(zorv->id);
    play.click("missionscover");
    EXPECT_FALSE(play.find("buttonplay"));
    EXPECT_FALSE(play.find(zorv->id));
    const double nextBefore = play.find(zorv[1].id)->y;

    play.profile().progress.setMissionAsCompleted(zorv[-1].id);
    play.click("buttonback");
    play.click("buttonroomsmissions");
    EXPECT_TRUE(play.find(std::string(zorv->id) + "/completedtxt"));
    // The revealed mission takes up room, which pushes the next one down.
    EXPECT_GT(play.find(zorv[1].id)->y, nextBefore);
}
