/*
 * Checks the scrolling view by dragging, flinging and wheeling over a tall strip whose first
 * hundred units are red. The strip records the taps it is handed, its y tells how far it was
 * scrolled, and pixels of the rendered stage tell what is really seen. The view covers 400 units
 * of height from y = 20, so content and stage coordinates differ by that offset and by the scroll
 * position. All tests run in both the ordinary and the low-resolution mode.
 */
#include "menus/widgets/Scroller.h"

#include <gtest/gtest.h>

#include "support/Driver.h"

using platform::Path;
using platform::Point;
using platform::rgb;

namespace {

/// Red in its first hundred units, and blank below.
struct Strip : ScrollContent {
    double currentHeight() const override { return length; }
    void tapListener(Point point) override { taps.push_back(point); }
    void rightClickListener(Point point) override { rightClicks.push_back(point); }

    platform::Shape& band = add<platform::Shape>(platform::Drawing().fill(Path::rect({0, 0, 60, 100}), rgb(0xff0000)));
    double length = 5000;
    std::vector<Point> taps, rightClicks;
};

/// The parameter is the low-resolution mode.
class Scrolling : public testing::TestWithParam<bool> {
protected:
    Scrolling() {
        platform::stage().addChild(view);
        view.setLowRes(GetParam());
    }

    /// Drags upward at an even speed, lets go, and gives the distance of the glide.
    double glideAfter(int frames, double unitsPerFrame) {
        strip.y = 0;
        play.moveTo({30, 400});
        play.press();
        // Even steps with one frame each give the drag a steady speed, on which the length of the
        // glide depends.
        for (int frame = 1; frame <= frames; ++frame) {
            play.moveTo({30, 400 - frame * unitsPerFrame});
            play.frames();
        }
        play.release();
        // Only the way after the release counts, so the position is noted before the glide has
        // time to run.
        const double released = strip.y;
        play.wait(2000);
        return released - strip.y;
    }

    bool showsRedAt(int y) { return play.picture(896, 480).pixel(30, y) == rgb(0xff0000); }

    // The order matters: the driver is built before the strip and the view that go on its stage,
    // and is destroyed after them.
    Driver play = Driver::playing();
    Strip strip;
    Scroller view{strip, {10, 20, 60, 400}};

private:
    void SetUp() override { play.key('p'); }
};

}

// Only the vertical distance decides between tap and drag; the 120 units sideways do not matter.
TEST_P(Scrolling, AMoveOfTwentyIsATapAndOneMoreIsADrag) {
    strip.y = -1000;
    play.drag({30, 200}, {150, 220});
    // The tap is reported where the pointer was released, in the coordinates of the content: 150 -
    // 10 = 140, and 220 - 20 + 1000 = 1200.
    EXPECT_EQ(strip.taps, (std::vector{Point{140, 1200}}));
    EXPECT_EQ(strip.y, -1000);

    play.drag({30, 200}, {30, 221});
    EXPECT_EQ(strip.taps.size(), 1u);
    EXPECT_NEAR(strip.y, -979, 1);

    strip.y = -500;
    play.click({30, 40}, platform::MouseButton::Right);
    EXPECT_EQ(strip.rightClicks, (std::vector{Point{20, 520}}));
}

TEST_P(Scrolling, ADragMovesTheContentByThePointersDistanceOnTheStage) {
    platform::Node stretched;
    platform::stage().addChild(stretched);
    for (const double scale : {0.5, 2.0}) {
        stretched.scaleY = scale;
        stretched.addChild(view);
        // Switching the mode away and back makes the view take it up anew under the changed scale.
        view.setLowRes(!GetParam());
        view.setLowRes(GetParam());
        strip.y = -1000;
        play.drag({30, 100}, {30, 160});
        // The content moves by 60 at either scale, from -1000 to -940.
        EXPECT_NEAR(strip.y, -940, 1) << scale;
    }
}

