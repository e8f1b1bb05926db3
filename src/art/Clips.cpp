/*
 * Builds three scenes the size of the chamber: the loading screen, the cards that teach the
 * gestures, and a flickering screen of noise. The first two put their content over a common
 * backdrop, and the cards take pictures drawn around the origin and centre them. The loading
 * screen is a clip whose frames differ in the progress bar alone, so its title sits in a separate
 * node beside them. The noise is painted once, and a frame listener that runs between play() and
 * stop() then shows shifting cut-outs of it.
 */
#include "art/Clips.h"

#include <algorithm>

#include "art/Atoms.h"
#include "art/Pieces.h"
#include "art/PlayTheme.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

namespace art {

using namespace platform;

namespace {

constexpr Rect chamber{0, 0, C::GAME_WIDTH, C::GAME_HEIGHT};

/// The chamber with its lights off.
Drawing backdrop() {
    Path joints;
    for (double x = C::CELL_WIDTH; x < chamber.width; x += C::CELL_WIDTH)
        joints.add(Path::rect({x - 1, 0, 1, chamber.height}));
    for (double y = C::CELL_HEIGHT; y < chamber.height; y += C::CELL_HEIGHT)
        joints.add(Path::rect({0, y - 1, chamber.width, 1}));
    // One gradient shape serves both the ground and the joints, so the joints fade out at the same
    // radius as the light.
    const auto glowing = [](Colour middle, Colour edge) {
        return RadialGradient{chamber.centre(), chamber.width * 0.55, {{0, middle}, {1, edge}}};
    };
    return Drawing()
        .fill(Path::rect(chamber), glowing(rgb(colour::navyLight).mixed(play::navy, 0.4), play::ink))
        .fill(joints, glowing(play::glow.withAlpha(0.09), play::glow.withAlpha(0)));
}

void addAtom(Node& parent, Point centre, double size) {
    // The picture is painted at four times its size and the node scaled back to a quarter, so it
    // keeps its detail when enlarged. A node is placed by its top left corner, hence the half size
    // taken off below.
    constexpr double sharpness = 4;
    auto& atom =
        parent.add<Picture>(std::make_shared<Bitmap>(AtomPainter(C::GFX_BALL, sharpness * size / atomSize).paint(0)));
    atom.setScale(1 / sharpness);
    atom.setPosition(centre - Point{size, size} * 0.5);
}

Drawing fingertip(Point at) {
    return Drawing()
        .fill(Path::circle(at, 15), play::hazard.withAlpha(0.3))
        .fill(Path::circle(at, 9), play::hazard)
        .stroke(Path::circle(at, 9), rgb(colour::amberDeep), 1.5);
}

Drawing swipe() {
    Drawing picture;
    picture.stroke(Path::line({-20, 0}, {52, 0}), play::hazard.withAlpha(0.55), 7);
    picture.add(drawFlag(Axis::Across), Matrix::translation(-78, -flagSize.height / 2));
    return picture.add(fingertip({56, 0}));
}

Drawing spiral(int turns) {
    // One turn keeps a radius of 42. With two it grows by 1 every 30 degrees, from about 19 at 25
    // degrees to 42 at 720, so the laps stay apart. There must be at least one turn, as
    // trail.back() needs a point.
    std::vector<Point> trail;
    for (int degrees = 25; degrees <= 360 * turns; degrees += 5)
        trail.push_back(Matrix::rotation(degrees).map({42 - (turns - 1) * (720 - degrees) / 30.0, 0}));
    return Drawing().stroke(Path::polyline(trail), rgb(colour::accent), 4).add(fingertip(trail.back()));
}

struct Hint {
    Drawing picture;
    const char* title;
    const char* text;
};

void addCard(Node& parent, const Rect& card, const Hint& hint) {
    const Rect well{card.x + grid::margin, card.y + grid::margin, card.width - 2 * grid::margin, 124};
    Drawing face;
    face.fill(Path::roundedRect(card, grid::radius), rgb(colour::card));
    face.fill(Path::roundedRect(well, grid::smallRadius), rgb(colour::well));
    face.add(hint.picture, Matrix::translation(well.centre().x, well.centre().y));
    parent.add<Shape>(face);

    const TextStyle style{.colour = rgb(colour::ink), .align = Align::Centre, .wrap = true};
    parent.add<Text>(style.sized(type::heading).weighted(Weight::Bold),
                     Rect{well.x, well.bottom() + 14, well.width, 28}, hint.title);
    parent.add<Text>(style.sized(type::large), Rect{well.x, well.bottom() + 48, well.width, 90}, hint.text);
}

}

LoadingClip::LoadingClip() {
    takesPointer = false;
    constexpr Point middle{chamber.width / 2, 170};
    add<Shape>(backdrop());
    Drawing title;
    for (const double tilt : {30.0, 150.0, 270.0}) {
        const Matrix place = Matrix::rotation(tilt).then(Matrix::translation(middle.x, middle.y));
        title.stroke(Path::ellipse({-68, -25, 136, 50}).transformed(place), play::glow.withAlpha(0.75), 2);
        title.fill(Path::circle(place.map({68, 0}), 4.5), play::white);
    }
    title.text("Zorvane Mirrek",
               TextStyle{.size = 54, .colour = rgb(colour::onNavy), .weight = Weight::ExtraBold}.centred(),
               {middle.x, 290});
    // Holds the title and the atom, so that giveWay() can fade both and leave the backdrop as it
    // is.
    foreground_ = &add<Node>();
    foreground_->add<Shape>(title);
    addAtom(*foreground_, middle, 54);

    constexpr int steps = 5;
    constexpr Rect bar{middle.x - 140, 346, 280, 6};
    for (int step = 1; step <= steps; ++step) {
        Drawing progress;
        progress.fill(Path::roundedRect(bar, 3), play::white.withAlpha(0.14));
        // Frame 1 fills 56 of the 280, frame 5 all of it.
        progress.fill(Path::roundedRect({bar.x, bar.y, bar.width * step / steps, bar.height}, 3), play::glow);
        frame(step).add<Shape>(progress);
    }
    gotoAndStop(1);
}

void LoadingClip::giveWay(double share) {
    // Gone by half-way, so that the first screen comes up over the bare chamber and not through the title.
    const double left = std::max(0.0, 1 - 2 * share);
    foreground_->alpha = left;
    // The bar belongs to the frame and not to foreground_, so it needs its own fade. Frames other
    // than the current one keep their alpha.
    frame(currentFrame()).alpha = left;
}

StuffYouShouldKnow::StuffYouShouldKnow() {
    const TextStyle heading = TextStyle{.colour = rgb(colour::onNavy), .weight = Weight::Bold}.centred();
    add<Shape>(backdrop());
    add<Text>(heading.sized(type::title), Rect{0, 24, chamber.width, 48}, "Stuff you should know");

    const Hint hints[]{
        {swipe(), "Build a wall", "Touch the chamber to set the flag. Swipe to turn it, and let go to build."},
        {spiral(1), "Change your mind", "Before you let go, circle once around the middle of the screen to cancel."},
        {spiral(2), "Open the menu", "Circle the middle twice, quickly, or touch the screen with three fingers."},
    };
    // The step of 280 leaves 24 between cards 256 wide; the third ends at 856.
    Rect card{40, 96, 256, 272};
    for (const Hint& hint : hints) {
        addCard(*this, card, hint);
        card.x += 280;
    }
    add<Text>(heading.sized(type::heading).coloured(play::hazard), Rect{0, 396, chamber.width, 48},
              "Try it now: circle twice, or use three fingers, to go on.");
}

namespace {

/// Game pixels to a grain of noise.
constexpr int grain = 2;
constexpr int screenWidth = C::GAME_WIDTH / grain, screenHeight = C::GAME_HEIGHT / grain;
constexpr Millis flickerMs = 50;

Colour speck(int, int row) {
    // Odd rows get less light, which gives the noise its scan lines.
    const double brightness = decorRandom() * (row % 2 ? 0.4 : 0.62);
    return play::ink.mixed(rgb(colour::onNavySoft), brightness);
}

}

// The noise is twice the screen each way, so a cut-out that starts anywhere in its top left
// quarter still lies wholly inside. The call to flicker() gives the screen a picture before play()
// is called.
Static::Static()
    : noise_(Bitmap::shaded(2 * screenWidth, 2 * screenHeight, speck)),
      screen_(std::make_shared<Bitmap>(screenWidth, screenHeight)) {
    takesPointer = false;
    add<Picture>(screen_).setScale(grain);
    flicker();
}

void Static::play() {
    playing_ = onFrame([this] {
        // Checked at every frame, but redrawn only once the 50 ms are over.
        if (clockMs() >= nextFlicker_) flicker();
    });
}

void Static::stop() {
    playing_.stop();
}

void Static::flicker() {
    // Counted from now, so a late frame is not followed by a burst to catch up.
    nextFlicker_ = clockMs() + flickerMs;
    // An even row keeps the scan lines where they are.
    const int left = truncate(decorRandom() * screenWidth), top = 2 * truncate(decorRandom() * screenHeight / 2);
    screen_->copy(noise_, screen_->rect().moved(left, top), 0, 0);
}

}
