/*
 * Shows the wall colour as a bordered swatch and raises one colour channel while its button is
 * worked. A press starts a frame listener and holds back storage writes; hold() adds hundredths as
 * time passes, and release() adds a tenth only if no hundredth was given. Each increase goes
 * through the profile, and showColour() then redraws swatch, hex text and percentages from what
 * the profile returns.
 */
#include "menus/settings/WallColourEditor.h"

#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "art/Pieces.h"
#include "menus/Shell.h"
#include "platform/Numbers.h"

namespace {

// Index i pairs a setting here with layout_.channels[i], so both must keep the same order.
constexpr std::array channels{&setting::blackWallColorRedAmount, &setting::blackWallColorGreenAmount,
                              &setting::blackWallColorBlueAmount};
constexpr platform::Millis heldStepInterval = 500;
constexpr int darkBorderFrame = 1;
constexpr int lightBorderFrame = 2;

/// The border of a wall one cell in size, blown up to fill the swatch.
platform::Drawing drawSwatchBorder(art::BorderTone tone) {
    const platform::Rect swatch = WallColourLayout::swatch;
    // Scaling comes first, so that the swatch's offset is not scaled with the cell.
    const auto ontoSwatch = platform::Matrix::scaling(swatch.width / C::CELL_WIDTH, swatch.height / C::CELL_HEIGHT)
                                .then(platform::Matrix::translation(swatch.x, swatch.y));
    platform::Drawing border;
    for (const auto side :
         {C::CELLBORDERGFX_N_CUT, C::CELLBORDERGFX_E_CUT, C::CELLBORDERGFX_S_CUT, C::CELLBORDERGFX_W_CUT}) {
        border.add(art::drawBorder(side, tone), ontoSwatch);
    }
    return border;
}

}

WallColourEditor::WallColourEditor(Shell& app) : app_(app) {
    layout_.theborder.frame(darkBorderFrame).add<Decoration>(drawSwatchBorder(art::BorderTone::Dark));
    layout_.theborder.frame(lightBorderFrame).add<Decoration>(drawSwatchBorder(art::BorderTone::Light));
    for (std::size_t i = 0; i < channels.size(); ++i) {
        layout_.channels[i]->onHold([this, i] { press(*channels[i]); }, [this, i] { release(*channels[i]); });
    }
}

void WallColourEditor::showColour() {
    const Profile& profile = *app_.profile();
    const std::string hex = profile.calculateBlackWallColor();
    layout_.wallcolortxt.setText("#" + hex);

    const auto swatch = platform::Path::rect(WallColourLayout::swatch);
    platform::Drawing wall;
    wall.stroke(swatch, platform::rgb(art::colour::outline), 2, platform::LineEnds::Square);
    wall.fill(swatch, platform::Colour::fromHex(hex).value());
    layout_.wallcolorexample.setDrawing(std::move(wall));

    layout_.theborder.visible = profile.get(setting::showWallBorder);
    layout_.theborder.gotoAndStop(profile.useDarkBorder(hex) ? darkBorderFrame : lightBorderFrame);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Rounded rather than cut off, because 0.29 * 100 falls just short of 29 in a double.
        layout_.channels[i]->setLabel(std::to_string(platform::roundHalfUp(profile.get(*channels[i]) * 100)));
    }
}

void WallColourEditor::press(const Setting<double>& channel) {
    // Stays in force until release() calls releaseWrites(), so each press needs its release.
    app_.storage().memory().holdWrites();
    nextStepAfter_ = platform::clockMs() + heldStepInterval;
    gaveHeldStep_ = false;
    holding_ = platform::onFrame([this, &channel] { hold(channel); });
}

void WallColourEditor::hold(const Setting<double>& channel) {
    // Held for 1.1 seconds, a button gives two steps, 0.02 in all, and the release adds nothing.
    // Let go within the first half second, it gives 0.1.
    if (platform::clockMs() <= nextStepAfter_) return;
    increase(channel, 0.01);
    nextStepAfter_ = platform::clockMs() + heldStepInterval;
    gaveHeldStep_ = true;
}

void WallColourEditor::release(const Setting<double>& channel) {
    holding_.stop();
    if (!gaveHeldStep_) increase(channel, 0.1);
    app_.storage().memory().releaseWrites();
}

void WallColourEditor::increase(const Setting<double>& channel, double amount) {
    Profile& profile = *app_.profile();
    profile.set(channel, profile.get(channel) + amount);
    showColour();
}