TEST_P(Scrolling, ThePictureFollowsTheContentAndIsCutAtTheView) {
    EXPECT_TRUE(showsRedAt(110));
    // Moving up by 60 leaves the red between -40 and 60 on the stage. It shows at 50 but not at
    // 70, and at 15 it is cut off because the view begins at 20.
    play.drag({30, 300}, {30, 240}, 60);
    EXPECT_TRUE(showsRedAt(50));
    EXPECT_FALSE(showsRedAt(70));
    EXPECT_FALSE(showsRedAt(15));

    strip.band.visible = false;
    // The low-resolution mode goes on showing the picture it has until redrawContent, while the
    // other mode shows the change at once.
    EXPECT_EQ(showsRedAt(50), GetParam());
    view.redrawContent();
    EXPECT_FALSE(showsRedAt(50));

    strip.band.visible = true;
    view.setLowRes(!GetParam());
    EXPECT_TRUE(showsRedAt(50));
}

TEST_P(Scrolling, AFlingGlidesByItsSpeedAndItsLength) {
    EXPECT_EQ(glideAfter(60, 1), 0);
    // At top speed: 2 units a millisecond, of which each frame of 8.3 ms keeps 95%.
    EXPECT_NEAR(glideAfter(12, 20), 333, 5);
    // Half the length gives half the speed, of which a frame keeps 91.25%.
    EXPECT_NEAR(glideAfter(6, 20), 95, 3);
}

TEST_P(Scrolling, APressStopsAGlide) {
    play.moveTo({30, 200});
    play.wheel(-1);
    play.frames(2);
    play.press();
    const double caught = strip.y;
    play.release();
    play.wait(500);
    // Proves that the strip was moving at all when it was caught.
    EXPECT_LT(caught, 0);
    EXPECT_EQ(strip.y, caught);
}

// Content shorter than the view has nowhere to go, so it may only give way by up to 10 units and
// spring back.
TEST_P(Scrolling, ShortContentOnlyOvershootsAndComesBack) {
    strip.length = 100;
    EXPECT_EQ(glideAfter(12, 20), 0);
    for (const int delta : {-1, 1}) {
        play.moveTo({30, 200});
        play.wheel(delta);
        play.frames();
        // Multiplying by the direction lets one check serve for both: the strip must move the way
        // of the wheel.
        EXPECT_GT(strip.y * delta, 0);
        EXPECT_LE(strip.y * delta, 10);
        play.wait(150);
        EXPECT_EQ(strip.y, 0);
    }
}

TEST_P(Scrolling, TheWheelStopsAtTheEnd) {
    strip.length = 500;
    play.moveTo({30, 200});
    // The end lies at 400 - 500 = -100. One notch goes 83 units, and the second is cut short there
    // instead of reaching -166.
    for (const double expected : {-83.0, -100.0}) {
        play.wheel(-1);
        // A frame may come within the same millisecond.
        platform::runtime().runFrame();
        play.wait(600);
        EXPECT_NEAR(strip.y, expected, 3);
    }
}

// This covers the whole suite, including the test that stands below it.
INSTANTIATE_TEST_SUITE_P(BothModes, Scrolling, testing::Bool());

TEST_P(Scrolling, AListFadesOutAtAnEndBeyondWhichItGoesOn) {
    strip.band.setDrawing(platform::Drawing().fill(Path::rect({0, 0, 60, strip.length}), rgb(0xff0000)));
    // Anything but the full red counts as faded, so a partly transparent edge is enough.
    const auto fadesAt = [&](int y) { return !showsRedAt(y); };
    view.redrawContent();
    play.frames();
    EXPECT_FALSE(fadesAt(25));
    EXPECT_TRUE(fadesAt(416));

    strip.y = -2000;
    view.redrawContent();
    play.frames();
    EXPECT_TRUE(fadesAt(23));
    EXPECT_TRUE(fadesAt(416));

    // This is the end of the list, with its last unit at the bottom of the view, so only the upper
    // edge may fade.
    strip.y = 400 - strip.length;
    view.redrawContent();
    play.frames();
    EXPECT_TRUE(fadesAt(23));
    EXPECT_FALSE(fadesAt(410));
}
