/*
 * Walks through the settings and checks what the pages do beyond storing a value: turning pages,
 * hiding options that have no effect, explaining a blank page, applying a change, and rebuilding a
 * game in progress. The tests click controls by name and read texts back through Driver, and some
 * also look at the level, the device or the profile to see that a change has arrived there. A page
 * is reached from the root page or by the paging button, so the order of clicks matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/LevelLayers.h"
#include "menus/settings/Option.h"
#include "menus/widgets/CheckBox.h"
#include "settings/OpenSettings.h"

TEST(SettingsPages, TheLastPageLeadsToTheFirstAndBackLeadsOut) {
    auto play = atPage(graphics4);
    // The paging button is named after the page it leads to: on the last page it is buttongfx
    // again, on the first it is buttongfx2.
    EXPECT_EQ(reading(play, "buttongfx"), "4/4");
    play.click("buttongfx");
    EXPECT_EQ(reading(play, "buttongfx2"), "1/4");
    // One step leads to the root page, not to page 4, which was open before.
    play.click("buttonback");
    EXPECT_EQ(reading(play, "buttongfx"), "GRAPHICS");
    play.click("buttonback");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_FALSE(play.profile().get(setting::glowingConfigButton));
}

TEST(SettingsPages, AnOptionThatCannotMatterIsHiddenWithItsLabel) {
    // One game runs through all the cases, so what is clicked in one still holds in those that
    // follow, and their order matters.
    const struct {
        Page page;
        // These may also turn pages: from controls3, buttoncontrols leads to page 1 and
        // buttoncontrols2 to page 2, where echo would be. The records of other profiles are
        // clicked before buttonshowlvlrecords, because that one hides them.
        std::vector<const char*> clicks;
        std::vector<std::string> hidden;
    } cases[] = {
        {general1, {}, {"debugfpsplus"}},
        {general2, {}, {"minimalizeendoflevelscreen", "hideothersprogressscore"}},
        {general2,
         {"buttonshowlvlrecordsofotherprofiles", "buttonshowlvlrecords"},
         {"showlvlrecordsofotherprofiles", "minimalizeendoflevelscreen", "hideothersprogressscore",
          "hidemyprogressscore"}},
        {controls2, {}, {"normal", "pressthru", "dirtogmultitouch", "locktofinger"}},
        {controls3, {"buttonsecondfingerpurpose"}, {"dontdeployduringrepos"}},
        {controls3, {"buttonalwaysshowdeployflag", "buttoncontrols", "buttoncontrols2"}, {"echo"}},
        {graphics1, {}, {"rndsafe", "alwaysdarkborder"}},
        {graphics1, {"buttonrnd"}, {"wallcolortitle", "alwaysdarkborder"}},
        // The random colour goes off again, so that the pictures alone hide the colour.
        {graphics1, {"buttonrnd", "buttondrawimage"}, {"rnd", "rndsafe", "wallcolortitle"}},
        {graphics2, {"buttonfadeatoms", "buttonfadeautowalls"}, {"fadeeffectquality"}},
    };
    auto play = Driver::atMainMenu();
    openSettings(play);
    for (const auto& [page, clicks, hidden] : cases) {
        open(play, page);
        for (const char* control : clicks) play.click(control);
        for (const std::string& name : hidden)
            EXPECT_FALSE(play.find("button" + name) || play.find(name + "txt")) << name;
        play.click("buttonback");
    }
}

TEST(SettingsPages, NoToggleMovesFromUnderThePointer) {
    auto play = Driver::atMainMenu({.touch = true});
    play.app().hideExplanationScreenIfShowing();
    openSettings(play);
    // Tables count from 0 and pages from 1, so page 2 goes with [1]. With a wrong pair the buttons
    // would not be found and the loop would pass over them.
    const std::pair<Page, OptionTable> pages[] = {
        {general2, generalOptions()[1]},
        {controls1, controlOptions()[0]},
        {controls2, controlOptions()[1]},
        {graphics1, graphicsOptions()[0]},
    };
    for (const auto& [page, table] : pages) {
        open(play, page);
        for (int clicks = 0; clicks < 40; ++clicks) {
            const auto row = static_cast<std::size_t>(platform::decorRandom() * table.options.size());
            const std::string button = "button" + std::string(table.options[row].name);
            // A hidden option uses up its turn, so fewer than 40 clicks may be made.
            if (!play.find(button)) continue;
            // Taken before the click, which may show or hide other rows and so shift this one.
            const platform::Point before = play.centreOf(button);
            play.click(button);
            ASSERT_NEAR(play.centreOf(button).y, before.y, 1) << button;
        }
        play.click("buttonback");
    }
}

TEST(SettingsPages, TheDraggingPageSaysWhyItIsBlank) {
    auto play = atPage(controls1);
    const auto isBlank = [&] {
        return std::ranges::none_of(controlOptions()[0].options, [&](const Option& option) {
            return play.find("button" + std::string(option.name)) || play.find(std::string(option.name) + "txt");
        });
    };
    EXPECT_TRUE(play.shows("because deployment happens"));
    EXPECT_TRUE(isBlank());
    // Page 2 holds the switch. The way back to page 1 goes on through page 3, because the paging
    // button only leads forward.
    for (const char* control : {"buttoncontrols2", "buttondeployondown", "buttoncontrols3", "buttoncontrols"})
        play.click(control);
    EXPECT_EQ(reading(play, "explanation"), "");
    // The same round with another switch blanks the page again, but for a different reason and so
    // with a different text.
    for (const char* control : {"buttoncontrols2", "buttonlocktofinger", "buttoncontrols3", "buttoncontrols"})
        play.click(control);
    EXPECT_TRUE(play.shows("because the deployment flag"));
    EXPECT_FALSE(play.find("buttondisablenudge"));
    EXPECT_TRUE(isBlank());
}

TEST(SettingsPages, AChangeIsAppliedAtOnce) {
    auto play = atPage(general3);
    play.click("buttonfullscreen");
    // Checked with the page still open: the change does not wait for Back.
    EXPECT_TRUE(play.device().fullScreen);
    play.click("buttonback");
    open(play, graphics3);
    play.click("targetframerateminus");
    EXPECT_EQ(platform::frameRate(), 119);
}

TEST(SettingsGraphics, NewPicturesHoldEscapeBackUntilBackRebuildsTheSameGame) {
    auto play = Driver::playing();
    play.keyFrames(5);
    openSettings(play);
    const auto atoms = play.atoms();
    open(play, graphics1);
    play.click("buttonwallborder");
    // Escape is refused while the new pictures are pending, and the level goes on without borders
    // until Back rebuilds it.
    play.key(platform::Key::Escape);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_CONFIG));
    EXPECT_FALSE(play.level().layers().drawsBorders());

    play.click("buttonback");
    EXPECT_TRUE(play.level().layers().drawsBorders());
    EXPECT_EQ(play.atoms(), atoms);
    play.key(platform::Key::Escape);
    EXPECT_FALSE(play.game().gamePaused());
}

TEST(SettingsGraphics, ChangingTheFloorBetweenLevelsDoesNotScoreTheBoardAgain) {
    // Three wall cells shut the only atom in its corner, so the level ends without a move.
    auto play = Driver::resuming(Board{.atoms = {{{0, 0}}}, .walls = {{{1, 0}, {1, 1}}, {{0, 1}, {0, 1}}}});
    play.waitUntil([&] { return play.game().isNextLevelReady(); });
    const double score = play.game().score();
    const int blackCells = play.game().numberOfBlackCells();
    play.app().showScreen(C::MENU_SCREEN_MAIN);
    openSettings(play);
    open(play, graphics4);
    // Back belongs in the list because leaving the page is what can rebuild the level, and the
    // score must survive that too.
    for (const char* control : {"buttonbgtiles", "buttonbgtiles", "buttonback"}) {
        play.click(control);
        EXPECT_EQ(play.game().score(), score);
        EXPECT_EQ(play.game().numberOfBlackCells(), blackCells);
    }
}

TEST(SettingsGraphics, HoldingAColourButtonAddsHundredthsInPlaceOfATenth) {
    auto play = atPage(graphics1,
                       {.configure = [](Profile& profile) { profile.set(setting::blackWallColorGreenAmount, 0.5); }});
    play.moveTo(play.centreOf("buttong"));
    play.press();
    // A click would take 50 to 60. Holding adds hundredths instead, and in this time they make 52.
    play.wait(1200);
    // The pointer leaves the button first, so that the release does not land on it.
    play.moveTo({0, 0});
    play.release();
    play.wait(1000);
    EXPECT_EQ(reading(play, "buttong"), "52");
    // 0.52 * 255 = 132.6, which rounds to 133, or 85 in hexadecimal.
    EXPECT_EQ(reading(play, "wallcolortxt"), "#008500");

    // The amount has to be in storage by now, since it is read back after the new start.
    play.kill();
    play.start();
    play.enterProfile();
    EXPECT_DOUBLE_EQ(play.profile().get(setting::blackWallColorGreenAmount), 0.52);
}

TEST(SettingsGraphics, TheRecommendedLookIsOfferedUntilItIsTaken) {
    auto play = Driver::atMainMenu();
    openSettings(play);
    play.click("buttonuserec");
    play.wait(200);
    // The inner parentheses keep the macro from taking the commas between the template arguments
    // for its own.
    EXPECT_TRUE(
        (whileOn<setting::drawWallGraphics, setting::showWallBorder, setting::doEffectOnPendingWalls>(play.profile())));
    EXPECT_EQ(play.profile().get(setting::destructionStyle), C::DESTRUCTION_STYLE_SMOKE);
    EXPECT_EQ(play.profile().get(setting::bgType), 5);
    play.click("buttonback");
    openSettings(play);
    EXPECT_FALSE(play.find("buttonuserec"));
}

TEST(SettingsMods, TheListWrapsAndTakesInRoomsAndCoursesOnRequest) {
    auto play = atPage(modsPage);
    play.click("buttonprev");
    EXPECT_EQ(reading(play, "currentpage"), "21/21");
    EXPECT_EQ(reading(play, "txt2"), "LVA: Life Value");
    // The last page is only partly filled, and a row left over loses its text, button and cover
    // together.
    EXPECT_FALSE(play.find("txt3") || play.find("button3") || play.find("cover3"));
    play.click("buttonnext");
    EXPECT_EQ(reading(play, "txt3"), "SSS: Super Stress");

    // Set directly in the profile, so the page is left and opened again to have its list made with
    // the rooms and courses.
    play.profile().set(setting::showRoomModsInListOfMods, true);
    play.click("buttonback");
    open(play, modsPage);
    play.click("buttonprev");
    EXPECT_EQ(reading(play, "currentpage"), "35/35");
    EXPECT_EQ(reading(play, "txt2"), "023: Course 23");
}

TEST(SettingsMods, AModWarnsOfWhatItSwitchesOffAndThenDoesSo) {
    auto play = atPage(modsPage);
    play.moveTo(play.centreOf("cover2"));
    EXPECT_TRUE(reading(play, "explanation").starts_with("[STR: Stress] | Less time."));
    play.click("button3");
    play.moveTo(play.centreOf("cover2"));
    EXPECT_TRUE(reading(play, "explanation").starts_with("[STR: Stress] Disables: SSS\u00A0(Super\u00A0Stress) | "));

    play.click("button2");
    EXPECT_EQ(reading(play, "button3"), "OFF");
    EXPECT_EQ(reading(play, "currentmodstring"), "STR");
}

TEST(SettingsMods, APickFromTheMapReplacesTheSwitches) {
    auto play = atPage(modsPage);
    play.click("button1");
    play.click("buttonmap");
    play.clickText("The casual: INT-SEN-TRB");
    play.click("buttonok");
    EXPECT_EQ(reading(play, "currentmodstring"), "INT-SEN-TRB");
    // The readings are joined: INT came on with the pick, and button1, switched on by hand, went
    // off.
    EXPECT_EQ(reading(play, "button0") + reading(play, "button1"), "ONOFF");
}

TEST(SettingsAudio, TheMuteKeyAndTheShortcutsKeepThePageTrue) {
    auto play = atPage(audioPage);
    // The cast throws if the control is no CheckBox. The reference is kept over the key press, so
    // the key has to change the tick of this same widget.
    const auto& mute = dynamic_cast<CheckBox&>(*play.find("checkboxmute"));
    EXPECT_TRUE(mute.isTicked());
    play.key('m');
    EXPECT_FALSE(mute.isTicked());

    // The first click on the shortcut silences the effects, the second brings them back, and the
    // plus counts on from there.
    for (const char* control : {"coversfxvolshortcut", "coversfxvolshortcut", "sfxvolplus"}) play.click(control);
    EXPECT_EQ(reading(play, "sfxvol"), "45%");
}
