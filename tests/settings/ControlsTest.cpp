/*
 * Checks that the settings pages store what is clicked, show it, and keep it through a restart. A
 * table of visits drives one parameterised test, which clicks through a page's controls and
 * compares the stored value and the text on the page after each click and once more after the
 * restart. The remaining tests follow buttons that cycle through a list of values, both in their
 * ordinary round and from stored values that are not on the list.
 */
#include <gtest/gtest.h>

#include "settings/OpenSettings.h"

namespace {

// A row of the table. Its strings are literals, so the bare pointers stay valid for the whole run.
struct Operation {
    /// Clicked once.
    const char* control;
    /// The profile's key, and what the click leaves there.
    const char* key;
    // Switches are written as true or false and become 1 or 0 here, so one field serves them as
    // well as amounts such as 0.1 or 119.
    double stored;
    /// What is then to be read, on the control itself or in another field.
    const char* reads;
    // Left out where the control shows its own state. A button such as dhsplus changes a number
    // that is shown elsewhere, so its row names the field dhs.
    const char* field = control;
};

// One page and the clicks made on it, in a game of its own. A page has several visits where one
// click would overwrite or hide the result of another: Volumes leaves sfxVolume at 85 and Silence
// leaves it at 0, and a single visit could not find both after the restart.
struct Visit {
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores, and no duplicates.
    const char* name;
    Page page;
    // Carried out in this order, and a row may rely on those before it: button3 of the mods reads
    // INT-SSS only because button0 has already switched INT on. No row may undo an earlier one,
    // since they are all checked again at the end.
    std::vector<Operation> operations;
    /// Settings switched beforehand, so that these controls are on show.
    std::vector<std::pair<const Setting<bool>*, bool>> given = {};
};

// clang-format off
const Visit visits[] = {
    {"Menus", general1, {
        {"buttondebugfps", "debugFPS", true, "ON"},
        {"buttondebugfpsplus", "debugFPSPlus", true, "ON"},
        {"buttonremind", "goReminder", false, "OFF"},
        {"buttontogglehs", "autoChangeHS", true, "ON"},
        {"buttonswitchrooms", "stepNotComplRooms", true, "ON"}}},
    {"Records", general2, {
        {"buttonshowlvlrecordsofotherprofiles", "showlvlrecordsofotherprofiles", true, "ON"},
        {"buttonminimalizeendoflevelscreen", "minimalizeendoflevelscreen", false, "OFF"},
        {"buttonhideothersprogressscore", "hideothersprogressscore", false, "OFF"},
        {"buttonhidemyprogressscore", "hidemyprogressscore", false, "OFF"},
        {"buttonshowroommods", "showRoomMods", true, "ON"}}},
    {"NoRecords", general2, {
        {"buttonshowlvlrecords", "showlvlrecords", false, "OFF"}}},
    {"Screen", general3, {
        {"buttonmenudimming", "allowScreenDimmingOnMenus", false, "OFF"},
        {"buttonfullscreen", "showInFullscreen", true, "ON"}}},
    {"Dragging", controls1, {
        {"buttononlyonplain", "plainPressDeployOnly", true, "ON"},
        {"buttoneasierplain", "easyPlainPresses", true, "ON"},
        {"buttondisablenudge", "noNudgeMovement", true, "ON"},
        {"buttondisablesideways", "noSidewaysMovement", true, "ON"},
        {"buttonsloppyhorizontal", "sloppyHorisontals", false, "OFF"}}, {{&setting::deployOnDown, false}}},
    {"DraggingRequired", controls1, {
        {"buttonreqfingermove", "reqFingerMove", true, "ON"}}, {{&setting::deployOnDown, false}}},
    {"DirectionButton", controls2, {
        {"buttondirectiontoggler", "useDirTgl", true, "ON"},
        {"buttondeployondown", "deployOnDown", false, "OFF"},
        {"buttonnormal", "allowNormDirDeter", false, "OFF"},
        {"buttondirtogmultitouch", "dirTogglerMultitouch", false, "OFF"}}},
    {"Flag", controls2, {
        {"buttonpressthru", "dirTogglerPrThru", true, "ON"},
        {"buttonecho", "flagEcho", true, "ON"},
        {"buttonlocktofinger", "lockToFinger", true, "ON"}}, {{&setting::useDirectionToggler, true}}},
    {"Pointer", controls3, {
        {"buttonalwaysshowdeployflag", "alwaysShowDeployFlag", true, "ON"},
        {"buttondontdeployduringrepos", "dontDeployDuringReposition", false, "OFF"},
        {"buttonmousecursormode", "mouseCursorMode", false, "OFF"},
        {"buttonphysicalbtnpurpose", "physicalBtnPurpose", 400, "Abort Deployment"},
        {"buttonmenumultitouch", "menuOnTriplePressActuallyOnQuadPress", true, "4"}}},
    {"SecondFinger", controls3, {
        {"buttonsecondfingerpurpose", "secondFingerPurpose", 200, "Toggle Direction"}}},
    {"WallColour", graphics1, {
        {"buttonr", "blackWallColorRed", 0.1, "10"},
        {"buttong", "blackWallColorGreen", 0.1, "10"},
        {"buttonb", "blackWallColorBlue", 0.1, "10"},
        {"buttonwallborder", "wallBorder", true, "ON"},
        {"buttonalwaysdarkborder", "useDarkTypeBorder", true, "ON"}}},
    {"RandomWallColour", graphics1, {
        {"buttonrnd", "randomWallColor", true, "ON"},
        {"buttonrndsafe", "randomWallColorSafe", false, "OFF"}}},
    {"WallPictures", graphics1, {
        {"buttondrawimage", "wallGfx", true, "ON"}}},
    {"Fading", graphics2, {
        {"buttonfadeatoms", "ghostBall", false, "OFF"},
        {"buttonfadeautowalls", "ghostAutoBlackWall", false, "OFF"},
        {"buttonfadewallfills", "ghostBlackWallFill", true, "ON"},
        {"buttonfadesinglewalls", "ghostSingleWallConstructions", true, "ON"},
        {"buttonfadependingwalls", "ghostPendingWalls", true, "ON"},
        {"buttonfadeeffectquality", "fadeEffectQuality", 8, "Low"},
        {"buttonquickendspin", "hurryEndSpin", true, "ON"},
        {"buttondifferentgoendspin", "differentGOEndSpin", false, "OFF"}}},
    {"Display", graphics3, {
        {"dhsplus", "dhs", 1, "1", "dhs"},
        {"dvsminus", "dvs", -1, "-1", "dvs"},
        {"targetframerateminus", "targetfps", 119, "119 FPS", "targetframerate"},
        {"buttonwallbuildingvisuals", "wallbuildingVisuals", false, "OFF"}}},
    {"FloorAndCursor", graphics4, {
        {"buttonshadowbehindmousecursor", "shadowBehindMouseCursor", false, "OFF"},
        {"buttonrotateanimationformousecursor", "rotateAnimationForMouseCursor", false, "OFF"},
        {"buttonlowresscrolling", "lowResScrolling", true, "ON"},
        {"buttonmousecursorsize", "mouseCursorScale", 1.25, "125%"},
        {"buttongamerender", "gameRenderScale", 3,
         "Rendering at: 2688x1440 | Avoid going above your screen's max resolution.", "theres"},
        {"buttonbgtiles", "bgType", 2, "Retro Clean"},
        {"buttonmousestyle", "mouseCursorStyle", 1, "Sharp Mouse Cursor | Black Outline"},
        {"buttondestructionstyle", "destructionStyle", 1, "Visual Effect: Shapes", "destructionstylerow2txt"}}},
    {"Mods", modsPage, {
        {"button0", "INT", true, "ON"},
        {"button3", "SSS", true, "INT-SSS", "currentmodstring"}}},
    {"Volumes", audioPage, {
        {"sfxvolplus", "sfxVolume", 85, "85%", "sfxvol"},
        {"musicvolminus", "musicVolume", 19, "19%", "musicvol"},
        {"checkboxmutecover", "muteAudio", false, nullptr},
        {"checkboxinsanitypreventioncover", "audioInsanityPrevention", false, nullptr}}},
    {"Silence", audioPage, {
        {"coversfxvolshortcut", "sfxVolume", 0, "0%", "sfxvol"},
        {"covermusicvolshortcut", "musicVolume", 0, "0%", "musicvol"}}},
};
// clang-format on

class SettingsControls : public testing::TestWithParam<Visit> {};

}

