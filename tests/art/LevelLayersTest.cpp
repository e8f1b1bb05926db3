/*
 * Paints walls, separation lines and borders into the layers of a level and compares single pixels
 * or whole cells with what they should be. The first tests hold a LevelLayers at scale 1 directly,
 * so game pixels and bitmap pixels are the same, and they decide themselves when the background
 * picture arrives. The border tests resume a real board at scale 2 and read the picture that was
 * drawn for it.
 */
#include "game/LevelLayers.h"

#include <gtest/gtest.h>

#include "art/Pieces.h"
#include "game/SeparationLines.h"
#include "support/Driver.h"

using platform::Bitmap;
using platform::Colour;
using platform::rgb;

namespace {

constexpr Colour wallColour = rgb(0x336699), pictureColour = rgb(0xff8000);

/// A level at render scale 1 whose only wall is its first cell.
class Walls : public testing::Test {
protected:
    Colour shownAt(int x, int y) const { return layers.background().pixel(x, y); }
    Colour shownWall() const { return shownAt(5, 5); }
    void paintWall() { layers.paintWallOnBackground(LevelLayers::Wall::Solid, 0, 0); }

    Driver program;
    platform::Node level;
    // The level must outlive its layers, which hold on to it by reference, so it is declared
    // before them. The last argument is a callback through which the wall in the first cell can be
    // painted again.
    LevelLayers layers{level, 1, {7, "336699", true}, nullptr, [this] { paintWall(); }};
};

}

TEST_F(Walls, WaitUnseenForTheirPictureThenGiveUpAndStillTakeItLate) {
    EXPECT_TRUE(level.visible);
    paintWall();
    // A painted wall hides the level while its picture is awaited. The wait lasts 119 frames, and
    // the 120th shows the wall in its plain colour.
    program.frames(119);
    EXPECT_FALSE(level.visible);

    program.frames();
    EXPECT_TRUE(level.visible);
    EXPECT_EQ(shownWall(), wallColour);

    // The picture comes after the level has given up on it and still replaces the plain colour,
    // with no further call from the test.
    layers.backgroundLoaded(Bitmap(56, 30, pictureColour));
    EXPECT_EQ(shownWall(), pictureColour);
}

TEST_F(Walls, TurnPlainAFrameAfterTheirPictureIsFoundMissing) {
    paintWall();
    layers.bgNotFound();
    // Once the picture is known to be missing a single frame is enough, without the 120 of the
    // ordinary wait.
    program.frames();
    EXPECT_TRUE(level.visible);
    EXPECT_EQ(shownWall(), wallColour);
}

TEST_F(Walls, CentreASquarePictureOverItsStretchedCopy) {
    // The square is drawn twice: stretched to 896 across, where its blue strip of 60 ends at 112,
    // and unstretched in the middle, where it begins at (896 - 480) / 2 = 208 and its strip ends
    // at 268.
    Bitmap square(480, 480, pictureColour);
    square.fill({0, 0, 60, 480}, rgb(0x0000ff));
    layers.backgroundLoaded(square);
    for (int column = 0; column < C::COLUMNS; ++column)
        layers.paintWallOnBackground(LevelLayers::Wall::Solid, column * 32, 0);

    EXPECT_EQ(shownAt(5, 5), rgb(0x0000ff));
    // 122 lies ten pixels past the stretched strip. The orange has no blue of its own, so what is
    // found here has bled over from the strip.
    EXPECT_GT(shownAt(122, 5).b, 20) << "the band is blurred";
    // 200 lies just left of the centred copy, 209 in its strip and 270 just past that strip.
    EXPECT_EQ(shownAt(200, 5), pictureColour);
    EXPECT_EQ(shownAt(209, 5), rgb(0x0000ff));
    EXPECT_EQ(shownAt(270, 5), pictureColour);
}

TEST_F(Walls, SeparationLinesAreCentredAndKeepClearOfTheAtoms) {
    constexpr Colour red = rgb(0xff0000);
    const auto marks = [&](int distance, int y) {
        // Each call draws on a row of its own, so an earlier line cannot show in a later result.
        drawSeparationLine(layers, {100, 1.0 * y}, {100.0 + distance, 1.0 * y}, red, true);
        std::string row;
        for (int x = 114; x < 126; ++x) row += shownAt(x, y) == red ? '#' : '.';
        return row;
    };
    EXPECT_EQ(marks(32, 100), "............");
    // With ends at 100 and 140, the marks take columns 117 to 121, around the middle. Ends only 32
    // apart leave no room for a line.
    EXPECT_EQ(marks(40, 200), "...#####....");
}

