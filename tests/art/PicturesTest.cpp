/*
 * Checks the pictures behind the animations: which frames are shared, how they cycle, how they
 * follow the chosen floor and where their ink lies. Animation hands out shared frames by kind and
 * scale, art::Sheet paints them and PictureCache lends out whole layers. Some tests compare
 * pointers, to see whether a bitmap is the same object, and others compare the pixels themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/Sheet.h"
#include "game/Animation.h"
#include "game/Lasting.h"
#include "support/Driver.h"

using platform::Bitmap;

namespace {

std::vector<std::uint32_t> pixelsOf(const Bitmap& bitmap) {
    // Reads the whole bitmap from its first row on, which relies on the rows lying one after
    // another in memory.
    return {bitmap.row(0), bitmap.row(0) + bitmap.rect().area()};
}

}

TEST(Pictures, OneKindSharesItsFramesUntilAnotherScaleIsAskedFor) {
    const Driver program;
    Animation first(C::GFX_BALL_BONUS, 2), second(C::GFX_BALL_BONUS, 2);
    // Equal pointers show that the two animations share one bitmap and do not just look alike.
    EXPECT_EQ(first.getBitmapData(), second.getBitmapData());

    const Animation larger(C::GFX_BALL_BONUS, 3);
    // A frame is 24 game pixels wide, so 72 at scale 3. The older animation must still get 48 at
    // scale 2 afterwards.
    EXPECT_EQ(larger.getBitmapData()->width(), 72);
    first.setBitmapIndex(5);
    EXPECT_EQ(first.getBitmapData()->width(), 48);
}

TEST(Pictures, TheCycleWrapsAround) {
    const Driver program;
    Animation fourFrames(C::GFX_TARGET, 1);
    fourFrames.update(2.25);
    // Updates count in whole cycles: 2.25 cycles of four frames are 9 frames, and 9 modulo 4 is 1.
    // Another 0.75 makes three full cycles, back at frame 0.
    EXPECT_EQ(fourFrames.bitmapIndex(), 1);
    fourFrames.update(0.75);
    EXPECT_EQ(fourFrames.bitmapIndex(), 0);
}

TEST(Pictures, ANewFloorReachesPicturesThatAreAlreadyShown) {
    auto play = Driver::playing();
    // Made once, before the floor changes, so a bitmap kept from the start would leave fewer than
    // seven looks.
    const Animation cell(C::GFX_STILL, 2);
    std::set<std::vector<std::uint32_t>> looks;
    for (int floor = 1; floor <= 7; ++floor) {
        play.profile().set(setting::bgType, floor);
        looks.insert(pixelsOf(*cell.getBitmapData()));
    }
    EXPECT_EQ(looks.size(), 7u);
}

TEST(Pictures, EveryStateOfAnEndOrWallHasAnOpaqueLookOfItsOwn) {
    std::vector<int> frames{still::emptyCell};
    for (const EndColour colour : allEndColours)
        for (const bool variant : {false, true})
            frames.insert(frames.end(), {still::pendingWall(colour, variant), still::end(colour, variant, false),
                                         still::end(colour, variant, true)});
    for (int floor = 1; floor <= 7; ++floor) {
        art::Sheet sheet(C::GFX_STILL, 3, floor);
        std::set<std::vector<std::uint32_t>> looks;
        for (const int frame : frames) {
            const auto pixels = pixelsOf(*sheet.frame(frame));
            // The alpha is the top byte, so if the smallest pixel value has it at 0xff, all the
            // others do too.
            EXPECT_GE(*std::min_element(pixels.begin(), pixels.end()), 0xff000000u) << floor << ", " << frame;
            looks.insert(pixels);
        }
        EXPECT_EQ(looks.size(), frames.size());
    }
}

TEST(Pictures, ALayerIsReusedOnlyOnceItsHolderHasLetGo) {
    PictureCache cache;
    auto shown = cache.layer(1);
    const auto prepared = cache.layer(1);
    EXPECT_NE(shown, prepared);

    // Empties the holder and keeps only a weak reference, which shows what becomes of the bitmap
    // without keeping it alive.
    const std::weak_ptr<Bitmap> released = std::exchange(shown, nullptr);
    // The raw pointer does not own the layer, so it is free again after this line. Asking for
    // another scale then lets go of it.
    const Bitmap* next = cache.layer(1).get();
    EXPECT_EQ(next, released.lock().get());
    EXPECT_EQ(cache.layer(2)->width(), 2 * C::GAME_WIDTH);
    EXPECT_TRUE(released.expired());
}

TEST(Pictures, AFramesInkSpansJustTheColumnsThatHoldAnything) {
    const Driver program;
    for (const int scale : {1, 3}) {
        art::Sheet glyphs(C::GFX_NUMBERS, scale);
        for (int frame = 0; frame < glyphs.frameCount(); ++frame) {
            const platform::SharedBitmap glyph = glyphs.frame(frame);
            const auto inks = [&](int x) {
                for (int y = 0; y < glyph->height(); ++y)
                    if (glyph->row(y)[x] != 0) return true;
                return false;
            };
            const auto [first, end] = glyphs.inkOf(frame);
            ASSERT_LT(first, end) << frame;
            // The ink is a half-open range, end not included. Columns inside it must all hold
            // something, so a gap within a glyph would fail as well.
            for (int x = 0; x < glyph->width(); ++x) EXPECT_EQ(inks(x), x >= first && x < end) << frame << " " << x;
        }
    }
}
