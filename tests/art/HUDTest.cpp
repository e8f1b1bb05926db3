/*
 * Checks the text, place and timing of the fields in the game's display, by their values and by
 * the pixels they paint. New values are only noted when they are set and reach the fields with
 * update(), whereas seed() shows its values at once. Two helpers turn painted columns back into
 * game pixels, so that positions can be compared with the layout at render scale 2. The last test
 * sets fields that are repainted in part against fields drawn whole.
 */
#include "game/HUD.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "art/Glyphs.h"
#include "support/Driver.h"

namespace {

class Display : public testing::Test {
protected:
    Driver program;
    HUD hud{2};
};

/// The first and the last column that hold anything.
std::pair<int, int> extentOf(const HUDItem& item) {
    const platform::Bitmap& field = *item.bitmap();
    // The extent starts out reversed, so the first painted column sets both ends. Only row 20 is
    // looked at, and if it were empty the result would stay at width and 0.
    std::pair extent{field.width(), 0};
    for (int x = 0; x < field.width(); ++x)
        if (field.pixel(x, 20).a > 0) extent = {std::min(extent.first, x), x};
    return extent;
}

/// Where the text of the field stands across the display, in game pixels: its plate reaches a padding past it.
std::pair<double, double> textAcross(const HUDItem& item, int scale) {
    const auto [first, last] = extentOf(item);
    // Columns are bitmap pixels, hence the division by the scale. The right edge lies after the
    // last painted column, so one is added before the padding is taken off.
    return {(item.x + first) / scale + art::hudPadding, (item.x + last + 1) / scale - art::hudPadding};
}

}

TEST_F(Display, LeftTextStartsAtItsFieldAndRightTextEndsAtItsWidth) {
    hud.seed(3, 1234, 1500);
    hud.showLivesGain(2);
    hud.update();
    const struct {
        const HUDItem& field;
        double left, right;
    } fields[] = {
        {hud.lives(), 4, 0},
        {hud.livesGain(), 59, 0},
        {hud.timeLeft(), 0, 888},
    };
    // A 0 in the table means that this side is not fixed by the layout and is not checked.
    for (const auto& [field, left, right] : fields) {
        const auto [textLeft, textRight] = textAcross(field, 2);
        if (left > 0) {
            EXPECT_EQ(textLeft, left) << field.value();
        }
        if (right > 0) {
            EXPECT_EQ(textRight, right) << field.value();
        }
    }
    const auto [scoreLeft, scoreRight] = textAcross(hud.score(), 2);
    // 448 is half of the 896 game pixels across. Half a pixel is allowed because a text of odd
    // width cannot be centred exactly.
    EXPECT_NEAR((scoreLeft + scoreRight) / 2, 448, 0.5) << "centred on the display";
}

TEST_F(Display, ShowsNewValuesOnlyWhenItIsUpdated) {
    hud.seed(3, 1234.5, 1500);
    hud.setScore(12345);
    hud.setBlackCells(420);
    // These are still the seeded values, with 1234.5 rounded up to 1235. The later score and area
    // wait for update().
    EXPECT_EQ(hud.lives().value(), "3");
    EXPECT_EQ(hud.timeLeft().value(), "1500");
    EXPECT_EQ(hud.score().value(), "1235");
    EXPECT_EQ(hud.area().value(), "0.0%");
    hud.update();
    // Five digits get a space between the thousands, four do not. The area is 420 of 28 * 20 = 560
    // cells, which is 75%.
    EXPECT_EQ(hud.score().value(), "12 345");
    EXPECT_EQ(hud.area().value(), "75.0%");
}

TEST_F(Display, JoinsTheBonusesInTheOrderOfTheirKinds) {
    // The bonus for the end of the level is added first but shown last. The two for atoms are
    // summed into one figure, 7000 + 5000.
    hud.addBonus(5000, C::BONUS_TYPE_END_OF_LEVEL);
    hud.addBonus(7000, C::BONUS_TYPE_BOUNTY_BONUS_ATOM);
    hud.addBonus(5000, C::BONUS_TYPE_BOUNTY_BONUS_ATOM);
    hud.update();
    EXPECT_EQ(hud.bonus().value(), "12 000 + 5000");

    hud.clearBonus(C::BONUS_TYPE_BOUNTY_BONUS_ATOM);
    hud.clearBonus(C::BONUS_TYPE_END_OF_LEVEL);
    hud.update();
    EXPECT_FALSE(hud.bonus().visible);
}

TEST_F(Display, ShowsAGainOfLivesForThreeSecondsAfterTheLatest) {
    hud.showLivesGain(1);
    program.wait(2000);
    // The second gain replaces the first, so 2 is shown and not 3, and the three seconds start
    // again. At 2900 ms after it the field is still up, at 3100 ms it is gone.
    hud.showLivesGain(2);
    program.wait(2900);
    hud.update();
    EXPECT_EQ(hud.livesGain().value(), "2");
    program.wait(200);
    hud.update();
    EXPECT_FALSE(hud.livesGain().visible);
}

TEST_F(Display, KeepsTheTimeAtTheRightEdgeAsItGetsShorter) {
    const auto [left, right] = extentOf(hud.timeLeft());
    hud.setTimeLeft(9);
    hud.update();
    // Going from four digits to one moves the left edge by three digits of 11 game pixels at scale
    // 2, that is 66 columns, while the right edge stays.
    EXPECT_EQ(extentOf(hud.timeLeft()), std::pair(left + 3 * 11 * 2, right));
}

TEST_F(Display, AFieldThatChangesInPartLooksAsIfDrawnAfresh) {
    const struct {
        const char* title;
        platform::Align align;
        std::vector<std::string_view> values;
    } cases[] = {
        // Again, and beside other digits: columns painted once are laid again where they show the same.
        {"Time Left: ",
         platform::Align::Right,
         {"1457", "1456", "1446", "1346", "1000", "999", "100", "157", "156", "157", "156", "166", "167", "166",
          "156"}},
        {"Score: ", platform::Align::Centre, {"12 345", "12 355", "92 355", "9.355", "9 3.5"}},
        {"Area Cleared: ", platform::Align::Centre, {"75.0%", "75.5%", "", "75.5%", "78.5%"}},
    };
    // The columns kept are bounded by the window's scale, and go with the plate they were painted over.
    for (const int scale : {1, 2, 4})
        for (const auto& [title, align, values] : cases) {
            // One field goes through all the values in order, so anything wrongly kept from an
            // earlier value would show up against the fresh one.
            HUDItem changing(title, 200, values.front(), align, scale);
            for (const std::string_view value : values) {
                changing.seed(value);
                // The empty value is not compared, but it still passes through the changing field,
                // so the next one has to be painted after nothing.
                if (value.empty()) continue;
                const HUDItem fresh(title, 200, value, align, scale);
                const platform::Bitmap &shown = *changing.bitmap(), &wanted = *fresh.bitmap();
                int differing = 0;
                for (int y = 0; y < wanted.height(); ++y)
                    for (int x = 0; x < wanted.width(); ++x) differing += shown.row(y)[x] != wanted.row(y)[x];
                // Counting the differing pixels first gives one message for each value instead of
                // one for each pixel.
                EXPECT_EQ(differing, 0) << title << value << " at " << scale;
            }
        }
}