TEST_P(SettingsControls, KeepWhatWasClickedThroughARestart) {
    const Visit& visit = GetParam();
    // The given settings are not checked themselves. They only have to be in place before the page
    // is opened.
    auto play = atPage(visit.page, {.configure = [&](Profile& profile) {
                           for (const auto& [option, on] : visit.given) profile.set(*option, on);
                       }});
    // Serves both rounds, so what holds right after the click has to hold in the same words after
    // the restart.
    const auto expectDone = [&](const Operation& operation) {
        SCOPED_TRACE(operation.control);
        const Value& stored = play.profile().stored(operation.key);
        // Returns from this lambda only, so a value that was never stored fails its own row and
        // the rows after it still run.
        ASSERT_FALSE(stored.isNone());
        // A stored true counts as 1. Otherwise the number is taken, so a stored false has to come
        // out as 0.
        EXPECT_DOUBLE_EQ(stored.boolean() ? 1 : stored.number(), operation.stored);
        // Null for the two checkboxes, of which only the stored value is checked.
        if (operation.reads) {
            EXPECT_EQ(reading(play, operation.field), operation.reads);
        }
    };
    // Checking between the clicks ties a wrong result to the click that caused it.
    for (const Operation& operation : visit.operations) {
        play.click(operation.control);
        expectDone(operation);
    }

    // The page is reached anew from the start of the program, so what it shows now has to come
    // from what was kept.
    play.restart();
    play.enterProfile();
    openSettings(play);
    open(play, visit.page);
    for (const Operation& operation : visit.operations) expectDone(operation);
}

