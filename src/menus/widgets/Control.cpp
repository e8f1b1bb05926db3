/*
 * Turns pointer events into the pressed, hover and rest looks of a widget, and passes clicks and
 * holds to its handlers. Each change of underPointer_ or held_ is followed by the subclass's
 * redraw(), which can ask state() for the look.
 */
#include "menus/widgets/Control.h"

#include "platform/Runtime.h"
#include "shared/ControlSettings.h"

using namespace platform;

Control::Control(std::string controlName, const Rect& area)
    : Node(std::move(controlName)), cover_("cover", {0, 0, area.width, area.height}) {
    setPosition(area.topLeft());
    addChild(cover_);
    on(Pointer::RollOver).always([this](PointerEvent&) { setUnderPointer(true); });
    on(Pointer::RollOut).always([this](PointerEvent&) { setUnderPointer(false); });
    on(Pointer::Down).always([this](PointerEvent&) { press(); });
    on(Pointer::Click).always([this](PointerEvent&) {
        // A copy, because the handler may bind the control anew.
        if (const auto click = click_) click();
    });
}

void Control::onHold(std::function<void()> press, std::function<void()> release) {
    press_ = std::move(press);
    release_ = std::move(release);
}

art::ControlState Control::state() const {
    // With a release handler the control looks pressed until it is let go, even when the pointer
    // has slid off; otherwise sliding off lifts it.
    if (held_ && (underPointer_ || release_)) return art::ControlState::Pressed;
    // A finger that has been lifted hovers over nothing.
    return underPointer_ && C::isPC() ? art::ControlState::Hover : art::ControlState::Rest;
}

void Control::press() {
    // A touch may press without rolling over first.
    held_ = underPointer_ = true;
    releasing_ = onNextRelease([this](PointerEvent&) { release(); });
    redraw();
    if (press_) press_();
}

void Control::release() {
    held_ = false;
    redraw();
    if (release_) release_();
}

void Control::setUnderPointer(bool under) {
    underPointer_ = under;
    redraw();
}
