/*
 * Tests deploying from the pointer to the counted deployment: when presses are accepted, how the
 * flag follows a held press, and how the direction button takes a press for itself or lets it
 * through. The tests send clicks, drags and touches through the driver and read the targeter, the
 * sounds and the number of deployments. That number rises at a key frame, so a test lets time pass
 * between a press and the count. Waits are chosen just before and just after a limit.
 */
#include "game/Boards.h"
#include "game/DirectionToggler.h"
#include "game/Targeter.h"

using platform::Point;
using platform::TouchEvent;

namespace {

/// Clicks, and tells whether the game answered with its penalty.
bool isRefused(Driver& play) {
    // Sounds from earlier presses would otherwise be taken for the answer to this one. An accepted
    // click really deploys, so asking has an effect on the game.
    play.forgetSounds();
    play.click(play.centreOf(Spot{20, 10}));
    return play.raised(C::AUDIO_EVENT_DEPLOY_FAIL_PAUSE_PENALTY);
}

int deployments(const Driver& play) {
    return play.game().roomRun().deployments();
}

Spot flagSpot(const Driver& play) {
    return {play.game().targeter().column(), play.game().targeter().row()};
}

TEST(InputGate, OpensAfterTheThirdKeyFrameOfALevel) {
    auto play = Driver::playing();
    play.wait(50);
    EXPECT_TRUE(isRefused(play));
    EXPECT_TRUE(play.game().targeter().visible) << "the flag flashes at the refused press";
    play.wait(60);
    EXPECT_TRUE(isRefused(play));

    play.waitUntil([&] { return play.level().keyFrameNumber() == 3; });
    // The two refused presses were not stored up for the opening of the gate.
    EXPECT_EQ(deployments(play), 0);
    EXPECT_FALSE(isRefused(play));
    play.keyFrames();
    EXPECT_EQ(deployments(play), 1);
}

TEST(InputGate, ShutsForAWhileAfterAPauseButLetsTheFlagBeTurned) {
    auto play = Driver::resuming(quietBoard());
    play.wait(2000);
    // Pauses and goes straight on again; the wait for the gate counts from here.
    play.type("pp");
    play.click(play.centreOf(Spot{5, 5}), platform::MouseButton::Right);
    EXPECT_TRUE(play.game().targeter().isUpDown());
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_DIRECTION_UPDOWN));
    play.wait(800);
    // Still refused after 800 ms and accepted 50 ms later, so the refused press does not start the
    // wait afresh.
    EXPECT_TRUE(isRefused(play));
    play.wait(50);
    EXPECT_FALSE(isRefused(play));
}

TEST(Flag, FollowsAHeldPressAndDeploysOnItsRelease) {
    // With deployOnDown switched off the press only places the flag, and the release deploys it.
    auto play = Driver::resuming(quietBoard(), with({{setting::deployOnDown, false}}));
    play.waitForInputGate();
    play.moveTo(play.centreOf(Spot{10, 10}));
    play.press();
    play.wait(200);
    play.moveTo(play.centreOf(Spot{11, 14}));
    // The flag is now 340 ms old: enough for a turn but not for a slide, which has to wait until
    // about 350. The 30 ms below take it past that.
    play.wait(140);
    EXPECT_EQ(flagSpot(play), (Spot{10, 10}));
    play.wait(30);
    EXPECT_EQ(flagSpot(play), (Spot{11, 10})) << "a move that came too soon is carried out when its time comes";
    EXPECT_EQ(deployments(play), 0);

    play.release();
    play.frames();
    EXPECT_FALSE(play.game().targeter().visible);
    play.keyFrames(12);
    // The wall runs the whole height of column 11. Column 10 is on the atom's side of it and
    // therefore stays open.
    EXPECT_TRUE(play.isBlack({11, 0}) && play.isBlack({11, 19}));
    EXPECT_FALSE(play.isBlack({10, 10}));
}

TEST(Flag, PlayersCanAskThatOnlyTapsOrOnlyStrokesDeploy) {
    // The same stroke of four cells is dropped after 150 ms and deploys after 250, so with
    // onlyDeployOnPlainPresses it is the quick stroke that does not count.
    const struct {
        Setting<bool> choice;
        int cellsMoved, heldFor, deployed;
    } cases[] = {
        {setting::requireFingerMovement, 0, 0, 0},      {setting::requireFingerMovement, 4, 0, 1},
        {setting::onlyDeployOnPlainPresses, 0, 0, 1},   {setting::onlyDeployOnPlainPresses, 4, 150, 0},
        {setting::onlyDeployOnPlainPresses, 4, 250, 1},
    };
    for (const auto& each : cases) {
        auto play = Driver::resuming(quietBoard(), with({{setting::deployOnDown, false}, {each.choice, true}}));
        play.waitForInputGate();
        play.moveTo(play.centreOf(Spot{20, 10}));
        play.press();
        play.frames();
        play.moveTo(play.centreOf(Spot{20, 10 + each.cellsMoved}));
        play.wait(each.heldFor);
        play.release();
        // Long enough for a deployment to reach its key frame, so that a count of 0 means that
        // none was coming.
        play.wait(600);
        EXPECT_EQ(deployments(play), each.deployed) << each.choice.key << ' ' << each.cellsMoved << ' ' << each.heldFor;
        EXPECT_FALSE(play.game().targeter().visible);
    }
}

