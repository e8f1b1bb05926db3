#include "menus/widgets/Button.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Runtime.h"
#include "shared/ControlSettings.h"

using platform::Rect;

namespace {

constexpr double pulsePeriodMs = 1400;

/// These labels are too slight as letters, and are drawn instead.
std::optional<art::Symbol> symbolFor(std::string_view label) {
    if (label == "<") return art::Symbol::Left;
    if (label == ">") return art::Symbol::Right;
    if (label == "+") return art::Symbol::Plus;
    if (label == "-") return art::Symbol::Minus;
    return {};
}

}

Button::Button(std::string buttonName, const Rect& area, std::string_view text, Style style,
               std::optional<art::Symbol> symbol)
    : Control(std::move(buttonName), area), style_(style), symbol_(symbol) {
    glow_.visible = false;
    glow_.takesPointer = false;
    addChild(glow_);
    addChild(face_);
    addChild(txt_);
    setLabel(text);
}

void Button::setLabel(std::string_view text) {
    txt_.setText(text);
    redraw();
}

void Button::setStyle(Style style) {
    style_ = style;
    if (glow_.visible) shapeGlow();
    redraw();
}

void Button::setSymbol(std::optional<art::Symbol> symbol) {
    symbol_ = symbol;
    redraw();
}

void Button::setChosen(bool chosen) {
    chosen_ = chosen;
    redraw();
}

void Button::setGlowing(bool glowing) {
    glow_.visible = glowing;
    pulse_.stop();
    if (!glowing) return;
    shapeGlow();
    if (!C::isPC()) return;
    // A hint behind a hidden window, or hidden behind another, is left as it is, since every change of the display
    // costs a frame its painting. It takes up its pulse where the pulse would be by then.
    pulse_ = platform::onFrame(
        [this] {
            if (!glowIsSeen()) return;
            const double alpha = 0.65 + 0.35 * std::sin(2 * std::numbers::pi * platform::clockMs() / pulsePeriodMs);
            // In steps of the finest that a pixel shows, so that a frame in which no pixel would change is not one.
            glow_.alpha = std::round(alpha * 255) / 255;
        },
        [this] { return glowIsSeen() ? 0 : platform::never; });
}

void Button::shapeGlow() {
    glow_.removeAllChildren();
    const platform::Drawing halo = art::drawHintGlow(size());
    glowReach_ = {};
    for (const Rect& shows : art::hintGlowShows(size(), style_)) {
        glow_.add<Decoration>(halo, "glow").mask = platform::Path::rect(shows);
        glowReach_ = glowReach_.isEmpty() ? shows : glowReach_.united(shows);
    }
}

bool Button::glowIsSeen() const {
    if (!glow_.isShowing()) return false;
    if (!hides_) return true;
    const platform::Point from = toStage(glowReach_.topLeft()), to = toStage({glowReach_.right(), glowReach_.bottom()});
    return !hides_({from.x, from.y, to.x - from.x, to.y - from.y});
}

void Button::redraw() {
    platform::Drawing face = art::drawButton(size(), style_, state(), chosen_);
    const platform::TextStyle lettering = art::buttonLettering(size(), style_, chosen_);
    const Rect top = art::buttonFace(size(), style_, state());
    const double padding = style_ == Style::Choice ? 14 : std::min(8.0, top.width / 8);
    Rect box{padding, top.y, top.width - 2 * padding, top.height};

    const auto drawnLabel = symbolFor(label());
    txt_.alpha = drawnLabel ? 0 : 1;
    if (drawnLabel) {
        face.add(art::drawSymbol(*drawnLabel, top.centre(), std::min(top.height / 2, 24.0), lettering.colour));
    } else if (symbol_) {
        // The symbol and the label are centred together.
        const double side = lettering.size + 3, lead = label().empty() ? side : side + 8;
        const double width = std::min(box.width, lead + platform::textWidth(label(), lettering) + 1);
        const double left = top.centre().x - width / 2;
        face.add(
            art::drawSymbol(*symbol_, {left + side / 2, top.centre().y}, side, art::symbolColour(style_, chosen_)));
        box = {left + lead, top.y, width - lead, top.height};
    }
    face_.setDrawing(std::move(face));
    txt_.setStyle(lettering);
    txt_.setPosition(box.topLeft());
    txt_.setBox(box.size());
}
