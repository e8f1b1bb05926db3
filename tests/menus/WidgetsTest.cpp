/*
 * Checks the small controls of the menus: the on/off switch, the stepper that changes a number,
 * and the glow drawn around a button as a hint. The first two sit on the stage of a running app
 * and are worked by the pointer, while their values live in the test and are reached through the
 * callbacks given to seed. The stepper's shown number and its stored value are compared
 * separately, as they may differ while a button is held. The glow is checked by painting it in two
 * ways and comparing the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/Buttons.h"
#include "menus/widgets/ButtonOnOff.h"
#include "menus/widgets/Decoration.h"
#include "menus/widgets/Stepper.h"
#include "support/Driver.h"

using Type = Stepper::Type;

namespace {

class Widgets : public testing::Test {
protected:
    Widgets() {
        platform::stage().addChild(toggle);
        platform::stage().addChild(stepper);
    }

    // Binds the stepper to the fixture's value, which therefore changes only when the stepper
    // decides to store.
    void bindStepper(Type type, int start) {
        value = start;
        stepper.seed(
            play.app(), [this] { return value; }, [this](int stepped) { value = stepped; }, type);
    }

    /// Holds the button, and gives every value that is shown until the wanted number have been.
    std::vector<int> hold(std::string_view button, std::size_t steps) {
        play.moveTo(play.centreOf(button));
        play.press();
        std::vector<int> shown;
        play.waitUntil([&] {
            const int now = std::stoi(stepper.valueField().text());
            // Frames that show the same number again are left out, so the list holds just the
            // steps.
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            return shown.size() == steps;
        });
        // The button is still held down on return; releasing it is up to the caller.
        return shown;
    }

    Driver play = Driver::atMainMenu();
    ButtonOnOff toggle{"toggle", {10, 10}};
    Stepper stepper{"value", {100, 10, 160, 32}};
    int value = 0;
};

}

TEST_F(Widgets, ASwitchTogglesOnlyWhenReleasedOverIt) {
    bool on = false;
    int changes = 0;
    // Binding twice must replace the first callbacks, not add to them: one toggle has to count as
    // one change.
    for (int binding = 0; binding < 2; ++binding)
        toggle.seed([&] { return on; }, [&](bool wanted) { on = wanted; }, [&] { ++changes; });

    // Pressed over the switch but released elsewhere, so nothing may change.
    play.drag(play.centreOf("toggle"), {10, 400});
    EXPECT_FALSE(on);

    play.moveTo(play.centreOf("toggle"));
    EXPECT_EQ(toggle.state(), art::ControlState::Hover);
    play.press();
    play.moveTo({10, 400});
    // While held, the switch looks at rest when the pointer leaves and pressed again when it
    // returns, and only the release over it counts.
    EXPECT_EQ(toggle.state(), art::ControlState::Rest);
    play.moveTo(play.centreOf("toggle"));
    EXPECT_EQ(toggle.state(), art::ControlState::Pressed);
    play.release();
    EXPECT_TRUE(on);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(play.texts("toggle"), "ON");
}

TEST_F(Widgets, ATapOnAStepperGivesOneStepWithinTheRange) {
    // The step depends on where the value stands. Volumes go by 1 up to 25 and by 5 above it,
    // landing on multiples of 5: 25 goes up to 30, and 98 to 100. Going down, 32 first becomes 27
    // and then 25. At the end of a range the value stays, as with 1% or -500.
    const struct {
        Type type;
        int start;
        const char *button, *shown;
    } taps[] = {
        {Type::SfxVolume, 24, "valueplus", "25%"},          {Type::SfxVolume, 25, "valueplus", "30%"},
        {Type::SfxVolume, 25, "valueminus", "24%"},         {Type::SfxVolume, 32, "valueminus", "25%"},
        {Type::MusicVolume, 98, "valueplus", "100%"},       {Type::VolumeFactor, 1, "valueminus", "1%"},
        {Type::VolumeFactor, 100, "valueplus", "105%"},     {Type::TargetFrameRate, 150, "valueminus", "120 FPS"},
        {Type::DisplayStretch, -500, "valueminus", "-500"},
    };
    for (const auto& tap : taps) {
        bindStepper(tap.type, tap.start);
        play.click(tap.button);
        EXPECT_EQ(stepper.valueField().text(), tap.shown);
        // std::stoi stops at the first character that is no digit, so the unit after the number
        // does no harm.
        EXPECT_EQ(value, std::stoi(tap.shown));
    }
}

TEST_F(Widgets, AHeldStepperSpeedsUpAndStoresOnAReleaseAnywhere) {
    bindStepper(Type::DisplayStretch, 0);
    const platform::Millis start = platform::clockMs();
    // The steps grow with the time the button is held: by 1 up to 11, by 2 up to 31, and then by
    // 4.
    EXPECT_EQ(hold("valueplus", 23),
              (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 35, 39}));
    // Two repeats of 200 ms, nineteen of 50 and one of 10, each up to a frame late.
    EXPECT_GT(platform::clockMs() - start, 1360);
    // 23 values need 22 repeats, since the press itself gives the first. Each may be late by a
    // frame, taken as up to 9 ms.
    EXPECT_LE(platform::clockMs() - start, 1360 + 22 * 9);
    // The shown number has reached 39, but nothing is stored before the release.
    EXPECT_EQ(value, 0);

    play.moveTo({10, 400});
    play.release();
    play.wait(300);
    EXPECT_EQ(value, 39);
    EXPECT_EQ(stepper.valueField().text(), "39");
}

TEST_F(Widgets, TheMusicVolumeIsStoredAtEveryStep) {
    bindStepper(Type::MusicVolume, 23);
    EXPECT_EQ(hold("valueplus", 4), (std::vector{24, 25, 30, 35}));
    // Unlike the display stretch above, the value is already stored although the button is still
    // held.
    EXPECT_EQ(value, 35);
}

TEST(Buttons, AHintsGlowIsPaintedWholeWhereverItShowsAroundTheFace) {
    // Only the pieces of the halo that the face can let through are shown: at every size of window, down to a
    // quarter of the stage, and at any fraction of a pixel, the button must look as over the whole halo.
    using art::ButtonStyle, art::ControlState;
    using platform::Bitmap, platform::Matrix, platform::Node;
    const Driver play;
    constexpr platform::Size size{280, 60};
    for (const ButtonStyle style : {ButtonStyle::Plain, ButtonStyle::Primary, ButtonStyle::Strong, ButtonStyle::Choice,
                                    ButtonStyle::Tile, ButtonStyle::Summary, ButtonStyle::Tab}) {
        for (const ControlState state : {ControlState::Rest, ControlState::Hover, ControlState::Pressed}) {
            Decoration whole(art::drawHintGlow(size)), face(art::drawButton(size, style, state));
            Node shown;
            for (const platform::Rect& piece : art::hintGlowShows(size, style))
                shown.add<Decoration>(art::drawHintGlow(size)).mask = platform::Path::rect(piece);
            Node over, pieces;
            over.addChild(whole);
            pieces.addChild(shown);
            for (const double scale : {0.25, 0.5, 1.0, 2.143, 4.29}) {
                // The odd offsets place the edges between pixels, where a gap or an overlap
                // between two pieces would show.
                const Matrix matrix = Matrix::scaling(scale).then(Matrix::translation(20.37, 11.61));
                // The bitmap is larger than the scaled button to make room for the offset and for
                // the halo around it.
                Bitmap expected(int(size.width * scale) + 64, int(size.height * scale) + 48);
                Bitmap painted(expected.width(), expected.height());
                whole.alpha = shown.alpha = 0.7;
                // The face is added after the glow so that it lies on top. The same face serves
                // both pictures and is handed from one to the other.
                over.addChild(face);
                expected.draw(over, matrix);
                pieces.addChild(face);
                painted.draw(pieces, matrix);
                // The comparison stops at the first row that differs, so each combination is
                // reported once.
                bool same = true;
                for (int y = 0; y < expected.height() && same; ++y)
                    same = std::equal(expected.row(y), expected.row(y) + expected.width(), painted.row(y));
                EXPECT_TRUE(same) << "style " << int(style) << ", state " << int(state) << ", scale " << scale;
            }
        }
    }
}
