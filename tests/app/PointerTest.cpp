/*
 * Checks what mouse and fingers do to the flag, the wall's ends, the cursor and the menus, and at
 * the end how the frame rate meter reads. Most tests resume a board whose atom is shut in, so that
 * nothing but the input changes the play. They press with holdDown, move, and release themselves,
 * with frames between the steps so that the app can take them in. endsGoOut then tells whether the
 * release started a wall.
 */
#include <gtest/gtest.h>

#include "app/TheMouseCursor.h"
#include "game/Lasting.h"
#include "game/Targeter.h"
#include "playfield/PlayArea.h"
#include "support/Driver.h"

using platform::MouseButton;
using platform::Point;
using platform::TouchEvent;

namespace {

/// The atom can never leave its corner.
const Board quietChamber{.atoms = {{{0, 0}}}, .walls = {{{1, 0}, {1, 1}}}};
// Far enough from the edges that a short flick gets no special treatment, unlike the press at x
// 880 below.
constexpr Point middle{700, 250};

// Waits for the input gate, so a test can press at once.
Driver readyOnATouchDevice(std::function<void(Profile&)> configure = {}) {
    auto play = Driver::resuming(quietChamber, {.touch = true, .configure = std::move(configure)});
    play.waitForInputGate();
    return play;
}

// Leaves the button down: the caller has to release it or go on with the same press.
void holdDown(Driver& play, Point point) {
    play.moveTo(point);
    play.press();
    play.frames(4);
}

// Four corners of a square around the press point, clockwise. The last side is left open, and a
// second call closes it with its first move.
void circle(Driver& play) {
    for (const Point corner : {Point{300, 100}, {600, 100}, {600, 400}, {300, 400}}) {
        play.moveTo(corner);
        play.frames(2);
    }
}

// Lets two key frames pass before it looks, so it moves the game on and belongs after the release.
bool endsGoOut(Driver& play) {
    play.keyFrames(2);
    return !play.level().playArea().noWallbuildersOut();
}

}

TEST(Pointer, AQuickFlickTurnsTheFlag) {
    const struct {
        Point from, by;
        bool sloppy, startsVertical, endsVertical;
    } cases[] = {
        {middle, {10, 20}, true, true, false}, // 10 counts as 21.
        {middle, {10, 20}, false, false, true},
        {middle, {20, 20}, true, true, true},
        {middle, {5, 2}, true, true, true},
        {{880, 250}, {5, 2}, true, true, false}, // At the edge there is no room for more.
    };
    // A new Driver for each case keeps one flick from affecting the next. The first two cases
    // differ only in the setting: 21 against 20 is horizontal, 10 against 20 vertical.
    for (const auto& flick : cases) {
        auto play = readyOnATouchDevice([&](Profile& p) { p.set(setting::assumeSloppyHorisontals, flick.sloppy); });
        play.game().targeter().setDirection(flick.startsVertical, Targeter::TurnedBy::Key);
        holdDown(play, flick.from);
        play.moveTo(flick.from + flick.by);
        // Checked with the button still down, since the flag turns during the move and not on
        // release.
        EXPECT_EQ(play.game().targeter().isUpDown(), flick.endsVertical) << flick.from.x << " " << flick.by.x;
    }
}

TEST(Pointer, AStrokeNeedsAlmostACellAndLaterCountsFromTheFlag) {
    auto play = readyOnATouchDevice([](Profile& p) { p.set(setting::assumeSloppyHorisontals, false); });
    const Stroke& stroke = play.app().stroke();
    holdDown(play, middle);
    play.moveTo(middle + Point{-30, 0});
    EXPECT_FALSE(stroke.didSetStrokeDirectionThisPress);
    play.moveTo(middle + Point{-31, 0});
    EXPECT_EQ(stroke.strokeDirection, C::DIRECTION_WEST);

    // The flag stands at its cell's corner, 27 pixels left of the press.
    play.wait(310);
    play.moveTo(middle);
    // Only 5 pixels from the press, but 32 from the flag's corner, and so past the 31 that a
    // stroke needs. The move before it, at 27, falls short.
    play.moveTo(middle + Point{5, 0});
    EXPECT_EQ(stroke.strokeDirection, C::DIRECTION_EAST);
    play.release();
    // Letting go of the pointer keeps the stroke current, whereas letting go of the last steering
    // key marks it old.
    EXPECT_FALSE(stroke.strokeDirectionIsOld);
}

TEST(Pointer, OneSpinAbortsAndASecondOpensTheMenu) {
    auto play = readyOnATouchDevice();
    holdDown(play, {448, 240});
    circle(play);
    play.release();
    EXPECT_FALSE(endsGoOut(play));

    // The new press counts its spins from zero: the circle before the release must not help to
    // open the menu.
    holdDown(play, {448, 240});
    circle(play);
    EXPECT_TRUE(play.app().noMenuIsVisible());
    circle(play);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    play.key(platform::Key::Enter);
    play.waitForInputGate();
    // The button has been down since before the menu opened. That press is used up, so its release
    // must not start a wall.
    play.release();
    EXPECT_FALSE(endsGoOut(play));
}