TEST(Flag, AnEchoSwellsAtThePointerAndFadesInHalfASecond) {
    auto play = Driver::resuming(quietBoard(), with({{setting::flagEchoDirectionToggles, true}}));
    const Targeter& flag = play.game().targeter();
    play.moveTo(play.centreOf(Spot{6, 7}));
    play.press(platform::MouseButton::Right);
    play.wait(250);
    EXPECT_TRUE(flag.visible);
    EXPECT_NEAR(flag.alpha, 0.75, 0.02);
    EXPECT_NEAR(flag.width(), 1.75 * C::CELL_WIDTH, 1);
    // The centre has to stay at the pointer while the flag grows; a flag that grew from its corner
    // would drift away from it.
    EXPECT_NEAR(flag.toStage(flag.bounds().centre()).x, play.centreOf(Spot{6, 7}).x, 1.5);
    play.wait(250);
    EXPECT_FALSE(flag.visible);
}

TEST(Flag, OneThatIsAlwaysShownStaysAwayBetweenLevels) {
    auto play = Driver::resuming(quietBoard(), with({{setting::alwaysShowDeployFlag, true}}));
    buildWinningWall(play);
    EXPECT_TRUE(play.game().targeter().visible);
    waitForScreen(play, C::MENU_SCREEN_END_OF_LEVEL);
    // The wait lets the end screen stand for a while, so that a flag that came back late would be
    // seen too.
    play.wait(1000);
    EXPECT_FALSE(play.game().targeter().visible);
    goToNextLevel(play);
    EXPECT_TRUE(play.game().targeter().visible);
}

// Starts a game that has the button, by mouse or by touch, with a different render scale for each.
// The gate is open on return, so a press that passes through the button can deploy.
Driver withDirectionButton(bool touch, bool pressThrough = false) {
    auto play =
        Driver::resuming(quietBoard(), {.touch = touch,
                                        .prepare =
                                            [](TestDevice& device) {
                                                // A fixed stage, so that the points the tests drag
                                                // to lie on it.
                                                device.stage = {1400, 1000};
                                            },
                                        .configure =
                                            [=](Profile& profile) {
                                                profile.set(setting::gameRenderScale, touch ? 1 : 3);
                                                profile.set(setting::useDirectionToggler, true);
                                                profile.set(setting::directionTogglerPressThrough, pressThrough);
                                            }});
    play.waitForInputGate();
    return play;
}

TEST(DirectionButton, ATapTurnsTheFlagUnlessPressesPassThrough) {
    for (const bool touch : {false, true}) {
        for (const bool pressThrough : {false, true}) {
            auto play = withDirectionButton(touch, pressThrough);
            play.game().dirToggler().setPosition({300, 200});
            play.click(play.centreOf("dirToggler"));
            // A deployment is counted at a key frame, so without this the count would still be 0
            // when the press passes through.
            play.keyFrames();
            EXPECT_EQ(play.game().targeter().isUpDown(), !pressThrough) << touch << pressThrough;
            EXPECT_EQ(deployments(play), pressThrough ? 1 : 0) << touch << pressThrough;
        }
    }
}

TEST(DirectionButton, ADraggedButtonStaysUnderThePointerAndComesBackThere) {
    for (const bool touch : {false, true}) {
        auto play = withDirectionButton(touch);
        const Point target{900, 600};
        const auto expectAtTarget = [&] {
            EXPECT_NEAR(play.centreOf("dirToggler").x, target.x, 0.01) << touch;
            EXPECT_NEAR(play.centreOf("dirToggler").y, target.y, 0.01) << touch;
        };
        play.drag(play.centreOf("dirToggler"), target);
        expectAtTarget();
        // The pointer went down and up on the button, but a drag must not count as a tap as well.
        EXPECT_FALSE(play.game().targeter().isUpDown());

        // The game comes back at another render scale, so the place has to be kept in a form that
        // does not depend on the scale.
        play.profile().set(setting::gameRenderScale, 2);
        play.restartAndResume();
        expectAtTarget();
    }
}

TEST(DirectionButton, ASmallSlipIsStillATapAndASecondFingerChangesNothing) {
    auto play = withDirectionButton(true);
    const Point button = play.centreOf("dirToggler");
    play.touch(TouchEvent::Down, 1, button);
    play.touch(TouchEvent::Down, 2, button);
    play.touch(TouchEvent::Up, 2, button);
    // Neither the second finger's tap nor the first finger's press turns the flag; that happens
    // when the first finger is lifted.
    EXPECT_FALSE(play.game().targeter().isUpDown());
    // About 157 away in a straight line, and still a tap: the flag turns and the button stays
    // where it was.
    play.touch(TouchEvent::Move, 1, button + Point{95, 125});
    play.touch(TouchEvent::Up, 1, button + Point{95, 125});
    EXPECT_TRUE(play.game().targeter().isUpDown());
    EXPECT_EQ(play.centreOf("dirToggler"), button);
}

}
