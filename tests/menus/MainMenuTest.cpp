/*
 * Checks the main menu against the state behind it: free games that can be continued, the room in
 * progress, the chosen mods and the hints for a new player. The tests reach the menu through a
 * Driver, often by pressing Escape in a game, and then compare labels, positions and stored
 * progress. Where a test changes the profile directly, the main screen has to be shown again
 * before its texts are read.
 */
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "menus/widgets/Button.h"
#include "platform/Node.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"
#include "support/Driver.h"

using platform::Key;
using RoomsAndMissions::ROOMS;

namespace {

// The control must exist, as the result of find() is used unchecked; tests for a missing control
// call find() themselves. A control of another type makes the cast throw.
Button& button(Driver& play, std::string_view name) {
    return dynamic_cast<Button&>(*play.find(name));
}

Label& label(Driver& play, std::string_view name) {
    return dynamic_cast<Label&>(*play.find(name));
}

// Joins the names of all that glow, so comparing with a single name also proves that the other two
// don't. All three buttons must be on the screen.
std::string glowing(Driver& play) {
    std::string names;
    for (const char* name : {"buttonconfig", "modcoverbtn", "buttonroomsmissions"})
        if (button(play, name).isGlowing()) names += name;
    return names;
}

}

TEST(MainMenu, AnUnfinishedFreeGameIsKeptAndAskedAbout) {
    auto play = Driver::atMainMenu();
    play.clickText("NEW GAME");
    play.game().saveState(Game::Saving::ToReload);
    play.key(Key::Escape);
    EXPECT_FALSE(play.profile().progress.getGameState().isNone());

    play.clickText("NEW GAME...");
    EXPECT_TRUE(play.find("buttoncancelnewgame"));
    EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_TRUE(play.game().gamePaused());
}

TEST(MainMenu, ASavedGameIsDroppedWhenNoFreeGameIsLeftToContinue) {
    auto play = Driver::playing();
    play.game().saveState(Game::Saving::ToReload);
    // There is now a saved state but no game to go on with, and Escape must clear the first
    // because of the second.
    play.game().markEnded();
    play.key(Key::Escape);
    EXPECT_EQ(button(play, "buttonnewgame").label(), "NEW GAME");
    EXPECT_TRUE(play.profile().progress.getGameState().isNone());
}

TEST(MainMenu, TheSpeedButtonReachesTheRunningGame) {
    auto play = Driver::playing();
    play.key(Key::Escape);
    // The button is labelled with the present speed, so clicking "Fast" makes the game slow.
    play.clickText("Fast");
    EXPECT_FALSE(play.game().isCurrentSpeedFast());
    EXPECT_EQ(button(play, "buttonspeed").label(), "Slow");
}

TEST(MainMenu, TheSummaryTellsTheRunningGamesModsFromTheNextOnes) {
    // The space is a no-break one, and the comparisons below need the same character.
    const std::string level = "LVL\u00a01";
    const ModPreset& preset = C::MOD_PRESETS.front();
    const struct {
        std::string running, chosen, first, second;
    } cases[] = {
        {"", "", level, ""},
        {"1UP-T90", "1UP-T90", "1UP-T90", level},
        {"1UP", "", "1UP\u00a0 " + level, "(no mod)"},
        {"", std::string(preset.modStr), "(no mod)\u00a0 " + level, std::string(preset.title)},
    };
    auto play = Driver::atMainMenu();
    for (const auto& expected : cases) {
        // Mods applied before the new game are those it runs with; those applied after it are for
        // the next. When both are the same, the level moves to the second line; when they differ,
        // it joins the running mods on the first.
        play.profile().mods.applyMods(expected.running);
        play.app().startNewGame();
        play.profile().mods.applyMods(expected.chosen);
        play.key(Key::Escape);
        EXPECT_EQ(label(play, "modstxt").text(), expected.first);
        EXPECT_EQ(label(play, "modstxt2").text(), expected.second);
    }
}

TEST(MainMenu, ALongModStringIsCutWhereItWouldBecomeUnreadable) {
    auto play = Driver::atMainMenu();
    play.profile().mods.applyMods("1UP-2UP-3UP-4UP-ADR-BON-DSH-FRZ-GEN-MED-MIS");
    play.app().showScreen(C::MENU_SCREEN_MAIN);
    // Of the eleven mods seven are written out, and the other four are counted.
    EXPECT_EQ(label(play, "modstxt").text(), "1UP-2UP-3UP-4UP-ADR-BON-DSH +4 more");
}