TEST(Pointer, TheRightButtonTurnsTheFlagAndTheCursorAndTheMiddleOneSpeedsUp) {
    auto play = Driver::resuming(quietChamber);
    const TheMouseCursor& cursor = play.app().cursor();
    // Sets a known start, so that the right click has to turn the flag to vertical.
    play.game().targeter().setDirection(false, Targeter::TurnedBy::Key);
    play.waitForInputGate();
    play.click(middle, MouseButton::Right);
    EXPECT_TRUE(play.game().targeter().isUpDown());
    EXPECT_NEAR(cursor.rotation, 60, 0.01);
    EXPECT_EQ(cursor.position(), middle);
    EXPECT_EQ(cursor.currentFrame(), 5);
    EXPECT_FALSE(play.device().systemPointerShown);

    play.press(MouseButton::Middle);
    const int before = play.level().keyFrameNumber();
    play.wait(2000);
    // Two seconds at double speed make 2 * 2 * 8.9 = 35.6 key frames. Normal speed would give
    // 17.8, far outside the margin of 1.5.
    EXPECT_NEAR(play.level().keyFrameNumber() - before, 2 * 2 * 8.9, 1.5);

    play.key('p');
    EXPECT_FALSE(cursor.visible);
    EXPECT_TRUE(play.device().systemPointerShown);
}

TEST(Fingers, TheSecondMovesTheFlagAndEngagesItWhenItLiftsLast) {
    auto play = readyOnATouchDevice();
    play.game().targeter().setDirection(true, Targeter::TurnedBy::Key);
    holdDown(play, play.centreOf(Spot{20, 10}));
    play.touch(TouchEvent::Down, 1, {100, 100});
    // Only the distance counts, not where the second finger stands: 3.9 cells move the flag three
    // whole columns, from 20 to 23.
    play.touch(TouchEvent::Move, 1, {100 + 3.9 * C::CELL_WIDTH, 100});
    play.release();
    EXPECT_FALSE(endsGoOut(play));
    // The last finger to lift starts the wall, and the place where it lifts does not matter. The
    // 15 key frames give the wall time to reach row 0.
    play.touch(TouchEvent::Up, 1, {0, 0});
    play.keyFrames(15);
    EXPECT_TRUE(play.isBlack({23, 0}));
    EXPECT_FALSE(play.isBlack({22, 0}));
}

TEST(Fingers, TheSecondServesItsPurpose) {
    for (const C::Purpose purpose : {C::PURPOSE_TOGGLE_DIRECTION, C::PURPOSE_BOOST_SPEED, C::PURPOSE_ABORT_DEPLOY}) {
        auto play = readyOnATouchDevice([purpose](Profile& p) { p.set(setting::secondFingerPurpose, purpose); });
        holdDown(play, middle);
        const bool vertical = play.game().targeter().isUpDown();
        play.touch(TouchEvent::Down, 1, {100, 100});
        // Each check compares an effect with the purpose, so it also proves that the other two
        // purposes do not cause it.
        EXPECT_EQ(play.game().targeter().isUpDown() != vertical, purpose == C::PURPOSE_TOGGLE_DIRECTION);
        EXPECT_EQ(play.app().lasting().SPEED_UP, purpose == C::PURPOSE_BOOST_SPEED);
        play.touch(TouchEvent::Up, 1, {100, 100});
        EXPECT_FALSE(play.app().lasting().SPEED_UP);
        play.release();
        // The first finger still builds its wall on release, unless the second aborted it.
        EXPECT_EQ(endsGoOut(play), purpose != C::PURPOSE_ABORT_DEPLOY);
    }
}

TEST(Fingers, ThreeOpenTheMenuOnceUntilAllAreLifted) {
    auto play = readyOnATouchDevice();
    const auto fingers = [&](TouchEvent::Phase phase, std::initializer_list<int> ids) {
        for (const int id : ids) play.touch(phase, id, {10.0 * id, 470});
    };
    fingers(TouchEvent::Down, {1, 2, 3});
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    play.key(platform::Key::Enter);
    fingers(TouchEvent::Down, {4});
    EXPECT_TRUE(play.app().noMenuIsVisible());
    // Finger 4 leaves and returns while 1 to 3 stay down, so a fresh press alone must not open the
    // menu again.
    fingers(TouchEvent::Up, {4});
    fingers(TouchEvent::Down, {4});
    EXPECT_TRUE(play.app().noMenuIsVisible()) << "three fingers stayed down";
    fingers(TouchEvent::Up, {1, 2, 3, 4});
    fingers(TouchEvent::Down, {1, 2, 3});
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
}

TEST(FrameRateMeter, ShowsTheRateAndAStall) {
    auto play = Driver::atMainMenu({.configure = [](Profile& profile) {
        profile.set(setting::showDebugFPS, true);
        profile.set(setting::showDebugFPSPlus, true);
    }});
    // Just over a second, so that one full count is done. A frame at 120 a second takes 8.3 ms,
    // which shows as 9.
    play.wait(1010);
    EXPECT_TRUE(play.shows("120 FPS\n9 ms"));
    // The clock jumps three seconds without a frame, which is what a stall looks like to the
    // meter.
    play.device().microseconds += 3'000'000;
    play.frames();
    EXPECT_TRUE(play.shows("<1 FPS"));
    play.wait(1010);
    EXPECT_TRUE(play.shows("<1 FPS")) << "the second after a stall is not shown";
    play.wait(1010);
    EXPECT_TRUE(play.shows("120 FPS"));
    // The meter is switched on by the profile's settings, so it has to vanish once the profile is
    // left.
    play.app().profileSelection();
    EXPECT_FALSE(play.shows("FPS"));
}
