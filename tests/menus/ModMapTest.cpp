/*
 * Checks the mod map, the window in which the player picks a mod from a list of presets and mods
 * played before. The tests open it through the main menu's button or directly with a callback,
 * pick a row by its text or position, and leave by OK, close or Escape. What counts is the mod
 * string in the profile or the answer given to the callback, and which windows show afterwards.
 */
#include <gtest/gtest.h>

#include "app/storage/Storage.h"
#include "rules/Mods.h"
#include "support/Driver.h"

using C::MOD_PRESETS;

namespace {

// Builds the text of a row exactly as the list shows it, for clicking on it and for comparing
// whole lists.
std::string rowOf(const ModPreset& preset) {
    return std::string(preset.title) + ": " + std::string(preset.modStr);
}

void notePlayed(Driver& play, std::initializer_list<std::string_view> modStrings) {
    for (const std::string_view modStr : modStrings) {
        play.app().storage().playHistory().justStartedPlaying(std::string(modStr));
        // The pause gives every entry a time of its own, without which the order by last play
        // would be undecided.
        play.wait(10);
    }
}

}

TEST(ModMap, OkAppliesThePickAndCloseDoesNot) {
    auto play = Driver::playing();
    play.key(platform::Key::Escape);
    const ModPreset& preset = MOD_PRESETS[1];
    // Closing comes first because it must leave the mod string empty; after OK the preset would
    // already be in the profile.
    for (const std::string wayOut : {"buttonclose", "buttonok"}) {
        play.click("modcoverbtn");
        EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_MAIN));
        EXPECT_TRUE(play.shows("Pure Zorvane"));
        EXPECT_FALSE(play.find("okselection"));

        play.clickText(rowOf(preset));
        EXPECT_TRUE(play.find("okselection"));
        EXPECT_TRUE(play.texts("moddetails").starts_with(preset.title));
        // The first three characters of the mod string name its first mod, whose description must
        // be among the details.
        EXPECT_TRUE(play.shows(C::findMod(preset.modStr.substr(0, 3))->description));

        play.click(wayOut);
        EXPECT_EQ(play.profile().mods.getModString(), wayOut == "buttonok" ? preset.modStr : "");
        EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
        EXPECT_TRUE(play.game().gamePaused());
    }
    EXPECT_TRUE(play.shows(preset.title));
}

TEST(ModMap, WhatWasPlayedComesFirstInTheChosenOrder) {
    auto play = Driver::atMainMenu();
    play.click("modcoverbtn");
    play.click("buttonplayed");
    EXPECT_EQ(play.texts("modlist"), "(no mod)");

    // Preset 5 is played twice and first, preset 9 once and last. By last play the order is
    // therefore 9, 1UP, 5, and by number of plays 5 comes first.
    notePlayed(play, {MOD_PRESETS[5].modStr, MOD_PRESETS[5].modStr, "1UP", MOD_PRESETS[9].modStr});
    const std::string often = rowOf(MOD_PRESETS[5]), last = rowOf(MOD_PRESETS[9]);
    play.click("buttonpresets");
    // Among the presets, those that were played move to the top, ahead of the row without a mod.
    // 1UP is no preset and does not appear here.
    EXPECT_TRUE(play.texts("modlist").starts_with(last + "\n" + often + "\n(no mod)\n" + rowOf(MOD_PRESETS[0])));
    play.click("buttonplayed");
    EXPECT_EQ(play.texts("modlist"), last + "\n1UP\n" + often);
    play.click("buttonmostplayed");
    EXPECT_EQ(play.texts("modlist"), often + "\n1UP\n" + last);
    EXPECT_FALSE(play.profile().get(setting::modMapSortByLastPlayed));
}

TEST(ModMap, APickSurvivesAListThatLacksIt) {
    auto play = Driver::atMainMenu();
    play.click("modcoverbtn");
    play.clickText(rowOf(MOD_PRESETS[0]));
    play.click("buttonplayed");
    // The list of played mods lacks the pick, so no details show, yet OK still applies it.
    EXPECT_EQ(play.texts("moddetails"), "");
    play.click("buttonok");
    EXPECT_EQ(play.profile().mods.getModString(), MOD_PRESETS[0].modStr);
}

TEST(ModMap, TheLastPresetIsReachedByScrollingAndIsInViewWhenReopened) {
    for (const bool lowRes : {false, true}) {
        auto play = Driver::atMainMenu();
        play.profile().set(setting::lowResScrolling, lowRes);
        play.click("modcoverbtn");
        // The drag goes 525 units up, far enough to bring the list to its end.
        play.drag({500, 225}, {500, -300});
        play.wait(200);
        play.click({500, 225});
        play.click("buttonok");
        EXPECT_EQ(play.profile().mods.getModString(), MOD_PRESETS.back().modStr);

        play.click("modcoverbtn");
        // This is 25 units higher than the click above and hits the row before the last, which
        // works only if the list reopens scrolled to its end.
        play.click({500, 200});
        play.click("buttonok");
        EXPECT_EQ(play.profile().mods.getModString(), MOD_PRESETS[MOD_PRESETS.size() - 2].modStr);
    }
}

TEST(ModMap, ReportsNoChangeOnceAndLeavesAHiddenMainWindowHidden) {
    auto play = Driver::atMainMenu();
    play.click("buttonclose");
    std::vector<std::optional<std::string>> answers;
    play.app().viewModMap("1UP", [&](std::optional<std::string> pick) { answers.push_back(std::move(pick)); });
    play.click("buttonok");
    // A vector of one empty optional: the callback ran exactly once and without a pick, as 1UP was
    // the mod it began with.
    EXPECT_EQ(answers, std::vector<std::optional<std::string>>(1));
    EXPECT_TRUE(play.app().noMenuIsVisible());
}

TEST(ModMap, EscapeDoesNotSetTheGameRunningBeneathIt) {
    auto play = Driver::playing();
    play.key(platform::Key::Escape);
    play.click("modcoverbtn");
    play.key(platform::Key::Escape);
    // The second Escape comes when the map is already closed, and must not resume the game either.
    play.key(platform::Key::Escape);
    EXPECT_TRUE(play.game().gamePaused());
    play.click("buttonclose");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
}
