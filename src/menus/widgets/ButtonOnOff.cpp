/*
 * Shows a Boolean as a sliding switch and flips it through the getter and setter given to seed().
 * The visibility of the lit track is the only record of what is shown, so showValue() sets it
 * before redraw(), which reads it through isOn().
 */
#include "menus/widgets/ButtonOnOff.h"

using namespace platform;

ButtonOnOff::ButtonOnOff(std::string buttonName, Point corner)
    : Control(std::move(buttonName), {corner.x, corner.y, standardSize.width, standardSize.height}) {
    addChild(track_);
    addChild(bg_);
    addChild(txt_);
    addChild(knob_);
    showValue(false);
}

void ButtonOnOff::seed(std::function<bool()> getter, std::function<void(bool)> setter,
                       std::function<void()> whenChanged) {
    getter_ = getter;
    onClick([this, get = std::move(getter), set = std::move(setter), changed = std::move(whenChanged)] {
        // Flips the stored value, not the one on show, which may be out of date.
        const bool value = !get();
        set(value);
        showValue(value);
        if (changed) changed();
    });
    reflectCurrentValue();
}

void ButtonOnOff::reflectCurrentValue() {
    if (getter_) showValue(getter_());
}

void ButtonOnOff::showValue(bool on) {
    // At 68 by 30 the box is 36 wide; ON starts at 5 and OFF at 27.
    const Size box{size().width - size().height - 2, size().height};
    bg_.visible = on;
    txt_.setText(on ? "ON" : "OFF");
    txt_.setStyle(art::switchLettering(on));
    txt_.setBox(box);
    txt_.x = on ? 5 : size().width - 5 - box.width;
    redraw();
}

void ButtonOnOff::redraw() {
    track_.setDrawing(art::drawSwitchTrack(size(), state()));
    bg_.setDrawing(art::drawLitSwitchTrack(size(), state()));
    knob_.setDrawing(art::drawSwitchKnob(size(), isOn(), state()));
}