// Makes one test of each visit, named after it, so that a single page can be run by itself.
INSTANTIATE_TEST_SUITE_P(EveryPage, SettingsControls, testing::ValuesIn(visits),
                         [](const auto& each) { return each.param.name; });

TEST(SettingsForAllProfiles, StartingWithTheLastProfileSkipsTheChoiceOfProfile) {
    auto play = atPage(general3);
    play.click("buttonautoenter");
    // No profile is entered after this restart, unlike in the test above, and yet one has to be
    // there.
    play.restart();
    EXPECT_NE(play.app().profile(), nullptr);
}

TEST(SettingsCycles, GoRoundTheirValuesInOrder) {
    // The labels begin with what the first click shows, not with what the button read before. The
    // render scale, for instance, goes from 3 up to 8 and comes round to 1 and 2, which takes 8
    // clicks.
    const struct {
        Page page;
        const char* button;
        std::vector<std::string> labels;
    } cycles[] = {
        {controls3,
         "buttonsecondfingerpurpose",
         {"Toggle Direction", "Boost Speed", "Abort Deployment", "Reposition Flag"}},
        {controls3,
         "buttonphysicalbtnpurpose",
         {"Abort Deployment", "Toggle Direction", "Boost Speed", "Enter/Menu", "Nothing"}},
        {controls3, "buttonmenumultitouch", {"4", "OFF", "3"}},
        {graphics2, "buttonfadeeffectquality", {"Low", "Medium", "High", "Ultra"}},
        {graphics4, "buttonmousecursorsize", {"125%", "150%", "175%", "200%", "250%",    "300%", "350%", "400%",
                                              "450%", "500%", "600%", "750%", "0%...?!", "10%",  "20%",  "30%",
                                              "40%",  "50%",  "60%",  "70%",  "80%",     "90%",  "100%"}},
        {graphics4,
         "buttonmousestyle",
         {"Sharp Mouse Cursor | Black Outline", "Pixly Mouse Cursor | Colored Outline",
          "Pixly Mouse Cursor | Black Outline", "Sharp Mouse Cursor | Colored Outline"}},
        {graphics4, "buttongamerender", {"3", "4", "5", "6", "7", "8", "1", "2"}},
        {graphics4, "buttonbgtiles", {"Retro Clean", "Zigzag", "Dark", "Diamonds", "Waves", "Hexagons", "Retro 4-bit"}},
        {graphics1, "buttonr", {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "0"}},
    };
    // One game serves all the cycles, so the value that a cycle ends on stays set during those
    // that follow.
    auto play = Driver::atMainMenu();
    openSettings(play);
    for (const auto& [page, button, labels] : cycles) {
        open(play, page);
        for (const std::string& label : labels) {
            play.click(button);
            EXPECT_EQ(reading(play, button), label) << button;
        }
        // Back to the root page, where open() looks for the next section's button.
        play.click("buttonback");
    }
}

