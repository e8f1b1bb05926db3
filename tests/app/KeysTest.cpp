/*
 * Plays keys and window events into an app run by Driver and checks the game, the profile, the
 * menus and the test device. Time passes as the tests order it, by frames or by moving the
 * device's clock. Where a test needs to know what was saved, it kills the app, starts it again and
 * enters the profile.
 */
#include <gtest/gtest.h>

#include "game/Lasting.h"
#include "game/Targeter.h"
#include "menus/Menu.h"
#include "support/Driver.h"

using platform::Key;
using platform::KeyEvent;

namespace {

// The purpose goes in through the profile, as a player's own setting would, and the lambda holds a
// copy of it.
Driver withDeviceButton(C::Purpose purpose) {
    return Driver::playing("", {.configure = [purpose](Profile& p) { p.set(setting::physicalBtnPurpose, purpose); }});
}

}

TEST(Keys, PausesAndEnterAndEscapeWorkTheMenus) {
    auto play = Driver::playing();
    play.key('p');
    EXPECT_TRUE(play.game().gamePaused());
    // Tab makes the menu window transparent just while it is held. The release below carries Alt,
    // which must not keep the window hidden.
    play.keyDown({Key::Tab});
    EXPECT_EQ(play.app().window(C::MENU_TYPE_GAME).alpha, 0);
    play.keyUp({.key = Key::Tab, .alt = true});
    EXPECT_EQ(play.app().window(C::MENU_TYPE_GAME).alpha, 1);
    play.key(Key::Enter);
    EXPECT_FALSE(play.game().gamePaused());

    // After Ctrl+Escape and then P the main menu shows and the game is paused; Enter has to undo
    // both.
    play.key({.key = Key::Escape, .ctrl = true});
    play.key('p');
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_TRUE(play.game().gamePaused());
    play.key(Key::Enter);
    EXPECT_TRUE(play.app().noMenuIsVisible());
    EXPECT_FALSE(play.game().gamePaused());
}

TEST(Keys, SpeedAndMuteAreStoredButARoomStaysFast) {
    auto play = Driver::inRoom("R7K");
    play.key(Key::F3);
    play.key('m');
    // The stored speed changes while the game stays fast, so a room does not follow the setting.
    EXPECT_FALSE(play.profile().get(setting::speed));
    EXPECT_TRUE(play.game().isCurrentSpeedFast());
    EXPECT_FALSE(play.profile().get(setting::muteAudio));
}

TEST(Keys, FullScreenChosenBeforeAProfileBecomesItsSetting) {
    Driver play;
    // No profile is open yet, so the choice has to be held until enterProfile can store it.
    play.key(Key::F11);
    play.enterProfile();
    EXPECT_TRUE(play.profile().get(setting::showInFullscreen));
    // Alt+Enter must count as the full screen key alone: a plain Enter would also work the main
    // menu, which has to stay open.
    play.key({.key = Key::Enter, .alt = true});
    EXPECT_FALSE(play.device().fullScreen);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    play.key('f');
    EXPECT_TRUE(play.device().fullScreen);
}

TEST(Keys, TheSpeedUpLastsUntilAKeyOtherThanSteeringIsReleased) {
    // With this purpose a key without a command speeds up too, so the two false cases show that
    // System and Ctrl+X do not count as the device button.
    auto play = withDeviceButton(C::PURPOSE_BOOST_SPEED);
    const std::pair<KeyEvent, bool> cases[] = {
        {{Key{'B'}}, true},   {{Key::NumpadPlus}, true}, {{Key::Other, "+"}, true},
        {{Key::Shift}, true}, {{Key::System}, false},    {{.key = Key{'X'}, .ctrl = true}, false},
    };
    // One Driver serves all cases, so the last check of a round also proves that the next one
    // starts without the speed-up.
    for (const auto& [key, boosts] : cases) {
        play.keyDown(key);
        // A steering key that comes and goes must not end the speed-up while the tested key is
        // down.
        play.key(Key::Left);
        EXPECT_EQ(play.app().lasting().SPEED_UP, boosts) << int(key.key);
        play.keyUp(key);
        EXPECT_FALSE(play.app().lasting().SPEED_UP);
    }
}

TEST(Keys, AKeyWithoutACommandIsTheDeviceButton) {
    {
        // The block ends this Driver before the next one is made.
        auto play = withDeviceButton(C::PURPOSE_TOGGLE_DIRECTION);
        // Compared with the direction before, so the test does not depend on how the flag starts.
        const bool before = play.game().targeter().isUpDown();
        play.key(Key::Space);
        EXPECT_NE(play.game().targeter().isUpDown(), before);
    }
    auto play = withDeviceButton(C::PURPOSE_ENTER);
    play.key('x');
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
}

