/*
 * Starts the program on a memory file that has the same hostile value under each listed key, then
 * goes through the menus, a resumed level, its end and the high scores. Each value gets a Driver
 * of its own, so one round cannot affect the next. A round passes if the game still ends on the
 * high score screen.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/storage/MemoryFormat.h"
#include "platform/Files.h"
#include "support/Driver.h"

namespace {

/// Every key that is read as more than a Boolean.
constexpr char keys[] = R"(
    lastProfileUsed mmpdPlayedModStr mmpdPlayedLast mmpdPlayedTimes highScoreHOF0 highScoreDaily0 P1record1 P1name
    P0secondFingerPurpose P0physicalBtnPurpose P0blackWallColorRed P0fadeEffectQuality P0dhs P0dvs P0targetfps
    P0mouseCursorScale P0gameRenderScale P0bgType P0mouseCursorStyle P0destructionStyle P0sfxVolume P0musicVolume
    P0dirTogglerX P0dirTogglerY P0gameState P0record1 P0oldRecord P0totalGamesPlayed P0currentSessionId
    P0currentSessionIdTimeStamp P0mypersonalbest P0mytoplvl P0name P0currentRoom P0WWGGNN P0lastUsedWallGraphicsNumber)";

std::string memoryFullOf(const Value& value) {
    std::string bytes;
    std::istringstream list(keys);
    for (std::string key; list >> key;) bytes += *MemoryFormat::encode(key, value);
    // These switches are true in each round, as they are read as Booleans and so are not among the
    // keys above.
    for (const char* on : {"autoEnterLastProfile", "P0wallGfx", "P0useDirTgl", "P0ghostBlackWallFill",
                           "P0showlvlrecordsofotherprofiles"}) {
        bytes += *MemoryFormat::encode(on, true);
    }
    return bytes;
}

TEST(HostileData, NoStoredValueKeepsALevelFromBeingPlayedAndBooked) {
    // Numbers far outside the range of an int in both directions, one that equals nothing, text
    // with a markup character, a byte that is not valid UTF-8 and a line break, and nested arrays.
    const Value values[] = {0, -1e300, 1e300, NAN, "<\xFF\n", Value::Array{1e300, -1e300, NAN, Value::Array{}}};
    for (const Value& value : values) {
        SCOPED_TRACE(&value - values);
        Driver play({.prepare = [&](TestDevice& device) {
            platform::Files().write(device.places.application / "ZVC.mem", memoryFullOf(value));
        }});
        play.enterProfile();
        play.app().viewModMap("", [](auto) {});
        play.click("buttonplayed");
        play.click("buttonclose");

        const Board board{.atoms = {{{0, 3}}}, .walls = {{{1, 0}, {1, 18}}}};
        // A valid board replaces the hostile saved game, so that there is a level to resume; the
        // other hostile values stay.
        play.profile().progress.setGameState(board.saved().toValue());
        play.app().resumeSavedGame();
        play.key('p');
        play.buildWall({3, 10}, Vertical);
        play.waitUntil([&] { return play.showsScreen(C::MENU_SCREEN_END_OF_LEVEL); });
        play.click("myowncoverFrame" + std::string(play.find("other1cover") ? "1" : "2"));
        play.picture(448, 240);

        play.game().over(Game::EndScreen::Show);
        play.click("buttonok");
        if (play.find("buttonok")) play.click("buttonok");
        EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_HIGHSCORES));
        EXPECT_TRUE(play.game().hasEnded());
    }
}

}