TEST(SettingsCycles, AStoredValueThatIsNotOnTheListLeadsToItsStart) {
    auto play = atPage(controls3, {.configure = [](Profile& profile) {
                           // This purpose is on the second finger's list but not on that of the
                           // physical button.
                           profile.set(setting::physicalBtnPurpose, C::PURPOSE_REPOSITION_FLAG);
                       }});
    EXPECT_EQ(reading(play, "buttonphysicalbtnpurpose"), "Enter/Menu");
    // In the ordinary round Nothing comes after Enter/Menu. Here the button only reads Enter/Menu
    // while the profile holds something else, and the click leads to Toggle Direction instead.
    play.click("buttonphysicalbtnpurpose");
    EXPECT_EQ(play.app().deviceBtnPurpose(), C::PURPOSE_TOGGLE_DIRECTION);
}

TEST(SettingsCycles, AStoredValueBetweenTwoChoicesCountsOnByOne) {
    // The click adds one to the stored number and does not look for the nearest choice: 2.5
    // becomes 3.5. From 6.5 the sum would be 7.5, past the last of the seven floors, so it starts
    // again at 1. In the same way a destruction style of 5 goes back to 0.
    const struct {
        const char* button;
        const char* key;
        double given, next;
        // A number that matches no choice still has a text: a floor of 3.5 reads the same as one
        // of 1.
        const char* reads;
    } cases[] = {
        {"buttonbgtiles", "bgType", 2.5, 3.5, "Retro 4-bit"},
        {"buttonbgtiles", "bgType", 6.5, 1, "Retro 4-bit"},
        {"buttonmousestyle", "mouseCursorStyle", -3, -2, "Sharp Mouse Cursor | Colored Outline"},
        {"buttondestructionstyle", "destructionStyle", 5, 0, "Wallbuilder Destruction | Visual Effect: None"},
    };
    auto play = atPage(graphics4);
    for (const auto& [button, key, given, next, reads] : cases) {
        // Stored with the page already open, so the click has to start from the profile's value at
        // that moment, not from one that the page took in when it opened.
        play.profile().store(key, given);
        play.click(button);
        EXPECT_DOUBLE_EQ(play.profile().stored(key).number(), next) << key << " " << given;
        EXPECT_EQ(reading(play, button), reads) << key << " " << given;
    }
}

TEST(SettingsCycles, AnUnknownDestructionStyleLeavesItsRowAsItWas) {
    auto play = atPage(graphics4, {.configure = [](Profile& profile) {
                           profile.set(setting::destructionStyle, C::DESTRUCTION_STYLE_SMOKE);
                       }});
    play.profile().store("destructionStyle", -7);
    // Another button is pressed first, and the row has to come through that with its old text
    // although the profile no longer holds Smoke.
    play.click("buttonbgtiles");
    EXPECT_EQ(reading(play, "buttondestructionstyle"), "Wallbuilder Destruction | Visual Effect: Smoke");
    play.click("buttondestructionstyle");
    // The click still counts on by one, from -7 to -6. There is no text for -6 either, so the row
    // goes on saying Smoke.
    EXPECT_EQ(play.profile().get(setting::destructionStyle), -6);
    EXPECT_EQ(reading(play, "buttondestructionstyle"), "Wallbuilder Destruction | Visual Effect: Smoke");
}