TEST(Keys, TheLastSteeringKeyPressedSteersTheWallcrawler) {
    auto play = Driver::playing("WAL");
    play.keyDown({Key::Right});
    play.keyDown({Key{'W'}});
    // Right was pressed first, so letting it go must leave W in charge.
    play.keyUp({Key::Right});
    EXPECT_EQ(play.app().stroke().strokeDirection, C::DIRECTION_NORTH);
    EXPECT_TRUE(play.game().steering().listensToStroke());
    // With no steering key left the direction stays stored but is marked old, and the steering
    // stops listening.
    play.keyUp({Key{'W'}});
    EXPECT_FALSE(play.game().steering().listensToStroke());
    EXPECT_TRUE(play.app().stroke().strokeDirectionIsOld);
}

TEST(Keys, BackWorksTheMainMenuAndTwoQuickOnesSaveAndLeave) {
    auto play = Driver::playing("", {.touch = true});
    EXPECT_FALSE(play.keyDown({Key::Back}));
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    // Half a second is too long for a quick pair, so this Back only closes the menu. The third
    // comes 499 ms after the second and counts with it, though the first is almost a second back.
    play.device().microseconds += 500'000;
    EXPECT_FALSE(play.keyDown({Key::Back}));
    EXPECT_FALSE(play.game().gamePaused());
    play.device().microseconds += 499'000;
    EXPECT_TRUE(play.keyDown({Key::Back}));
    // The pause screen after the restart shows that the game was saved before the kill.
    play.kill();
    play.start();
    play.enterProfile();
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_PAUSE));
}

TEST(Window, HidingInTheTrayPausesAndSaves) {
    auto play = Driver::playing();
    play.keyFrames(4);
    play.key(Key::F5);
    EXPECT_FALSE(play.device().windowVisible);
    EXPECT_EQ(play.device().iconMenu.at(0).label, "Show");
    play.device().pressIcon();
    EXPECT_TRUE(play.device().windowVisible);
    EXPECT_EQ(play.device().iconMenu.at(0).label, "Hide");
    EXPECT_TRUE(play.game().gamePaused());

    // Read while the game is paused, so the atoms cannot have moved on since the save.
    const auto atoms = play.atoms();
    play.kill();
    play.start();
    play.enterProfile();
    EXPECT_EQ(play.atoms(), atoms);
}

TEST(Window, ADockOffersOnlyExitAndNothingHidesTheWindow) {
    Driver play({.prepare = [](TestDevice& device) { device.icon = platform::IconPlace::Dock; }});
    play.key(Key::F5);
    play.key({.key = Key{'P'}, .ctrl = true});
    EXPECT_TRUE(play.device().windowVisible);
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(play.device().iconMenu.size(), 1u);
    EXPECT_EQ(play.device().iconMenu[0].label, "Exit");
    play.key({.key = Key{'W'}, .ctrl = true});
    EXPECT_TRUE(play.device().hasExited);
}

TEST(Window, DeactivationPausesAndOnlyATouchDeviceSlowsDown) {
    for (const bool touch : {false, true}) {
        auto play =
            Driver::playing("", {.touch = touch, .configure = [](Profile& p) { p.set(setting::targetFPS, 60); }});
        platform::runtime().deactivated.emit();
        EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_PAUSE));
        // The slower rate is for touch alone, while the pause comes on both kinds of device.
        // Activation restores the rate but leaves the game paused.
        EXPECT_EQ(platform::frameRate(), touch ? 5 : 60);
        platform::runtime().activated.emit();
        EXPECT_EQ(platform::frameRate(), 60);
        EXPECT_TRUE(play.game().gamePaused());
    }
}

TEST(Window, AMonthInTheTrayHarmsNoDeadline) {
    auto play = Driver::resuming(Board{.atoms = {{{0, 0}}}, .walls = {{{1, 0}, {1, 1}}}});
    play.key(Key::F5);
    // About 2.6 million million microseconds, far beyond 32 bits, hence the LL on the first
    // factor.
    play.device().microseconds += 30LL * 24 * 3600 * 1'000'000;
    play.frames();
    play.device().pressIcon();
    play.key('p');
    // A wall that still gets built shows that the game's timing survived the jump of the clock.
    play.buildWall({22, 10}, Vertical);
    EXPECT_TRUE(play.isBlack({22, 10}));
}
