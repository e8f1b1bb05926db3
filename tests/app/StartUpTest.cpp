/*
 * Takes the application through launch, profile selection, saved games and restarts on a simulated
 * device, and checks the screen, clock and folders afterwards. A Driver stands between the tests
 * and the app: it presses keys, clicks and lets frames pass, while app(), device() and profile()
 * open up what lies beneath. A test that needs a special folder, stage or setting hands it over
 * through the prepare and configure callbacks. The order of calls carries the meaning, since a
 * restart or a return to profile selection is what puts a saved game to the proof.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/storage/Storage.h"
#include "support/Driver.h"

namespace fs = std::filesystem;

TEST(StartUp, TheStepsWaitTheirTimeAndEndAtProfileSelection) {
    Driver play;
    play.quit();
    play.launch();
    play.waitUntil([&] { return play.showsScreen(C::MENU_SCREEN_SELECT_PROFILE); });
    // The start is bounded from both sides: below 825 ms a step was skipped, above 900 ms one
    // waited too long.
    EXPECT_GT(play.device().clockMs(), 825);
    EXPECT_LT(play.device().clockMs(), 900);
    // Selection appears before the game behind it does. That game is still fully transparent here
    // and has faded in completely 260 ms later.
    EXPECT_EQ(play.app().dummyGame()->alpha, 0);
    play.wait(260);
    EXPECT_EQ(play.app().dummyGame()->alpha, 1);
    EXPECT_FALSE(play.app().isLoading());
}

TEST(StartUp, EveryKeyIsHarmlessAtEveryStep) {
    Driver play;
    play.quit();
    play.launch();
    using platform::Key;
    // Only the end of loading ends this loop, so input that stalled a step would hang the test
    // instead of failing it.
    while (play.app().isLoading()) {
        for (const Key key : {Key::Escape, Key::Tab, Key::F3, Key::F5, Key::Left, Key{'P'}, Key{'M'}, Key{'X'}}) {
            play.keyDown({key});
            play.keyUp({key});
        }
        // Losing the focus is tried in each round as well, between the keys and a click near the
        // corner.
        platform::runtime().deactivated.emit();
        play.click({5, 5});
    }
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_SELECT_PROFILE));
}

TEST(StartUp, TheBackgroundPicturesAreCounted) {
    const auto countOf = [](int pictures, bool touch) {
        const auto putPictures = [pictures](TestDevice& device) {
            const fs::path bg = device.places.application / "bg";
            fs::create_directory(bg);
            platform::Bitmap(2, 2).save(bg / "one.jpg");
            for (int number = 1; number <= pictures; ++number) {
                // Adding ten million and dropping the first digit pads the number with zeros to
                // seven digits: 24 becomes 10000024, then 0000024, and the file is img0000024.jpg.
                const std::string digits = std::to_string(10'000'000 + number).substr(1);
                // Hard links give up to 700 names to one tiny picture, so it is saved just once.
                fs::create_hard_link(bg / "one.jpg", bg / ("img" + digits + ".jpg"));
            }
        };
        // The temporary Driver lives until the end of this return statement, so the count is read
        // before the app goes away.
        return Driver({.touch = touch, .withAssets = false, .prepare = putPictures})
            .app()
            .storage()
            .backgrounds()
            .numberOfImg();
    };
    // The folder also holds one.jpg, which has no number and must not add to the count. Without a
    // numbered picture the answer is 1 instead of 0, and a touch device answers 700 even with
    // three pictures present.
    for (const int pictures : {1, 24, 80, 81, 700}) EXPECT_EQ(countOf(pictures, false), pictures);
    EXPECT_EQ(countOf(0, false), 1);
    EXPECT_EQ(countOf(3, true), 700);
}

TEST(StartUp, TheLastProfileIsEnteredWithItsGameIfItAsksForThat) {
    Driver play;
    play.enterProfile(2);
    play.profile().set(setting::autoEnterLastProfile, true);
    play.restart();
    EXPECT_EQ(play.profile().id, 2);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_NE(play.app().dummyGame(), nullptr);

    play.app().startNewGame();
    // Letting the game run on before the atoms are noted makes equal atoms after the restart a
    // sign of a resumed game, not of a new one.
    play.keyFrames(5);
    const auto atoms = play.atoms();
    play.restart();
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_PAUSE));
    EXPECT_EQ(play.atoms(), atoms);
    EXPECT_EQ(play.game().alpha, 1);
    EXPECT_EQ(play.app().dummyGame(), nullptr);
}

TEST(StartUp, WithoutAssetsOrAnApplicationFolderToWriteInTheGameIsPlayedAndKept) {
    // Permissions would not stop root, but a folder that is not there stops anyone.
    const auto takeTheFolderAway = [](TestDevice& device) { fs::remove(device.places.application); };
    // Wall pictures and sound are both switched on, so the game really has to cope with their
    // absence.
    const auto wallPictures = [](Profile& profile) {
        profile.set(setting::drawWallGraphics, true);
        profile.set(setting::muteAudio, false);
    };
    auto play = Driver::resuming(Board{.atoms = {{{0, 0}}}, .walls = {{{1, 0}, {1, 1}}}},
                                 {.withAssets = false, .prepare = takeTheFolderAway, .configure = wallPictures});
    // The atom starts in column 0, so a wall in column 22 closes off an empty right side, which
    // fills as far as column 27. The cell is looked at after a restart, so the wall was also
    // saved, in the documents folder.
    play.buildWall({22, 10}, Vertical);
    play.restartAndResume();
    EXPECT_TRUE(play.isBlack({27, 10}));
    EXPECT_TRUE(fs::exists(play.device().places.documents / "ZorvaneMirrek_ZVC.mem"));
}

TEST(StartUp, TheGameAreaIsCentredOnTheStageAndStretched) {
    auto play = Driver::atMainMenu({.touch = true, .prepare = [](TestDevice& device) { device.stage = {896, 600}; }});
    // The game area is 480 high on a stage of 600, which leaves (600 - 480) / 2 = 60 above it.
    EXPECT_EQ(play.app().position(), (platform::Point{0, 60}));
    EXPECT_TRUE(play.device().fullScreen);
    play.profile().set(setting::displayVerticalStretch, 250);
    play.app().reflectProfileConfig(C::CONFIG_SECTION_GRAPHICS);
    // Once the section has been reflected, the lower right corner of the game area, 896 by 480,
    // lands exactly on that of the stage: 480 was stretched to 600 and no further.
    EXPECT_EQ(play.app().toStage({896, 480}), (platform::Point{896, 600}));
}

TEST(Profiles, LeavingOneSavesItsGameAndBringsBackTheAttractGame) {
    auto play = Driver::playing();
    play.keyFrames(7);
    const auto atoms = play.atoms();
    play.app().profileSelection();
    EXPECT_EQ(play.app().currentGame(), nullptr);
    play.wait(1050);
    // The missing part of the opacity has been halved two and a half times after 1050 ms: 1 -
    // 0.5^2.5 is about 0.82.
    EXPECT_NEAR(play.app().dummyGame()->alpha, 1 - std::pow(0.5, 2.5), 0.01);

    // Profile 1 has no game to resume and gets the main menu, while profile 0 comes back to its
    // paused game. The detour shows that the saves are kept apart.
    play.enterProfile(1);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    play.app().profileSelection();
    play.enterProfile(0);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_PAUSE));
    EXPECT_EQ(play.atoms(), atoms);
}

TEST(Profiles, TouchHintsAreShownOnceToANamedProfileAndAlwaysToTheGuest) {
    Driver play({.touch = true});
    std::string shown;
    for (const int id : {0, 0, 3, 3}) {
        play.app().setup(id, ZorvaneMirrek::Entry::Chosen);
        shown += play.app().isExplanationScreenShowing() ? 'y' : 'n';
        play.key(platform::Key::Enter);
        EXPECT_FALSE(play.app().isExplanationScreenShowing());
        // Enter closes the hints if they are up and leaves the main menu showing. Without hints
        // the same key acts on the menu, which then gives way to another screen.
        EXPECT_EQ(play.showsScreen(C::MENU_SCREEN_MAIN), shown.back() == 'y') << "Enter does one thing at a time";
        play.app().profileSelection();
    }
    // Profile 0 sees the hints on its first visit only. Profile 3, the guest, sees them on both.
    EXPECT_EQ(shown, "ynyy");
}
