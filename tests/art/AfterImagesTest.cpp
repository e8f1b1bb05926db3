/*
 * Adds fading ghosts to an AfterImages layer and samples one pixel to see how opaque they are and
 * which lies on top. The fixture's open() must come first, because ghosts added before that frame
 * has passed are thrown away. After that the clock of the Driver ages them, and the speed is asked
 * for through a callback that reads the fixture's flag.
 */
#include "game/AfterImages.h"

#include <gtest/gtest.h>

#include "support/Driver.h"

using platform::rgb;

namespace {

class Ghosts : public testing::Test {
protected:
    void open() {
        ghosts.stopIgnoringGhostsNextFrame();
        program.frames();
    }
    void add(C::GhostType kind, int lifetime, double startAlpha = 1, std::uint32_t colour = 0xffffff) {
        ghosts.addGhost(0, 0, std::make_shared<platform::Bitmap>(32, 24, rgb(colour)), lifetime, kind, startAlpha);
        ghosts.showNewGhosts();
    }
    // Without a bitmap this gives a transparent colour, so a dropped ghost reads as alpha 0.
    platform::Colour shown() const { return ghosts.bitmap() ? ghosts.bitmap()->pixel(5, 5) : platform::Colour{}; }

    Driver program = Driver::atMainMenu();
    bool fast = true;
    // The callback reads fast when it is called, so a test can change the speed of an existing
    // object.
    AfterImages ghosts{1, &program.profile(), [this] { return fast; }};
};

}

TEST_F(Ghosts, OfTheLevelsSetUpAreDropped) {
    ghosts.stopIgnoringGhostsNextFrame();
    add(C::GHOST_TYPE_BALL, 500);
    program.frames();
    EXPECT_EQ(shown().a, 0);
    add(C::GHOST_TYPE_BALL, 500);
    EXPECT_EQ(shown().a, 254);
}

TEST_F(Ghosts, FadeAlongTheCurveOfTheirKindAndLastTwiceAsLongAtSlowSpeed) {
    // Half way is start alpha times a power of one half: 0.5 * 0.5 = 0.25 for the ball, 0.5^3.5 =
    // 0.088 for the wall under construction and 0.5^1.5 = 0.354 for the failed one.
    const struct {
        C::GhostType kind;
        bool fast;
        double startAlpha, halfWay;
    } cases[]{
        {C::GHOST_TYPE_BALL, true, 0.5, 0.25},
        {C::GHOST_TYPE_BLACK_WALL_FILL, false, 1, 0.5},
        {C::GHOST_TYPE_SINGLE_BLACK_WALL_CONSTRUCTION, true, 1, 0.088},
        {C::GHOST_TYPE_PENDING_WALL_FAILURE, true, 1, 0.354},
    };
    open();
    for (const auto& ghost : cases) {
        fast = ghost.fast;
        // A lifetime of 500 means 500 ms at fast speed and 1000 ms at slow, so half of it is 250
        // or 500.
        const int half = fast ? 250 : 500;
        add(ghost.kind, 500, ghost.startAlpha);
        program.wait(half);
        EXPECT_NEAR(shown().a / 255.0, ghost.halfWay, 0.025) << ghost.kind;
        program.wait(half + 20);
        EXPECT_TRUE(ghosts.bitmap()->isKnownClear(ghosts.bitmap()->rect())) << ghost.kind;
    }
}

TEST_F(Ghosts, OfAtomsLieOverThoseOfWalls) {
    open();
    // The atom is added first and still ends on top: the kind decides, not the order.
    add(C::GHOST_TYPE_BALL, 500, 1, 0xff0000);
    add(C::GHOST_TYPE_BLACK_WALL_FILL, 500, 1, 0x0000ff);
    EXPECT_GT(shown().r, 250);
}
