/*
 * Sets off destruction effects in a DestructionPool, moves them on step by step and checks how
 * many groups and pieces there are and what they paint. The style comes from the current profile,
 * so destroy() stores it there before it calls the pool. Groups stay in the pool when their
 * effects are over and only their pieces turn invisible, which is why groups() and running() are
 * counted separately. Tests that draw the pool step it on afterwards until it is empty, so one
 * effect does not show in the next picture.
 */
#include "game/DestructionPool.h"

#include <gtest/gtest.h>

#include "art/Effects.h"
#include "game/DestructionEffects.h"
#include "game/Lasting.h"
#include "support/Driver.h"

namespace {

class Destruction : public testing::Test {
protected:
    void destroy(C::DestructionStyle style, EndColour colour = EndColour::Blue) {
        program.profile().set(setting::destructionStyle, style);
        pool.makeDestructionVisualEffect(colour, 100, 200);
    }
    void steps(int count, bool fast = true) {
        while (count-- > 0) pool.updateDestructionVisualEffects(fast, true);
    }
    std::size_t groups() const { return pool.groups().children().size(); }
    // Finished pieces remain children of their group, so only the visible ones count as running.
    int running() const {
        int count = 0;
        for (const auto* group : pool.groups().children())
            for (const auto* effect : group->children()) count += effect->visible;
        return count;
    }

    Driver program = Driver::atMainMenu();
    DestructionPool pool{2};
};

}

TEST_F(Destruction, ThePoolGrowsOnlyWhileEffectsOverlap) {
    destroy(C::DESTRUCTION_STYLE_OFF);
    EXPECT_EQ(groups(), 0u);
    destroy(C::DESTRUCTION_STYLE_SHAPES);
    steps(10);
    // The first effect is 10 steps old here, so the second needs a group of its own and 2 * 30
    // pieces run. After 183 more steps both are past their 180, and the third takes over a free
    // group: still two groups, with 30 pieces running.
    destroy(C::DESTRUCTION_STYLE_SHAPES);
    EXPECT_EQ(running(), 60);
    steps(183);
    destroy(C::DESTRUCTION_STYLE_SHAPES);
    EXPECT_EQ(groups(), 2u);
    EXPECT_EQ(running(), 30);
}

TEST_F(Destruction, EachStyleReplacesTheLastAndLivesTwiceAsLongAtSlowSpeed) {
    const struct {
        C::DestructionStyle style;
        int pieces, stepsWhenFast;
    } cases[]{{C::DESTRUCTION_STYLE_SHAPES, 30, 180},
              {C::DESTRUCTION_STYLE_SMOKE, 7, 420},
              {C::DESTRUCTION_STYLE_EXPLOSION, 1, 96}};
    for (const auto& effect : cases) {
        for (const bool fast : {true, false}) {
            destroy(effect.style);
            // One group serves all the styles in turn, because each effect has run out before the
            // next begins.
            EXPECT_EQ(groups(), 1u);
            EXPECT_EQ(running(), effect.pieces);
            // Stops one step short of the end and then passes it by two. Shapes at slow speed live
            // 2 * 180 = 360 steps: something still runs after 359 and nothing after 362.
            steps(effect.stepsWhenFast * (fast ? 1 : 2) - 1, fast);
            EXPECT_GT(running(), 0);
            steps(3, fast);
            EXPECT_EQ(running(), 0);
        }
    }
}

TEST_F(Destruction, AfterTheLastExplosionComesTheFirst) {
    // Which explosion comes next depends on a value that outlives the pool, so it is set here by
    // hand. After 2, the last of the three, the turn goes back to the first.
    zvc->lasting().lastExplosion = 2;
    destroy(C::DESTRUCTION_STYLE_EXPLOSION);
    const auto& explosion = static_cast<PoofExplosion&>(*pool.groups().children()[0]->children()[0]);
    EXPECT_EQ(explosion.currentFrame(), 1);
    // An explosion lives 96 fast steps, so this is its last step in view.
    steps(95);
    EXPECT_EQ(explosion.currentFrame(), 22);
}

TEST_F(Destruction, EveryStyleShowsTheColourOfTheEndThatWasLost) {
    // Fire is red and orange whatever burns, so only blue tells the ends apart.
    const auto blueAfterACrash = [&](C::DestructionStyle style, EndColour colour) {
        destroy(style, colour);
        // Late enough that the explosion's flash has given way to what it threw.
        steps(40);
        // The point given to the pool, 100, 200, is the middle of this picture.
        platform::Bitmap picture(200, 400);
        picture.draw(pool);
        int blue = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const platform::Colour shade = picture.pixel(x, y);
                // A pixel counts as blue if it is more than a quarter opaque and its blue exceeds
                // its red by over 60, which leaves out grey smoke and white light.
                blue += shade.a > 64 && shade.b > shade.r + 60;
            }
        // The longest effect, smoke, lives 420 fast steps, so 840 empty the pool before the next
        // call.
        steps(840);
        return blue;
    };
    for (const auto style : {C::DESTRUCTION_STYLE_SHAPES, C::DESTRUCTION_STYLE_SMOKE, C::DESTRUCTION_STYLE_EXPLOSION}) {
        const int ofBlue = blueAfterACrash(style, EndColour::Blue), ofRed = blueAfterACrash(style, EndColour::Red);
        EXPECT_GT(ofBlue, 100) << style;
        // Comparing with the red end rules out blue that a style would show whatever was lost.
        EXPECT_GT(ofBlue, 10 * ofRed) << style;
    }
}

TEST_F(Destruction, EveryStyleCoversWellBeyondTheLostEndsCellAtOnce) {
    // A third of a second after the crash, in cells of the chamber.
    const struct {
        C::DestructionStyle style;
        double cells;
    } cases[]{{C::DESTRUCTION_STYLE_SHAPES, 1.4}, {C::DESTRUCTION_STYLE_SMOKE, 2}, {C::DESTRUCTION_STYLE_EXPLOSION, 4}};
    for (const auto& effect : cases) {
        destroy(effect.style);
        steps(40);
        platform::Bitmap picture(200, 400);
        picture.draw(pool);
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) covered += picture.pixel(x, y).a > 64;
        // The pool is drawn at a scale of 2.
        EXPECT_GT(covered, effect.cells * C::CELL_WIDTH * C::CELL_HEIGHT * 4) << effect.style;
        steps(840);
    }
}

TEST(Explosion, EveryFrameKeepsWithinThePictureItIsPaintedInto) {
    const platform::Rect picture{-art::explosionReach, -art::explosionReach, 2 * art::explosionReach,
                                 2 * art::explosionReach};
    for (const EndColour colour : allEndColours)
        for (int frame = art::explosions[0].born; frame <= art::explosions[2].final; ++frame) {
            const platform::Rect painted = art::drawExplosion(frame, colour).paintedBounds();
            // A union that equals the picture means that the painted bounds do not stick out on
            // any side. The frames run from the birth of the first explosion to the end of the
            // third.
            EXPECT_EQ(painted.united(picture), picture) << frame;
        }
}
