/*
 * Checks the arithmetic of timing without a running game: milliseconds become steps, steps become
 * key frames, and the end spin and the standstill are counted out in these. The tests drive the
 * objects by hand and add up what they return. Both clocks carry a remainder from call to call, so
 * the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include "game/EndSpin.h"
#include "game/FrameClock.h"
#include "game/Standstill.h"
#include "game/StepClock.h"

namespace {

// Counts the step that brings the key frame as well, so the result is at least 1.
int stepsToNextKeyFrame(StepClock& clock, bool fast) {
    int steps = 1;
    while (!clock.advance(fast)) ++steps;
    return steps;
}

std::vector<int> firstKeyFrameGaps(bool fast) {
    StepClock clock(1);
    std::vector<int> gaps;
    while (gaps.size() < 7) gaps.push_back(stepsToNextKeyFrame(clock, fast));
    return gaps;
}

TEST(FrameClock, RunsOneStepOnTheFirstFrameAndThenKeepsUpWithTheClock) {
    using enum FrameClock::Pace;
    FrameClock clock;
    EXPECT_EQ(clock.stepsDue(9000, Normal), 1);
    EXPECT_EQ(clock.stepsDue(9500, Normal), 60);
    EXPECT_EQ(clock.stepsDue(10'000, SpedUp), 120);
    // 500 ms gave 60 steps at this pace, so 5 ms are 0.6 of a step and nothing is due; the next 5
    // ms make it 1.2.
    EXPECT_EQ(clock.stepsDue(10'005, Normal), 0);
    EXPECT_EQ(clock.stepsDue(10'010, Normal), 1) << "what is left of a frame is carried over";
}

TEST(StepClock, KeyFramesLengthenAsExtraStepsAccrue) {
    EXPECT_EQ(firstKeyFrameGaps(true), (std::vector{1, 12, 13, 13, 14, 13, 14}));
    EXPECT_EQ(firstKeyFrameGaps(false), (std::vector{1, 24, 25, 25, 26, 25, 25}));
}

TEST(StepClock, TheSpeedFactorScalesKeyFramesAndLosesNoFraction) {
    for (const double factor : {1.0, 0.875, 0.75, 0.625, 0.5}) {
        StepClock fast(factor), slow(factor);
        int fastSteps = 0, slowSteps = 0;
        for (int i = 0; i < 10'000; ++i) {
            fastSteps += stepsToNextKeyFrame(fast, true);
            slowSteps += stepsToNextKeyFrame(slow, false);
        }
        // The very first gap is a single step, which lowers this mean by about 0.001 and the slow
        // one by 0.002, well within the tolerance.
        EXPECT_NEAR(fastSteps / 10'000.0, 13.458 * factor, 0.005) << factor;
        EXPECT_NEAR(slowSteps / 10'000.0, 25.374 * factor, 0.005) << factor;
    }
}

TEST(StepClock, WhatMovesTwiceAKeyFrameStartsItsGlideAgainAtTheHalfStep) {
    StepClock clock(1);
    clock.advance(true);
    for (int step = 1; step < 12; ++step) {
        ASSERT_FALSE(clock.advance(true));
        EXPECT_EQ(clock.isHalfStep(), step == 6);
        EXPECT_NEAR(clock.phase().whole, step / 12.0, 1e-9);
        EXPECT_NEAR(clock.phase().half, step % 6 / 6.0, 1e-9);
    }
}

TEST(EndSpin, HurryingHalvesItsTimeButNotItsTurns) {
    const struct {
        bool windsDown, hurried;
        int steps, turns;
    } cases[] = {{false, false, 240, 240}, {false, true, 120, 240}, {true, false, 240, 570}, {true, true, 120, 570}};
    for (const auto& expected : cases) {
        int steps = 0, turns = 0;
        for (EndSpin spin(expected.windsDown, expected.hurried); !spin.isOver(); ++steps) turns += spin.advance();
        EXPECT_EQ(steps, expected.steps);
        EXPECT_EQ(turns, expected.turns);
    }
}

TEST(Standstill, SkipsKeyFramesSoThatItLastsEquallyLongAtBothSpeeds) {
    for (const bool fast : {true, false}) {
        int keyFrames = 0;
        for (int left = 150; left > 0; left = countDownStandstill(left, fast)) ++keyFrames;
        // With the mean gaps measured above, 141 * 13.458 and 75 * 25.374 both come to about 1900
        // steps.
        EXPECT_EQ(keyFrames, fast ? 141 : 75);
    }
}

}