TEST(Borders, AreCutWhereAnEdgeEndsAndLeftOutAlongTheChamberWall) {
    const Board board{
        .atoms = {{{20, 15}}},
        .walls = {{{2, 2}, {2, 2}}, {{5, 2}, {7, 2}}, {{10, 2}, {10, 4}}, {{11, 2}, {11, 2}}, {{0, 0}, {0, 0}}}};
    auto play = Driver::resuming(board, {.configure = [](Profile& p) { p.set(setting::showWallBorder, true); }});
    // The borders are the last child of the layers, and the cast relies on that child being a
    // Picture.
    const Bitmap& borders = *static_cast<platform::Picture*>(play.level().layers().children().back())->bitmap();

    // Left and right are meant as seen when facing out of the cell. The run from 5 to 7 ends in
    // the west, which is left when facing north and right when facing south. Cell 0, 0 has no
    // north or west border because the chamber wall is there, and 3, 2 is open and has none at
    // all.
    const std::pair<Spot, std::vector<int>> cases[]{
        {{2, 2}, {C::CELLBORDERGFX_N_CUT, C::CELLBORDERGFX_E_CUT, C::CELLBORDERGFX_S_CUT, C::CELLBORDERGFX_W_CUT}},
        {{5, 2}, {C::CELLBORDERGFX_N_CUT_LEFT, C::CELLBORDERGFX_S_CUT_RIGHT, C::CELLBORDERGFX_W_CUT}},
        {{6, 2}, {C::CELLBORDERGFX_N_UNCUT, C::CELLBORDERGFX_S_UNCUT}},
        {{10, 4}, {C::CELLBORDERGFX_E_CUT_RIGHT, C::CELLBORDERGFX_S_CUT, C::CELLBORDERGFX_W_CUT_LEFT}},
        {{0, 0}, {C::CELLBORDERGFX_E_CUT, C::CELLBORDERGFX_S_CUT}},
        {{10, 2}, {C::CELLBORDERGFX_N_CUT_LEFT, art::firstInnerCorner + 2, C::CELLBORDERGFX_W_CUT_RIGHT}},
        {{3, 2}, {}},
    };
    Animation sheet(C::GFX_CELL_BORDERS_LIGHT, 2);
    for (const auto& [spot, pieces] : cases) {
        Bitmap expected(64, 48);
        for (const int piece : pieces) {
            sheet.setBitmapIndex(piece);
            // The pieces are laid over one another in a cell of 64 by 48, the size of 32 by 24 at
            // scale 2, and must then match the drawn cell pixel for pixel.
            expected.blend(*sheet.getBitmapData(), 0, 0);
        }
        for (int y = 0; y < 48; ++y)
            ASSERT_TRUE(
                std::equal(expected.row(y), expected.row(y) + 64, borders.row(spot.row * 48 + y) + spot.column * 64))
                << spot.column << ", " << spot.row;
    }
}

TEST(Borders, RunUnbrokenIntoAnInnerCorner) {
    // Cell 11, 3 is open, with wall to its north and to its west.
    const Board board{.atoms = {{{20, 15}}}, .walls = {{{10, 2}, {10, 4}}, {{11, 2}, {11, 2}}}};
    auto play = Driver::resuming(board, {.configure = [](Profile& p) { p.set(setting::showWallBorder, true); }});
    const Bitmap& borders = *static_cast<platform::Picture*>(play.level().layers().children().back())->bitmap();
    // At scale 2 the corner of the open cell lies at 704, 144, and the rim is 4 pixels deep on the
    // wall side of each edge.
    constexpr int scale = 2, rim = 2 * scale, cornerX = 11 * 32 * scale, cornerY = 3 * 24 * scale;

    for (int depth = 1; depth <= rim; ++depth) {
        // The colour at each depth is sampled well away from the corner. The loops then demand the
        // same colour from there right through the corner, so neither a gap nor a seam can hide in
        // it.
        const platform::Colour along = borders.pixel(cornerX + 40, cornerY - depth);
        const platform::Colour down = borders.pixel(cornerX - depth, cornerY + 30);
        for (int x = cornerX - rim; x < cornerX + 32; ++x) EXPECT_EQ(borders.pixel(x, cornerY - depth), along) << x;
        for (int y = cornerY - rim; y < cornerY + 24; ++y) EXPECT_EQ(borders.pixel(cornerX - depth, y), down) << y;
    }
}
