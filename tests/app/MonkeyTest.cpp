/*
 * Lets a Monkey act with 2500 as its length on desktop and touch, with seeds 1 and 2 each, and
 * fails if anything is thrown.
 */
#include <gtest/gtest.h>

#include "support/Monkey.h"

/// A short stretch; tools/monkey runs long ones.
struct MonkeyOn : testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(MonkeyOn, FindsNoStateThatMustNotBe) {
    const auto [touch, seed] = GetParam();
    EXPECT_NO_THROW(Monkey(seed, touch).act(2500));
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, MonkeyOn, testing::Combine(testing::Bool(), testing::Values(1, 2)));