TEST(MainMenu, RoomsAreSteppedThroughRetriedAndLeft) {
    auto play = Driver::inRoom(ROOMS[0].code);
    play.key(Key::Escape);
    EXPECT_FALSE(play.find("buttonnewgame"));
    play.clickText("RETRY");
    EXPECT_TRUE(play.app().noMenuIsVisible());

    play.key(Key::Escape);
    // With Room 2 completed and finished rooms skipped, next leads from Room 1 to Room 3, and prev
    // leads back past Room 2 again.
    play.profile().progress.setRoomAsCompleted(ROOMS[1].code);
    play.profile().set(setting::stepThroughUnfinishedRoomsOnly, true);
    play.click("buttonnextroom");
    EXPECT_TRUE(play.shows("Room 3 - Objective"));
    EXPECT_EQ(button(play, "buttonspeed").label(), "PLAY");
    play.click("buttonprevroom");
    EXPECT_EQ(play.profile().progress.getCurrentRoom(), ROOMS[0].code);

    // Measured while a room is still selected, because the click below leaves it and the window
    // shrinks.
    const double roomHeight = play.app().window(C::MENU_TYPE_MAIN).size().height;
    play.click("modcoverbtn");
    EXPECT_EQ(play.profile().progress.getCurrentRoom(), "");
    EXPECT_EQ(play.app().window(C::MENU_TYPE_MAIN).size().height, roomHeight - 62);
    EXPECT_TRUE(play.find("fasttxt"));
    EXPECT_FALSE(play.find("buttonspeed"));
}

TEST(MainMenu, EveryRoomsTextsFitTheirFrame) {
    auto play = Driver::atMainMenu();
    for (const Room& room : ROOMS) {
        play.profile().progress.setCurrentRoom(room.code);
        play.app().showScreen(C::MENU_SCREEN_MAIN);
        // The lowest text is the room's mods if it has any and its description otherwise; that one
        // must end above the button.
        const Label& last = label(play, room.mods.empty() ? "roomdesc" : "roommod");
        EXPECT_GE(label(play, "roomobj").y, 30) << room.code;
        EXPECT_LE(last.y + last.textHeight(), button(play, "modcoverbtn").area().bottom()) << room.code;
    }
}

TEST(MainMenu, ANewPlayerIsPointedAtThreeScreensInTurn) {
    auto play = Driver::atMainMenu();
    // The order matters: each hint is expected to glow only after the screens before it have been
    // visited.
    for (const auto& [control, wayBack] : {std::pair{"buttonconfig", "buttonback"},
                                           {"modcoverbtn", "buttonclose"},
                                           {"buttonroomsmissions", "buttonback"}}) {
        EXPECT_EQ(glowing(play), control);
        play.click(control);
        play.click(wayBack);
    }
    EXPECT_EQ(glowing(play), "");
}

TEST(MainMenu, AHintPulsesOnlyWhileItShows) {
    auto play = Driver::atMainMenu();
    ASSERT_EQ(glowing(play), "buttonconfig");
    const Button& hint = button(play, "buttonconfig");
    // Counts how often the display changes in 30 frames. With nothing else moving, a pulse that is
    // drawn gives more than 0 and a hidden one exactly 0.
    const auto changes = [&play] {
        const std::uint64_t before = platform::displayChanges();
        play.frames(30);
        return platform::displayChanges() - before;
    };
    EXPECT_GT(changes(), 0u);

    // Paused under its own window, the game leaves the menu behind it, glowing.
    play.clickText("NEW GAME");
    play.key('p');
    play.frames(120);
    // Both are needed for the count below to mean anything: the hint still glows, so the stillness
    // comes from its being hidden.
    ASSERT_TRUE(hint.isGlowing());
    ASSERT_FALSE(hint.isShowing());
    EXPECT_EQ(changes(), 0u);

    // Over the paused game, the high scores' window hides it whole; it takes up its pulse when that closes.
    play.key('p');
    play.key(Key::Escape);
    ASSERT_TRUE(hint.isShowing());
    EXPECT_GT(changes(), 0u);
    play.click("buttonhighscores");
    // Lets one frame pass, so that the opening of the window isn't counted as a change.
    play.frames();
    EXPECT_EQ(changes(), 0u);
    play.click("buttonclose");
    EXPECT_GT(changes(), 0u);
}
