#include "playfield/DestructionPool.h"

#include <gtest/gtest.h>

#include "game/Lasting.h"
#include "playfield/DestructionEffects.h"
#include "support/Driver.h"

namespace {

class Destruction : public testing::Test {
protected:
    void destroy(C::DestructionStyle style) {
        program.profile().set(setting::destructionStyle, style);
        pool.makeDestructionVisualEffect(EndColour::Blue, 100, 200);
    }
    void steps(int count, bool fast = true) {
        while (count-- > 0) pool.updateDestructionVisualEffects(fast, true);
    }
    std::size_t groups() const { return pool.groups().children().size(); }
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
            EXPECT_EQ(groups(), 1u);
            EXPECT_EQ(running(), effect.pieces);
            steps(effect.stepsWhenFast * (fast ? 1 : 2) - 1, fast);
            EXPECT_GT(running(), 0);
            steps(3, fast);
            EXPECT_EQ(running(), 0);
        }
    }
}

TEST_F(Destruction, AfterTheLastExplosionComesTheFirst) {
    zvc->lasting().lastExplosion = 2;
    destroy(C::DESTRUCTION_STYLE_EXPLOSION);
    const auto& explosion = static_cast<PoofExplosion&>(*pool.groups().children()[0]->children()[0]);
    EXPECT_EQ(explosion.currentFrame(), 1);
    steps(95);
    EXPECT_EQ(explosion.currentFrame(), 22);
}
