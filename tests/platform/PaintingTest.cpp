/*
 * Checks painting by comparing it with a second way to get the same pixels: a fresh screen, a
 * plain fill, or arithmetic written out in the test. The tests on the Painting fixture put nodes
 * on the stage and read the result through Screen or Compositor, often after a Meddler has changed
 * the scene at random; the plain ones work on bitmaps, rasters, kept pieces and damage rectangles
 * directly. Random generators have fixed seeds, and failures name the round, frame or area, so
 * that a failing case can be found again. Pixels are compared for exact equality nearly
 * throughout, so a rounding difference of one step fails.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <random>
#include <thread>

#include "platform/OnADevice.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/paint/Compositor.h"
#include "platform/paint/Damage.h"
#include "platform/paint/Pixels.h"
#include "platform/paint/Raster.h"
#include "platform/paint/ResampledFrames.h"
#include "platform/paint/Resampler.h"

using namespace platform;
using Painting = OnADevice;

namespace {

// The temporary Screen remembers no earlier frame, so it has to paint the whole window from the
// stage as it stands. That makes the result a reference for screens that repaint just their
// damage.
Bitmap paintedAfresh(int width, int height) {
    Bitmap window(width, height);
    Screen().refresh(window);
    return window;
}

// Only the size of a bounds the loops, so b must be at least as wide and high. Whole pixel words
// are compared, so a difference in alpha alone counts too.
int differingPixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.row(y)[x] != b.row(y)[x];
    }
    return count;
}

/// Makes, changes, moves and destroys nodes of every kind at random.
class Meddler {
public:
    // The three bitmaps are between 1 and 200 pixels on a side. They are shared by whatever
    // pictures are made later, so one change to a bitmap can show in several places at once.
    explicit Meddler(unsigned seed) : chance_(seed) {
        for (auto& bitmap : bitmaps_) bitmap = std::make_shared<Bitmap>(1 + below(200), 1 + below(200), colour());
    }

    // Makes one change to the scene. Until there are four nodes it adds one; after that it adds
    // one in about an eighth of the calls and otherwise changes a node or bitmap picked at random.
    // The early return also keeps below() from being called with an empty list's size, which would
    // divide by zero.
    void meddle() {
        if (nodes_.size() < 4 || below(8) == 0) return addNode();
        const int index = below(int(nodes_.size()));
        Node& node = *nodes_[index];
        switch (below(13)) {
        case 0: node.setPosition({real(400), real(250)}); break;
        // The step runs from -1 to just under 1, so the node mostly lands on a fraction of a pixel
        // near its old place.
        case 1: node.x += real(2) - 1; break;
        case 2: node.scaleX = 0.3 + real(1.5), node.scaleY = 0.3 + real(1.5); break;
        // Half the time the factor is 0 and the node stands upright again, so both upright and
        // turned painting are met often.
        case 3: node.rotation = below(2) * real(360); break;
        // real(2) is 1 or more half the time, so about half of these changes make the node fully
        // opaque.
        case 4: node.alpha = std::min(1.0, real(2)); break;
        case 5: node.visible = below(4) != 0; break;
        case 6: node.grouped = !node.grouped; break;
        case 7: node.mask = below(2) ? std::nullopt : std::optional(Path::polygon(corners())); break;
        // A nonzero draw takes the glow away, so about one in three of these changes sets one.
        case 8: node.glow = below(3) ? std::nullopt : std::optional(Glow{colour(), real(8)}); break;
        case 9: attach(node); break;
        // nodes_ owns the nodes and the tree is handed references, so erasing here destroys a node
        // that may still be on the stage, with others under it.
        case 10: nodes_.erase(nodes_.begin() + index); break;
        // This changes pixels without touching a node, so the screen has to learn of it from the
        // bitmap. The box may reach past the bitmap, as it can start at -20 and be up to 250 wide.
        case 11: bitmaps_[below(3)]->fill(PixelRect::around(box()), below(2) ? colour() : Colour{}); break;
        default: redraw(node);
        }
    }

private:
    // Gives 0 to limit - 1. The limit must be above zero, as it is the divisor.
    int below(int limit) { return int(chance_() % limit); }
    // Gives one of 10,000 evenly spaced values from 0 to just under limit: real(400) goes in steps
    // of 0.04 up to 399.96.
    double real(double limit) { return below(10'000) * limit / 10'000; }
    // Half the colours are forced opaque; the others keep whatever alpha was drawn, so that opaque
    // and translucent painting both occur.
    Colour colour() { return argb(chance_() | (below(2) ? 0xff000000 : 0)); }
    // The corner lies between -20 and 40 on both axes, and a width or height may come out as 0.
    Rect box() { return {real(60) - 20, real(60) - 20, real(250), real(200)}; }
    // The lower left corner is either under the upper left one, which makes a rectangle, or 30 to
    // the right of it, which slants that side. Masks of both kinds come up equally often.
    std::vector<Point> corners() {
        const Rect r = box();
        return {r.topLeft(), {r.right(), r.y}, {r.right(), r.bottom()}, {r.x + below(2) * 30, r.bottom()}};
    }

    // The node is stored before it is drawn and attached, because attach() picks a possible parent
    // from nodes_ and so needs at least one entry there.
    void addNode() {
        switch (below(4)) {
        case 0: nodes_.push_back(std::make_unique<Node>()); break;
        case 1: nodes_.push_back(std::make_unique<Shape>()); break;
        case 2: nodes_.push_back(std::make_unique<Picture>()); break;
        default: nodes_.push_back(std::make_unique<Text>(TextStyle{30, colour()}.wrapped(), Rect{0, 0, 150, 0}));
        }
        nodes_.back()->setPosition({real(400), real(250)});
        redraw(*nodes_.back());
        attach(*nodes_.back());
    }

    // Puts the node under another one or on the stage, at an index of 0 to 4 drawn without regard
    // to how many children are there. The contains() check prevents cycles: where the other node
    // lies within this one, the stage is taken instead.
    void attach(Node& node) {
        Node& other = *nodes_[below(int(nodes_.size()))];
        (below(2) && !node.contains(other) ? other : stage()).addChildAt(node, below(5));
    }

    // Gives the node new content according to its real type. A plain Node matches none of the
    // casts and stays without content of its own, serving as a holder for others.
    void redraw(Node& node) {
        if (auto* shape = dynamic_cast<Shape*>(&node)) {
            const Path outline = Path::roundedRect(box(), real(40));
            shape->setDrawing(Drawing()
                                  .blurred(outline, colour(), real(25))
                                  .fill(outline, colour())
                                  .stroke(outline, colour(), real(6)));
        }
        if (auto* picture = dynamic_cast<Picture*>(&node)) picture->setBitmap(bitmaps_[below(3)]);
        // The ring of the Å, the tails of j and q and the underline reach above and below ordinary
        // letters, so damage that followed just the common letter height would leave traces. The
        // random number changes the text's width as well.
        if (auto* text = dynamic_cast<Text*>(&node)) text->setHtml("Åjq <u>" + std::to_string(chance_()) + "</u> W");
    }

    std::mt19937 chance_;
    std::shared_ptr<Bitmap> bitmaps_[3];
    std::vector<std::unique_ptr<Node>> nodes_;
};

}

TEST_F(Painting, OnlyTheDamageGivesTheSamePictureAsEverything) {
    for (const unsigned seed : {1, 2, 3, 4}) {
        Meddler meddler(seed);
        Screen screen;
        // The four seeds give windows 561, 622, 683 and 744 wide, so the stage is painted at a
        // different scale in each run.
        Bitmap window(500 + 61 * seed, 330);
        for (int frame = 0; frame < 120; ++frame) {
            // One, two or three changes go into a frame in turn, so that damage from several
            // changes has to be combined.
            for (int change = 0; change <= frame % 3; ++change) meddler.meddle();
            screen.refresh(window);
            ASSERT_EQ(differingPixels(window, paintedAfresh(window.width(), window.height())), 0)
                << "seed " << seed << ", frame " << frame;
            // A second refresh with nothing touched between must report no damage. Without this
            // check a screen that repainted everything each time would pass the comparison above.
            ASSERT_TRUE(screen.refresh(window).empty()) << "nothing has changed since";
        }
    }
}

TEST_F(Painting, APictureChangedInTheBackgroundWhileTheScreenPaintsIsPaintedNextTime) {
    // A picture decoded beside the frames may change between the screen's look and the end of its painting, which
    // changes bitmaps of its own: in a frame after something moved, and in one that shows the whole window again, as
    // on an exposure, with nothing moved since the last; there as often as the last frame's painting changed them.
    for (const bool exposed : {false, true}) {
        // The second round needs a stage without the first round's picture.
        root.removeAllChildren();
        const auto picture = std::make_shared<Bitmap>(40, 30, rgb(0x0000ff));
        Picture& shown = root.add<Picture>(picture);
        Screen screen;
        Bitmap window(896, 480);
        // The difference of this counter around the first refresh tells how many bitmap changes
        // painting itself made on this thread. The exposed round makes the picture change exactly
        // that often, so that equal counts cannot pass for no change.
        const std::uint64_t before = bitmapRevisionsOfThisThread();
        screen.refresh(window);
        const std::uint64_t paintings = bitmapRevisionsOfThisThread() - before;
        // The cast to void gives both arms of the conditional the same type, which the language
        // asks for when one of them is a void call.
        exposed ? screen.invalidate() : void(shown.x = 10);
        // refresh() is taken apart here into update(), paint() and donePainting(), so that the
        // picture can change after the screen has looked at it and before it is painted.
        const std::vector<PixelRect> damage = screen.update();
        ASSERT_FALSE(damage.empty());
        // join() waits for the changes to end before painting starts, so the two threads do not
        // use the bitmap at the same time. The thread's own revisions do not enter into this
        // thread's count.
        std::thread([&] {
            for (std::uint64_t change = 0; change < (exposed ? paintings : 1); ++change)
                picture->fill(picture->rect(), rgb(0xff0000));
        }).join();
        for (const PixelRect& area : damage) screen.paint(area, window);
        screen.donePainting();
        // The change came after the look, so it must be reported now even if its pixels were
        // already painted. At (20, 20) lies the 40 by 30 picture whether it stands at 0 or at 10.
        EXPECT_FALSE(screen.refresh(window).empty()) << (exposed ? "exposed" : "moved");
        EXPECT_EQ(window.pixel(20, 20), rgb(0xff0000)) << (exposed ? "exposed" : "moved");
    }
}

TEST_F(Painting, AnyAreaPaintedAloneIsAsTheWholeScreenPaintedAtOnce) {
    // Areas with edges anywhere, so that they cut through every kind of node, at any of its edges.
    Meddler meddler(7);
    // The areas have a generator of their own, so changing how they are drawn leaves the Meddler's
    // scenes as they were.
    std::mt19937 chance(9);
    const int width = 620, height = 380;
    for (int frame = 0; frame < 40; ++frame) {
        meddler.meddle();
        meddler.meddle();
        const Bitmap whole = paintedAfresh(width, height);
        // A new screen for each frame holds no pieces from the frame before. It must be given its
        // size and an update before paint() is called, since no refresh() does that here.
        Screen screen;
        screen.resize(width, height);
        screen.update();
        Bitmap window(width, height);
        for (int i = 0; i < 60; ++i) {
            const int x = int(chance() % width), y = int(chance() % height);
            // The corner is inside the window, so the cut area keeps at least one pixel: at x 619
            // in a window 620 wide, it is one column wide.
            const PixelRect area =
                PixelRect{x, y, 1 + int(chance() % 40), 1 + int(chance() % 30)}.intersected(window.rect());
            screen.paint(area, window);
            for (int row = area.y; row < area.bottom(); ++row) {
                for (int column = area.x; column < area.right(); ++column) {
                    ASSERT_EQ(window.row(row)[column], whole.row(row)[column])
                        << "frame " << frame << ", at " << column << ", " << row;
                }
            }
        }
    }
}

// Shown at half size, the two bitmaps of 1792 by 960 fill the window of 896 by 480 exactly, and a
// change to either must cost about as much as its own extent.
TEST_F(Painting, ASmallChangeInALargeBitmapPaintsLittle) {
    const auto board = std::make_shared<Bitmap>(1792, 960, rgb(0x808080));
    const auto clearLayer = std::make_shared<Bitmap>(1792, 960);
    root.add<Picture>(board).setScale(0.5);
    root.add<Picture>(clearLayer).setScale(0.5);
    Screen screen;
    Bitmap window(896, 480);
    screen.refresh(window);

    board->fill({64, 48, 64, 48}, rgb(0x0000ff));
    // The layer was clear already, so clearing it again must add nothing; treated as a change of
    // the whole bitmap it would damage the entire window.
    clearLayer->clear();
    const auto damage = screen.refresh(window);
    ASSERT_EQ(damage.size(), 1u);
    // The filled 64 by 48 pixels cover 32 by 24 in the window, which is 768 pixels. The bound of
    // 1536 leaves room for the margin that resampling may need, but not for much more.
    EXPECT_LT(damage[0].area(), 2 * 32 * 24);
    EXPECT_EQ(window.pixel(32, 24), rgb(0x0000ff));
    EXPECT_EQ(window.pixel(31, 24), rgb(0x808080));
}

TEST_F(Painting, ALargePictureFollowsEachSmallChangeAsAFullRepaintWould) {
    // Resampled and laid in tiles larger than a sprite's, which are mended where they changed: changes that fall
    // across their edges and corners, under a sprite that moves, and in a thin layer above that comes and goes and
    // is opaque in places.
    const auto board = std::make_shared<Bitmap>(620, 380, rgb(0x406080));
    const auto haze = std::make_shared<Bitmap>(310, 190);
    const auto atom = std::make_shared<Bitmap>(40, 40, argb(0xc0ff8020));
    // The haze has half the board's size and twice its scale, so both cover the same 799.8 by
    // 490.2 units of the stage, while their pixels fall on the window's at different fractions.
    root.add<Picture>(board).setScale(1.29);
    root.add<Picture>(haze).setScale(2.58);
    Picture& sprite = root.add<Picture>(atom);
    Screen screen;
    Bitmap window(800, 490);
    screen.refresh(window);
    std::mt19937 chance(11);
    for (int frame = 0; frame < 24; ++frame) {
        const int x = int(chance() % 600), y = int(chance() % 360);
        board->fill({x, y, 1 + int(chance() % 12), 1 + int(chance() % 12)}, argb(0xff000000 | chance()));
        const PixelRect puff{int(chance() % 300), int(chance() % 180), 1 + int(chance() % 40), 1 + int(chance() % 30)};
        // The haze takes the four alphas in turn, so frames 0, 4, 8 and so on fill a clear patch,
        // perhaps over an earlier one, and frames 3, 7, 11 and so on an opaque one that hides the
        // board.
        const std::uint32_t alphas[]{0, 0x40000000, 0x9f000000, 0xff000000};
        haze->fill(puff, argb(alphas[frame % 4] | (chance() & 0x3f3f3f)));
        // Steps of 23.7 and 13.1 put the sprite on changing fractions of a pixel and move it by
        // less than its 40 pixels, so its old and new places overlap.
        sprite.setPosition({3.0 + frame * 23.7, 2.0 + frame * 13.1});
        screen.refresh(window);
        ASSERT_EQ(differingPixels(window, paintedAfresh(window.width(), window.height())), 0) << "frame " << frame;
    }
}

// In a window of 448 by 300 the stage of 896 by 480 is scaled by the smaller of 0.5 and 0.625. It
// becomes 240 high, which leaves bars of 30 above and below, so rows 30 to 269 are white. The red
// box above the stage's top edge lands on rows 20 to 29, within the upper bar, and must still be
// seen there.
TEST_F(Painting, TheStageIsLetterboxedInBlackButNotCutOff) {
    addBox(root, {0, 0, 896, 480});
    addBox(root, {0, -20, 10, 20}, rgb(0xff0000));
    const Bitmap window = paintedAfresh(448, 300);
    EXPECT_EQ(window.pixel(100, 29), rgb(0x000000));
    EXPECT_EQ(window.pixel(100, 30), rgb(0xffffff));
    EXPECT_EQ(window.pixel(447, 269), rgb(0xffffff));
    EXPECT_EQ(window.pixel(2, 25), rgb(0xff0000));
}

TEST_F(Painting, AGroupFadesAsOnePictureAndAMaskCutsIt) {
    Node& group = root.add<Node>();
    addBox(group, {0, 0, 100, 100}, rgb(0xff0000));
    addBox(group, {0, 0, 100, 100}, rgb(0x0000ff));
    group.alpha = 0.5;
    // Without grouping the boxes fade one by one: red over black gives about 128, and the blue box
    // at half strength leaves about 64 of it. Red shining through shows that they were not joined
    // first.
    EXPECT_GT(paintedAfresh(896, 480).pixel(50, 50).r, 50);

    // Grouped, the opaque blue hides the red before the fading, so half of 255 in blue, 0x80, is
    // left and no red at all. The middle of pixel (5, 5) is about 63 from the circle's centre,
    // beyond its radius of 50, so the mask takes it away.
    group.grouped = true;
    group.mask = Path::circle({50, 50}, 50);
    const Bitmap window = paintedAfresh(896, 480);
    EXPECT_EQ(window.pixel(50, 50), rgb(0x000080));
    EXPECT_EQ(window.pixel(5, 5), rgb(0x000000));
}

TEST_F(Painting, SpritesOfAKindShareTheirPiecesAndFollowTheirPictureWhenItChanges) {
    const auto atom = std::make_shared<Bitmap>(48, 48, rgb(0x20c040));
    // The six places differ by eighths of a pixel, from 0 to 5/8, and all show one bitmap, so a
    // single fill must reach six sprites.
    for (int i = 0; i < 6; ++i) root.add<Picture>(atom).setPosition({30.0 + 60 * i + i / 8.0, 40.25});
    Screen screen;
    Bitmap window(896, 480);
    screen.refresh(window);
    atom->fill({0, 0, 24, 48}, rgb(0xc02040));
    screen.refresh(window);
    EXPECT_EQ(differingPixels(window, paintedAfresh(896, 480)), 0);
    // The last sprite is at 330.625 and stands on pixel 331. Its recoloured left half covers
    // columns 331 to 354, so column 335 is within it.
    EXPECT_EQ(window.pixel(335, 60), rgb(0xc02040));
}

TEST_F(Painting, ASpriteStandsOnItsNearestWholePixelAndAllItsPlacesShareOnePiece) {
    // Soft to its edges and resampled, so that a sprite laid even a quarter of a pixel off would differ.
    const auto atom = std::make_shared<Bitmap>(Bitmap::shaded(40, 40, [](int x, int y) {
        // This is the distance from the bitmap's middle along both axes, counted in half pixels.
        // It runs from 2 beside the middle, with alpha 238, to 38 at the rim, with alpha 22;
        // beyond that the pixel is clear.
        const int away = std::abs(2 * x - 39) + std::abs(2 * y - 39);
        return away < 40 ? argb(std::uint32_t(250 - away * 6) << 24 | 0x40c020) : Colour{};
    }));
    Picture& sprite = root.add<Picture>(atom);
    sprite.setScale(1.3);
    // Moves the one sprite and returns a bitmap of its own, so two calls in one expression give
    // the same results in whichever order they are evaluated.
    const auto paintedAt = [&](double x, double y) {
        sprite.setPosition({x, y});
        return paintedAfresh(896, 480);
    };
    // Moving by a whole pixel must change the picture; otherwise the equalities below would hold
    // for an empty or uniform window too.
    ASSERT_GT(differingPixels(paintedAt(40, 30), paintedAt(41, 30)), 0);
    // Parts up to 0.375 round to column 40 and those from 0.625 to column 41. The vertical part is
    // half as large, at most 0.4375, so the row stays 30. The tie at 0.5 is left out.
    for (const double part : {0.125, 0.25, 0.375, 0.625, 0.75, 0.875}) {
        EXPECT_EQ(differingPixels(paintedAt(40 + part, 30 + part / 2), paintedAt(std::round(40 + part), 30)), 0)
            << "at " << part << " of a pixel";
    }

    // The test keeps a share of the compositor's store of pieces, so that it can count them after
    // painting.
    const auto frames = std::make_shared<ResampledFrames>();
    Compositor compositor(frames);
    // Seven more sprites of the same bitmap and scale join the first, at fractions of 1/8 to 7/8.
    // A store that kept a piece per fraction would hold several.
    for (int i = 1; i < 8; ++i) {
        Picture& another = root.add<Picture>(atom);
        another.setScale(1.3);
        another.setPosition({20 + 100 * i + i / 8.0, 200 - i / 8.0});
    }
    compositor.update(root, Matrix::scaling(1), {0, 0, 896, 480});
    Bitmap window(896, 480);
    compositor.paint(window, {0, 0, 896, 480}, 0, 0);
    EXPECT_EQ(frames->count(), 1u) << "one piece for all eight places";
}

TEST_F(Painting, AnAreaPaintedOverBlackIsAllTheScreensWhateverThePieceHeld) {
    // An opaque board under part of the stage, so that some areas lie wholly on it, some partly, some off it; at
    // times faded, so that black shows through it, or cut to a smaller rectangle.
    Node& holder = root.add<Node>();
    auto& board = holder.add<Picture>(std::make_shared<Bitmap>(
        Bitmap::shaded(300, 200, [](int x, int y) { return rgb(0x203040 + (x % 7) * 0x10 + (y % 5) * 0x1000); })));
    board.setPosition({40.5, 30});
    // This generator goes on across the seeds, so the areas differ from seed to seed as the scenes
    // do.
    std::mt19937 chance(5);
    for (const unsigned seed : {1, 2, 3}) {
        Meddler meddler(seed);
        Compositor compositor;
        const PixelRect screen{0, 0, 448, 300};
        for (int frame = 0; frame < 40; ++frame) {
            meddler.meddle();
            // The three changes have periods of 5, 7 and 3 frames, so they occur alone and
            // together: frame 0 has all of them, frame 15 is faded and cut, frame 21 scaled and
            // cut, frame 35 faded and scaled.
            board.alpha = frame % 5 == 0 ? 0.6 : 1;
            board.setScale(frame % 7 == 0 ? 1.5 : 1);
            holder.mask = frame % 3 == 0 ? std::optional(Path::rect({60, 50, 200, 100})) : std::nullopt;
            compositor.update(root, Matrix::scaling(0.5), screen);
            for (int area = 0; area < 8; ++area) {
                // A part can reach past the screen, as 399 + 120 is more than 448 and 259 + 90
                // more than 300. Both ways of painting must agree there as well.
                const PixelRect part{int(chance() % 400), int(chance() % 260), 1 + int(chance() % 120),
                                     1 + int(chance() % 90)};
                // One bitmap starts in magenta, which paintOver() must cover entirely; a pixel it
                // leaves out shows up as a difference. The other is made black by hand and painted
                // in the ordinary way, which gives the wanted result.
                Bitmap over(part.width, part.height, rgb(0xff00ff)), plain(part.width, part.height);
                plain.fill(rgb(0x000000));
                compositor.paintOver(rgb(0x000000), over, part, part.x, part.y);
                compositor.paint(plain, part, part.x, part.y);
                ASSERT_EQ(differingPixels(over, plain), 0)
                    << "seed " << seed << ", frame " << frame << ", area " << part.x << "," << part.y << " "
                    << part.width << "x" << part.height;
            }
        }
    }
}

TEST_F(Painting, AnAreaPaintedStraightIntoTheWindowIsAsPiecesHandedOutWouldMakeIt) {
    // Areas of every size, some across several pieces, some at the window's edges; the rest of the window is left
    // as it was.
    std::mt19937 chance(7);
    for (const unsigned seed : {1, 2}) {
        Meddler meddler(seed);
        Screen screen;
        const int width = 1100, height = 420;
        screen.resize(width, height);
        // Both windows start out the same and receive the same areas in the same order, so they
        // must stay equal as a whole. A pixel written outside the area asked for is therefore
        // found too.
        Bitmap straight(width, height, rgb(0xff00ff)), handed = straight;
        for (int frame = 0; frame < 30; ++frame) {
            meddler.meddle();
            screen.update();
            for (int area = 0; area < 4; ++area) {
                const int x = int(chance() % width), y = int(chance() % height);
                const PixelRect part =
                    PixelRect{x, y, 1 + int(chance() % 1100), 1 + int(chance() % 300)}.intersected(screen.rect());
                screen.paint(part, straight);
                // The area at is given in window coordinates. The piece's pixels for it begin at
                // the piece's own corner and may be fewer than the piece holds, so the copy takes
                // just that width and height.
                screen.paint(part, [&](const Bitmap& piece, const PixelRect& at) {
                    handed.copy(piece, {0, 0, at.width, at.height}, at.x, at.y);
                });
                ASSERT_EQ(differingPixels(straight, handed), 0)
                    << "seed " << seed << ", frame " << frame << ", area " << part.x << "," << part.y << " "
                    << part.width << "x" << part.height;
            }
        }
    }
}

TEST(Bitmaps, TakingAnothersPixelsNotesOnlyTheBlocksThatDiffer) {
    // A puff drawn afresh a little to the right of the one before, beside a square that stays, and a new speck in
    // the corner: only the blocks of 16 pixels that the puff left or entered and the speck's change.
    Bitmap haze(70, 50), drawn(70, 50);
    // The puff moves from columns 10 to 29 to columns 12 to 31. Columns 10 and 11 are left, in the
    // first block, and 30 and 31 entered, in the second; rows 10 to 29 touch two rows of blocks.
    haze.fill({10, 10, 20, 20}, rgb(0x406080, 0.5));
    haze.fill({40, 30, 10, 10}, rgb(0xffffff));
    drawn.fill({12, 10, 20, 20}, rgb(0x406080, 0.5));
    drawn.fill({40, 30, 10, 10}, rgb(0xffffff));
    drawn.fill({65, 45, 5, 5}, rgb(0x000000));
    const std::uint64_t before = haze.revision();
    haze.takeChanges(drawn);
    EXPECT_EQ(differingPixels(haze, drawn), 0);
    // Neighbouring blocks in a row come out as one rectangle, 32 wide, while the rows of blocks
    // stay apart. The speck's blocks start at 64 and 32 and are cut at the bitmap's edge, to 6
    // wide and, in the last row, 2 high. The unchanged square at 40 is not mentioned.
    EXPECT_EQ(haze.changesSince(before),
              (std::vector<PixelRect>{{0, 0, 32, 16}, {0, 16, 32, 16}, {64, 32, 6, 16}, {64, 48, 6, 2}}));
    const std::uint64_t again = haze.revision();
    haze.takeChanges(drawn);
    EXPECT_TRUE(haze.changesSince(again).empty()) << "nothing differs";

    // Sizes that differ cannot be compared block by block, so the entire new area is noted, in
    // strips 16 high with the last cut to 2.
    Bitmap larger(80, 50);
    larger.fill({70, 0, 10, 10}, rgb(0x000000));
    const std::uint64_t resized = haze.revision();
    haze.takeChanges(larger);
    EXPECT_EQ(haze.width(), 80) << "one of another size is taken whole";
    EXPECT_EQ(differingPixels(haze, larger), 0);
    EXPECT_EQ(haze.changesSince(resized),
              (std::vector<PixelRect>{{0, 0, 80, 16}, {0, 16, 80, 16}, {0, 32, 80, 16}, {0, 48, 80, 2}}));
}

TEST(Bitmaps, OverPixelsKeptElsewhereTheyPaintInPlaceAndKeepWhatWasThere) {
    // The vector must outlive the bitmap laid over it. The pixel at column x and row y is the word
    // at y * 40 + x, and the inner block ends the bitmap's life before the words are read below.
    std::vector<std::uint32_t> memory(40 * 30, 0xff102030);
    {
        Bitmap window = Bitmap::over(memory.data(), 40, 30);
        EXPECT_EQ(window.pixel(5, 5), rgb(0x102030)) << "taken as they are";
        const std::uint64_t before = window.revision();
        window.fill({20, 20, 5, 5}, rgb(0xffffff));
        EXPECT_EQ(window.changesSince(before), std::vector{window.rect()}) << "where it changed is not noted";
        // Nothing is known to be clear there, so clearing is done, and it is not known to be clear after.
        window.clear({0, 0, 2, 2});
        EXPECT_FALSE(window.isKnownClear({0, 0, 2, 2}));
        // All of the asked area counts as possibly holding something, although it has just been
        // cleared, because nothing is tracked for pixels kept elsewhere.
        EXPECT_EQ(window.knownContent({0, 0, 2, 2}), (PixelRect{0, 0, 2, 2}));
        // Copying must not share the memory: were the copy laid over the same words, blackening it
        // would blacken the window.
        Bitmap copy = window;
        copy.fill(rgb(0x000000));
        EXPECT_EQ(window.pixel(35, 5), rgb(0x102030)) << "a copy has pixels of its own";
    }
    EXPECT_EQ(memory[22 * 40 + 22], 0xffffffffu);
    EXPECT_EQ(memory[1 * 40 + 1], 0u);
    EXPECT_EQ(memory[5 * 40 + 35], 0xff102030u) << "left in place when the bitmap is gone";
}

// A piece takes 1024 bytes, so the budget of 16384 holds exactly sixteen. Looking for the first
// one makes it the most recent, and the seventeenth therefore pushes out the second instead.
TEST(ResampledPieces, KeepTheMostRecentlyUsedWithinTheirBudget) {
    const int pieceBytes = 16 * 16 * 4;
    ResampledFrames frames(16 * pieceBytes);
    const auto key = [](int revision) {
        return ResampledFrames::Key{std::uint64_t(revision), 8, 8, 16, 16, 2, 2, 0, 0};
    };
    const auto piece = [] { return std::make_shared<Raster::Pixels>(Bitmap(16, 16, rgb(0xffffff))); };
    for (int revision = 1; revision <= 16; ++revision) frames.keep(key(revision), piece());
    ASSERT_NE(frames.find(key(1)), nullptr);
    frames.keep(key(17), piece());
    EXPECT_EQ(frames.bytes(), std::size_t(16 * pieceBytes));
    EXPECT_NE(frames.find(key(1)), nullptr);
    EXPECT_EQ(frames.find(key(2)), nullptr) << "the least recently used goes first";
    // This piece takes 1088 bytes, more than a sixteenth of the budget, and is not kept, whereas
    // the others at exactly a sixteenth were.
    frames.keep(key(18), std::make_shared<Raster::Pixels>(Bitmap(17, 16)));
    EXPECT_EQ(frames.find(key(18)), nullptr) << "too large a share of the budget";
}

TEST(ResampledPieces, AreFoundByAnEqualKeyWhereverItsNoughtsCameFrom) {
    // A place a hair left of a whole pixel rounds to -0, one a hair right to +0: the same phase.
    ResampledFrames frames;
    const auto piece = std::make_shared<Raster::Pixels>(Bitmap(16, 16, rgb(0xffffff)));
    frames.keep({1, 8, 8, 16, 16, 2, 2, 0.0, 0.5}, piece);
    // -0.0 and 0.0 compare equal but have different bits, so a hash taken from the raw bytes would
    // look in the wrong place. The lookup is tried in both directions, and the count of two at the
    // end shows that no key was stored twice.
    EXPECT_EQ(frames.find({1, 8, 8, 16, 16, 2, 2, -0.0, 0.5}), piece);
    frames.keep({2, 8, 8, 16, 16, 2, 2, -0.0, -0.0}, piece);
    EXPECT_EQ(frames.find({2, 8, 8, 16, 16, 2, 2, 0.0, 0.0}), piece);
    EXPECT_EQ(frames.count(), 2u);
}

TEST(ResampledPieces, ComeAndGoInTheOrderOfALeastRecentlyUsedListHoweverMany) {
    // Pieces of several sizes kept and looked for at random, against a plain list of them, the most recent first:
    // the table grows, and pieces leave it from every place.
    const std::size_t budget = 60 * 16 * 16 * 4;
    ResampledFrames frames(budget);
    struct Kept {
        int revision;
        std::shared_ptr<Raster::Pixels> piece;
    };
    std::list<Kept> list;
    std::size_t bytes = 0;
    std::mt19937 chance(5);
    const auto key = [](int revision) {
        return ResampledFrames::Key{std::uint64_t(revision), 8, 8, 16, 16, 2, 2, 0.25 * (revision % 4), 0};
    };
    for (int round = 0; round < 20'000; ++round) {
        const int revision = int(chance() % 300);
        // The list is searched first and the store second. The store's find() also marks a piece
        // as recently used, so a hit must be moved to the front of the list to keep the two in the
        // same order.
        const auto known = std::ranges::find(list, revision, &Kept::revision);
        const std::shared_ptr<Raster::Pixels> found = frames.find(key(revision));
        ASSERT_EQ(found, known == list.end() ? nullptr : known->piece) << "round " << round;
        if (found) {
            // splice() relinks the entry without copying it or changing the list's size, so bytes
            // stays right.
            list.splice(list.begin(), list, known);
            continue;
        }
        const int side = 8 + int(chance() % 9);
        list.push_front({revision, std::make_shared<Raster::Pixels>(Bitmap(side, side, rgb(0xffffff)))});
        frames.keep(key(revision), list.front().piece);
        // The new piece is counted first, then entries leave from the back until the total fits.
        // The body subtracts the last entry's bytes before the loop's step removes it. A new piece
        // is far below the budget, so it is not removed itself.
        for (bytes += std::size_t(side * side * 4); bytes > budget; list.pop_back())
            bytes -= std::size_t(list.back().piece->bitmap.rect().area() * 4);
        ASSERT_EQ(frames.bytes(), bytes);
        ASSERT_EQ(frames.count(), list.size());
    }
}

TEST(Blending, EveryChannelIsRoundedAsPlainArithmeticWouldForEveryAlphaAndValue) {
    // A pixel laid over another keeps its own channels and adds the share of the one below that its alpha leaves;
    // faded first, it is its own share. Every share is rounded half up. Every alpha above meets every value below, in
    // each of the four channels, by each of the ways to lay pixels.
    using pixels::Pixel;
    // Adding half of the divisor before dividing rounds to the nearest whole number in integers.
    // For value 1 and factor 128 it is 511 / 510 = 1, for factor 127 it is 509 / 510 = 0.
    const auto share = [](Pixel value, Pixel factor) { return (2 * value * factor + 255) / 510; };
    const auto channel = [](Pixel pixel, int shift) { return pixel >> shift & 255; };
    for (Pixel alpha = 0; alpha < 256; ++alpha) {
        std::array<Pixel, 256> top, below;
        for (Pixel value = 0; value < 256; ++value) {
            // Scaling by alpha keeps a channel at or below its pixel's alpha, as premultiplied
            // pixels need. The result of laying it is then at most 255, so no channel carries into
            // the next. The offsets make the channels differ, so a mix-up between them is noticed.
            const auto colour = [&](Pixel offset) { return alpha * ((value + offset) % 256) / 255; };
            top[value] = alpha << 24 | colour(32) << 16 | colour(96) << 8 | colour(160);
            below[value] = value << 24 | (value + 64) % 256 << 16 | (value + 128) % 256 << 8 | (value + 192) % 256;
        }
        for (const Pixel factor : {255u, 1u, 77u, 128u, 254u}) {
            std::array<Pixel, 256> laid = below, inQuads = below;
            pixels::blendRow(laid.data(), top.data(), 256, factor);
            // layQuad() takes no factor, so it is compared only where the factor is 255 and fading
            // changes nothing. It is called for four pixels at a time, 64 times for the row.
            for (int i = 0; factor == 255 && i < 256; i += 4) pixels::layQuad(inQuads.data() + i, top.data() + i);
            for (Pixel value = 0; value < 256; ++value) {
                // The pixel's alpha is faded and rounded first, and what the lower pixel keeps is
                // worked out from that rounded value. Rounding once at the end would differ by one
                // for some values.
                const Pixel faded = share(alpha, factor);
                for (const int shift : {0, 8, 16, 24}) {
                    const Pixel expected =
                        share(channel(top[value], shift), factor) + share(channel(below[value], shift), 255 - faded);
                    ASSERT_EQ(channel(laid[value], shift), expected)
                        << "alpha " << alpha << ", below " << channel(below[value], shift) << ", factor " << factor;
                    if (factor == 255) {
                        ASSERT_EQ(inQuads[value], laid[value]) << "in quads";
                    }
                }
            }
        }
    }
}

TEST(Mixing, EveryChannelStepsTowardTheOtherCutTowardZeroForEveryPairOfValues) {
    // Each channel goes a share of the way from its value to the other's, the step in whole numbers cut toward
    // zero both ways. Every value meets nearly every other in each of the four channels; the last quad is short.
    using pixels::Pixel;
    const auto channel = [](Pixel pixel, int shift) { return int(pixel >> shift & 255); };
    for (int value = 0; value < 256; ++value) {
        // A length of 255 is 63 groups of four and three pixels over, so the end of the row is
        // tested as well. It is also why the value 255 is left out of other.
        std::array<Pixel, 255> to, from;
        for (int other = 0; other < 255; ++other) {
            // Turns a value round within 0 to 255 by an offset. The two pixels use different
            // offsets, so one pair of pixels tests different pairs of values in its four channels.
            const auto spin = [](int v, int offset) { return Pixel((v + offset) % 256); };
            to[other] = spin(value, 0) << 24 | spin(value, 64) << 16 | spin(value, 128) << 8 | spin(value, 192);
            from[other] = spin(other, 0) << 24 | spin(other, 96) << 16 | spin(other, 32) << 8 | spin(other, 200);
        }
        // Weight 0 must leave the row as it was and 256 must give the other one exactly; the rest
        // need rounding.
        for (const int weight : {0, 1, 77, 128, 255, 256}) {
            std::array<Pixel, 255> mixed = to;
            pixels::mixRow(mixed.data(), from.data(), 255, weight);
            for (int other = 0; other < 255; ++other) {
                for (const int shift : {0, 8, 16, 24}) {
                    const int a = channel(to[other], shift), b = channel(from[other], shift);
                    // Integer division cuts toward zero, so steps up and down are equally long. By
                    // 128, from 7 toward 10 is 384 / 256 = 1 and gives 8; from 10 toward 7 is -384
                    // / 256 = -1 and gives 9. A plain shift to the right would make the second
                    // step -2.
                    ASSERT_EQ(channel(mixed[other], shift), a + (b - a) * weight / 256)
                        << a << " toward " << b << " by " << weight;
                }
            }
        }
    }
}

TEST(Rasters, LayASpriteAsBlendingWouldOverEveryPartOfIt) {
    // A soft disc with a translucent ring inside, so that rows hold two opaque runs and edges of every width; and
    // scattered pixels, clear, translucent and opaque, in runs of every length.
    std::mt19937 chance(3);
    const Bitmap disc = Bitmap::shaded(37, 29, [](int x, int y) {
        const double distance = std::hypot(x - 18.3, y - 14.1);
        // The disc is solid up to 13.5 from its middle and fades out over the next pixel. Between
        // 5.5 and 8.5 its alpha is 0.4, which parts the opaque run of a middle row in two.
        const double alpha = std::clamp(14.5 - distance, 0.0, 1.0) * (std::abs(distance - 7) < 1.5 ? 0.4 : 1.0);
        return rgb(0x30c0a0 + x * 3 + y * 0x500, alpha);
    });
    const Bitmap scattered = Bitmap::shaded(37, 29, [&chance](int x, int y) {
        // Of the four entries one is clear, one translucent and two opaque, so opaque runs longer
        // than one pixel are common.
        return rgb(0x2080f0 - x * 5 - y * 0x300, std::array{0.0, 0.3, 1.0, 1.0}[chance() % 4]);
    });
    const Bitmap below = Bitmap::shaded(45, 37, [](int x, int y) { return rgb(0x102030 * ((x + y) % 5)); });
    for (const Bitmap* sprite : {&disc, &scattered}) {
        for (const PixelRect& part : {PixelRect{0, 0, 37, 29},
                                      {1, 3, 30, 20},
                                      {2, 0, 33, 29},
                                      {3, 5, 7, 9},
                                      {18, 1, 1, 27},
                                      {5, 10, 32, 6},
                                      {9, 2, 26, 26},
                                      {0, 14, 37, 1},
                                      {0, 6, 37, 17}}) {
            // A tile's rows are laid by the plans made with its pixels where the part holds its whole width, and
            // planned row by row where it cuts them: small tiles give both in one part.
            for (const int tileSize : {64, 8}) {
                // A new raster for each case has no tiles yet, so the maker below is called for
                // those the part needs and none is left from another part.
                Raster raster;
                raster.reset(sprite->rect(), tileSize);
                Bitmap laid = below, blended = below;
                // The maker receives a tile's place in the sprite and returns a bitmap of that
                // size with its own copy of the pixels. Sprite pixel (0, 0) goes to (4, 3) in the
                // target, and the plain blend() below has to use the same offset.
                raster.paint(part, laid, 4, 3, 1,
                             [&](const PixelRect& tile, std::shared_ptr<Raster::Pixels>, const PixelRect&) {
                                 Bitmap pixels(tile.width, tile.height);
                                 pixels.copy(*sprite, tile, 0, 0);
                                 return std::make_shared<Raster::Pixels>(std::move(pixels));
                             });
                blended.blend(*sprite, part, part.x + 4, part.y + 3);
                EXPECT_EQ(differingPixels(laid, blended), 0) << part.x << "," << part.y << " " << part.width << "x"
                                                             << part.height << " in tiles of " << tileSize;
            }
        }
    }
}

TEST(PixelRects, AroundABoxAreTheWholePixelsThatItTouchesWithinTheLimit) {
    const double nothing = std::numeric_limits<double>::quiet_NaN(), limit = 1 << 24;
    // Lower edges are rounded down and upper ones up: 0.5 to 2.5 gives 0 to 3. Edges are held
    // within 2 to the 24th either way, so the box of 2e30 becomes 1 << 25 wide, and one that lies
    // wholly beyond the limit gets no height. A coordinate that is not a number gives an empty
    // rectangle at 0, and a box without width gives the empty one rather than keeping its place.
    const std::pair<Rect, PixelRect> cases[] = {
        {{0.5, 1.25, 2, 0.5}, {0, 1, 3, 1}},
        {{-0.5, -2.75, 1, 1}, {-1, -3, 2, 2}},
        {{3, -4, 5, 6}, {3, -4, 5, 6}},
        // Within a hair of a whole pixel it is taken as on it.
        {{2.0000001, 1.9999999, 1, 1}, {2, 2, 1, 1}},
        {{-1e30, 1e30, 2e30, 1}, {-(1 << 24), 1 << 24, 1 << 25, 0}},
        {{-limit - 0.5, limit - 1.5, 1, 1}, {-(1 << 24), (1 << 24) - 2, 1, 2}},
        {{nothing, 0, 1, 1}, {0, 0, 0, 1}},
        {{1, 1, 0, 5}, {}},
    };
    for (const auto& [box, pixels] : cases) {
        EXPECT_EQ(PixelRect::around(box), pixels) << box.x << ", " << box.y << ", " << box.width << ", " << box.height;
    }
}

TEST(Damage, CoversAllAddedAndLeavesNoTwoThatWouldBeCheaperAsOne) {
    std::mt19937 chance(5);
    for (int round = 0; round < 60; ++round) {
        // Small areas, packed in some rounds and strewn in others, so that some come within reach of each other
        // through any of their four edges and some only after they have grown by merging.
        const int spread = round % 3 == 0 ? 40 : 110, pixelsPerRectangle = round % 2 ? 1024 : 64;
        Damage damage(pixelsPerRectangle);
        // The furthest edge possible is 109 + 19 + 21 = 149, so nothing is cut off at the right or
        // bottom of these 160 pixels. Areas moved past the left or top are cut by fill().
        Bitmap wanted(160, 160), got(160, 160);
        for (int i = 0, count = 1 + int(chance() % 40); i < count; ++i) {
            // A width or height runs from -2 to 21, so empty and even negative areas are passed to
            // add() as well. They must add nothing, and they are left out of the wanted pixels.
            const PixelRect area{int(chance() % spread), int(chance() % spread), int(chance() % 24) - 2,
                                 int(chance() % 24) - 2};
            if (!area.isEmpty()) wanted.fill(area, rgb(0xffffff));
            if (chance() % 2) {
                damage.add(area);
                continue;
            }
            // Something that moved, by a little or by a lot.
            const int reach = chance() % 3 ? 12 : 40;
            const PixelRect moved = area.moved(int(chance() % reach) - reach / 2, int(chance() % reach) - reach / 2);
            if (!moved.isEmpty()) wanted.fill(moved, rgb(0xffffff));
            // The old and the new place are handed over together, and both must be covered.
            damage.add(area, moved);
        }
        const std::vector<PixelRect> areas = damage.take();
        for (const PixelRect& area : areas) {
            ASSERT_FALSE(area.isEmpty());
            got.fill(area, rgb(0xffffff));
        }
        // Covering more than was added is allowed, since merged rectangles take in the space
        // between them; missing a pixel is not.
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) ASSERT_TRUE(wanted.pixel(x, y).a == 0 || got.pixel(x, y).a != 0);
        for (const PixelRect& a : areas) {
            for (const PixelRect& b : areas) {
                // Two rectangles are near if one meets the other grown by 8. They may then stay
                // apart only if their union has more pixels than both together plus the price of
                // one more rectangle.
                if (&a == &b || !a.intersects(b.grown(8))) continue;
                EXPECT_GT(a.united(b).area(), a.area() + b.area() + pixelsPerRectangle) << "left apart though near";
            }
        }
        // take() must leave nothing behind, or the next frame would paint the same areas again.
        EXPECT_TRUE(damage.take().empty());
    }
    // Within 8 pixels on any side they may be merged, and not from 8 pixels on.
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        for (const int gap : {7, 8}) {
            Damage damage;
            damage.add({50, 50, 20, 20});
            // With a gap of 7 the second square starts at 77, beside the first that ends at 70.
            // The union of 47 by 20 has 940 pixels against 800 in the two, and they are merged. At
            // a gap of 8 they are out of reach and stay two, although the union would be just 20
            // pixels larger.
            damage.add({50 + dx * (20 + gap), 50 + dy * (20 + gap), 20, 20});
            EXPECT_EQ(damage.take().size(), gap < 8 ? 1u : 2u) << dx << "," << dy << " " << gap << " apart";
        }
    }
}

TEST(DamageInBands, CoversTheSamePixelsOnceInBandsAndJoinsNeighboursNearerThanTheGap) {
    std::mt19937 chance(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<PixelRect> areas;
        // Sizes start at 0, so some areas are empty. The furthest edge is 89 + 29 = 118, within
        // the 128 pixels compared.
        for (int i = 0, count = 1 + int(chance() % 12); i < count; ++i)
            areas.push_back({int(chance() % 90), int(chance() % 90), int(chance() % 30), int(chance() % 30)});
        const int gap = round % 2 ? 0 : 6;
        const std::vector<PixelRect> bands = inBands(areas, gap);
        Bitmap wanted(128, 128), got(128, 128);
        for (const PixelRect& area : areas) wanted.fill(area, rgb(0xffffff));
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const PixelRect& band = bands[i];
            // Every pixel is looked at before its band is drawn, so an overlap with an earlier
            // band is found whatever the order.
            for (int y = band.y; y < band.bottom(); ++y)
                for (int x = band.x; x < band.right(); ++x) ASSERT_EQ(got.pixel(x, y).a, 0) << "painted twice";
            got.fill(band, rgb(0xffffff));
            if (i == 0) continue;
            const PixelRect& before = bands[i - 1];
            const bool sameBand = before.y == band.y;
            // Rectangles with the same top must share one height and run from left to right with
            // more than the gap between them. With gap 0 the comparison is still strict, so two
            // that touch must have been joined. Any other rectangle starts at or below the bottom
            // of the one before.
            ASSERT_TRUE(sameBand ? before.height == band.height && before.right() + gap < band.x
                                 : before.bottom() <= band.y);
        }
        // Without a gap the pixels must be exactly those asked for; with one, the space between
        // joined neighbours is painted as well.
        if (gap == 0) {
            EXPECT_EQ(differingPixels(wanted, got), 0);
        } else {
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) ASSERT_TRUE(wanted.pixel(x, y).a == 0 || got.pixel(x, y).a != 0);
        }
    }
}

TEST(DamageInRuns, CoversTheSamePixelsOnceInAsFewRunsAsTheRowsAllow) {
    std::mt19937 chance(11);
    for (int round = 0; round < 40; ++round) {
        std::vector<PixelRect> areas;
        for (int i = 0, count = 1 + int(chance() % 12); i < count; ++i)
            areas.push_back({int(chance() % 90), int(chance() % 90), int(chance() % 30), int(chance() % 30)});
        Bitmap wanted(128, 128), got(128, 128);
        for (const PixelRect& area : areas) wanted.fill(area, rgb(0xffffff));
        // inRuns() is given rectangles already parted by disjoint(), so a pixel covered by several
        // areas reaches it once.
        const std::vector<std::vector<PixelRect>> runs = inRuns(disjoint(areas));
        std::array<int, 128> crossingARow{};
        for (const std::vector<PixelRect>& run : runs) {
            for (std::size_t i = 0; i < run.size(); ++i) {
                const PixelRect& area = run[i];
                ASSERT_FALSE(area.isEmpty());
                // A piece may start right where the previous one ends, but not above that. Two
                // pieces that cross the same row can therefore not be in one run.
                ASSERT_TRUE(i == 0 || run[i - 1].bottom() <= area.y) << "a run goes down";
                for (int y = area.y; y < area.bottom(); ++y) {
                    ++crossingARow[std::size_t(y)];
                    for (int x = area.x; x < area.right(); ++x) ASSERT_EQ(got.pixel(x, y).a, 0) << "painted twice";
                }
                got.fill(area, rgb(0xffffff));
            }
        }
        EXPECT_EQ(differingPixels(wanted, got), 0);
        // Pieces crossing one row need a run each, so the fullest row sets the least number
        // possible, and the test asks for exactly that. If all areas are empty, both sides are 0.
        EXPECT_EQ(int(runs.size()), std::ranges::max(crossingARow)) << "as many runs as pieces cross one row";
    }
}

TEST(Bitmaps, CopyReplacesBlendCoversAndBothClip) {
    const Bitmap halfRed(4, 4, rgb(0xff0000, 0.5));
    Bitmap copied(6, 6, rgb(0x0000ff)), blended = copied, faded = copied;
    // At (-2, 4) the 4 by 4 red covers columns 0 and 1 of rows 4 and 5 after clipping. Pixel (1,
    // 5) takes its half alpha as it is, without any blue, and (2, 5) is untouched.
    copied.copy(halfRed, -2, 4);
    blended.blend(halfRed, 4, -2);
    faded.blend(Bitmap(9, 9, rgb(0xffffff)), 0, 0, 213 / 255.0);
    EXPECT_EQ(copied.pixel(1, 5), rgb(0xff0000, 0.5));
    EXPECT_EQ(copied.pixel(2, 5), rgb(0x0000ff));
    // Half red has alpha 128, so it brings 0x80 of red and leaves 127 of the 255 in blue, 0x7f.
    EXPECT_EQ(blended.pixel(5, 1), rgb(0x80007f));
    EXPECT_EQ(blended.pixel(5, 2), rgb(0x0000ff));
    // White at 213 of 255 gives 0xd5 in every channel, and the blue below adds the remaining 42 to
    // its own, which makes 255 again.
    EXPECT_EQ(faded.pixel(5, 5), rgb(0xd5d5ff));
}

TEST(Bitmaps, ATurnedPictureIsSampledBetweenItsFourNearestPixelsAndIsClearBeyond) {
    // Each target pixel's middle, mapped into the source, taken between the four source pixels nearest to it, in
    // 256ths; nothing lies beyond the source's edge.
    const auto sampled = [](const Bitmap& source, const Matrix& matrix, Point middle) {
        // Half a pixel is added so that the whole part of p names the right and lower of the four
        // neighbours, and the fraction the share they get.
        const Point p = matrix.inverted().map(middle) + Point{0.5, 0.5};
        // Up to one pixel past the far edge, one neighbour still lies in the source. The condition
        // is negated as a whole, so a coordinate that is not a number gives a clear pixel too,
        // before the conversion to unsigned.
        if (!(p.x >= 0 && p.y >= 0 && p.x < source.width() + 1 && p.y < source.height() + 1)) return 0u;
        const unsigned fineX = unsigned(p.x * 256), fineY = unsigned(p.y * 256);
        const unsigned right = fineX >> 8, below = fineY >> 8, shareX = fineX & 255, shareY = fineY & 255;
        const unsigned both = shareX * shareY >> 8;
        // The four weights add up to 256 whatever the shares are. With both shares at 128, both is
        // 64 and each weight is 64.
        const unsigned weights[4] = {256 + both - shareX - shareY, shareX - both, shareY - both, both};
        // The arguments are unsigned, so the column left of 0 wraps to a huge number and fails the
        // same comparison that catches the far edge.
        const auto at = [&source](unsigned column, unsigned row) {
            return column < unsigned(source.width()) && row < unsigned(source.height()) ? source.row(int(row))[column]
                                                                                        : 0u;
        };
        const unsigned near[4] = {at(right - 1, below - 1), at(right, below - 1), at(right - 1, below),
                                  at(right, below)};
        unsigned pixel = 0;
        for (const int shift : {0, 8, 16, 24}) {
            // Starting from 128 rounds the division by 256 half up. The largest sum is 255 * 256 +
            // 128, which still gives 255.
            unsigned sum = 128;
            for (int i = 0; i < 4; ++i) sum += (near[i] >> shift & 0xff) * weights[i];
            pixel |= (sum >> 8) << shift;
        }
        return pixel;
    };
    std::mt19937 chance(11);
    const Bitmap source = Bitmap::shaded(23, 17, [&chance](int, int) { return argb(chance() | 0x30000000); });
    for (const double degrees : {0.5, 17.0, 45.0, 90.0, 133.3, 180.0, 271.0}) {
        for (const double scale : {0.4, 1.0, 2.7}) {
            // The middle of the 23 by 17 source goes to the origin first, so that it is scaled and
            // turned about its middle, and is then moved to a fraction of a pixel. The height is
            // scaled 1.3 times as much as the width, so mixing up the axes would show.
            const Matrix matrix = Matrix::translation(-11.5, -8.5)
                                      .then(Matrix::scaling(scale, scale * 1.3))
                                      .then(Matrix::rotation(degrees))
                                      .then(Matrix::translation(40.25, 33.5));
            // Pieces at several corners, as a raster's tiles are made.
            for (const auto& [cornerX, cornerY] : {std::pair{-10, -10}, {0, 0}, {37, 5}, {20, 41}}) {
                // The piece starts out white, so pixels beyond the source must be written as clear
                // and not merely skipped.
                Bitmap piece(48, 40, rgb(0xffffff));
                resample(source, matrix, piece, cornerX, cornerY);
                int differing = 0;
                for (int y = 0; y < piece.height(); ++y) {
                    for (int x = 0; x < piece.width(); ++x)
                        differing += piece.row(y)[x] != sampled(source, matrix, {cornerX + x + 0.5, cornerY + y + 0.5});
                }
                EXPECT_EQ(differing, 0) << degrees << " degrees, scale " << scale << ", corner " << cornerX << ","
                                        << cornerY;
            }
        }
    }
}

TEST(Bitmaps, ScalingAveragesFineDetailAndKeepsItsEdgesSolid) {
    const Bitmap stripes = Bitmap::shaded(64, 64, [](int x, int) { return rgb(x % 8 == 0 ? 0xffffff : 0); });
    Bitmap small(8, 8), large(100, 100);
    small.draw(stripes, Matrix::scaling(1.0 / 8));
    large.draw(Bitmap(3, 3, rgb(0x336699)), Matrix::scaling(100.0 / 3));
    // One column in eight is white, so the average is 255 / 8, rounded to 32 or 0x20. Sampling
    // just the nearest pixels would give black, white or some other share.
    EXPECT_EQ(small.pixel(3, 3), rgb(0x202020));
    // Enlarged from 3 to 100 pixels, the corner pixels must stay opaque and in full colour, not
    // mixed with the emptiness beyond the source's edge.
    EXPECT_EQ(large.pixel(0, 0), rgb(0x336699));
    EXPECT_EQ(large.pixel(99, 99), rgb(0x336699));
}

TEST(Bitmaps, BlurStaysInItsAreaAndGlowGoesBehind) {
    Bitmap edge = Bitmap::shaded(40, 2, [](int x, int) { return rgb(x < 20 ? 0 : 0xffffff); });
    // Just row 0 is blurred, and only sideways. Row 1 keeps its hard edge, which is checked by the
    // black pixel at (19, 1).
    edge.blur({0, 0, 40, 1}, 3, 0);
    // Three boxes of three pixels weigh their neighbours 1, 3, 6, 7, 6, 3, 1.
    EXPECT_EQ(edge.pixel(17, 0).r, 255 / 27);
    // Pixel 19 has white from 20 to 22 on its right, with weights 6, 3 and 1, so it gets 10 of 27;
    // pixel 17 reaches just pixel 20, with weight 1. At column 39 white remains, so nothing dark
    // comes in from beyond the area.
    EXPECT_EQ(edge.pixel(19, 0).r, 255 * 10 / 27);
    EXPECT_EQ(edge.pixel(39, 0), rgb(0xffffff));
    EXPECT_EQ(edge.pixel(19, 1), rgb(0x000000));

    Bitmap dot(30, 30);
    dot.fill({10, 10, 10, 10}, rgb(0xffffff));
    dot.glow({rgb(0xff0000), 4, 10});
    EXPECT_EQ(dot.pixel(10, 10), rgb(0xffffff));
    // The pixel right beside the square is fully red, while the square itself keeps its white and
    // the far corner, ten pixels away, stays clear.
    EXPECT_EQ(dot.pixel(9, 15), rgb(0xff0000));
    EXPECT_EQ(dot.pixel(0, 0).a, 0);
}

TEST(Bitmaps, UnpaintedTheyKeepTheirSizeAndPixelsUntilPaintingIsBack) {
    Bitmap red(8, 8, rgb(0xff0000));
    const Drawing square = Drawing().fill(Path::rect({0, 0, 8, 8}), rgb(0x00ff00));
    {
        setPaintingPictures(false);
        // The switch lies outside any bitmap, so if it stayed off, later painting would be lost as
        // well. The destructor turns it on again at the end of the block, however the block is
        // left.
        struct Back {
            ~Back() { setPaintingPictures(true); }
        } back;
        Bitmap made(5, 3, rgb(0x0000ff));
        EXPECT_EQ(made.rect(), (PixelRect{0, 0, 5, 3}));
        // The six calls from here on must leave no trace in red, which had its pixels before
        // painting was turned off.
        red.fill({0, 0, 4, 4}, rgb(0x0000ff));
        red.copy(made, 0, 0);
        red.blend(made, 0, 0);
        red.draw(square);
        red.blur(red.rect(), 3, 3);
        red.glow({rgb(0xffffff), 4, 10});
    }
    EXPECT_EQ(red.pixel(0, 0), rgb(0xff0000));
    EXPECT_EQ(Bitmap(red).pixel(7, 7), rgb(0xff0000));
    // Made after painting is back, the bitmap starts clear, and the same drawing that had no
    // effect on red now fills it.
    Bitmap after(8, 8);
    EXPECT_EQ(after.pixel(3, 3).a, 0);
    after.draw(square);
    EXPECT_EQ(after.pixel(3, 3), rgb(0x00ff00));
}
