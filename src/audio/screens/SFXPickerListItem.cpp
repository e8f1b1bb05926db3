#include "audio/screens/SFXPickerListItem.h"

#include "audio/SFX.h"
#include "platform/Runtime.h"
#include "rules/Readouts.h"

namespace {

constexpr platform::Millis BLINK_DELAY = 100;
constexpr int flipsPerBlink = 4;
/// The very first play also has to open the sound device.
constexpr platform::Millis lengthPatience = 2000;

}

SFXPickerListItem::SFXPickerListItem(SFX& entry, std::function<void()> redraw)
    : Node(entry.fileName()), entry_(entry), redraw_(std::move(redraw)) {
    layout_.txt.setText(C::getPresentableFileName(entry.fileName()));
    layout_.txt2.setText(C::milliSecondsToString(entry.getLengthOfAudioInMillisecondsss()));
}

bool SFXPickerListItem::covers(platform::Point listPoint) const {
    return visible && platform::Rect{x, y, SFXPickerRowLayout::width, SFXPickerRowLayout::height}.contains(listPoint);
}

void SFXPickerListItem::markAsSelected(bool selected) {
    selected_ = selected;
    layout_.cover.alpha = selected ? 1 : 0;
    blinking_.stop();
}

void SFXPickerListItem::followLength() {
    refreshLength();
    followingLength_ = platform::onFrame([this, until = platform::clockMs() + lengthPatience] {
        refreshLength();
        if (platform::clockMs() > until) followingLength_.stop();
    });
}

void SFXPickerListItem::refreshLength() {
    const std::string length = C::milliSecondsToString(entry_.getLengthOfAudioInMillisecondsss());
    if (length == layout_.txt2.text()) return;
    layout_.txt2.setText(length);
    redraw_();
}

void SFXPickerListItem::blink() {
    flips_ = 0;
    nextFlip_ = platform::clockMs();
    blinking_ = platform::onFrame([this] {
        if (platform::clockMs() >= nextFlip_) flip();
    });
    flip();
}

void SFXPickerListItem::flip() {
    const bool showsOpposite = ++flips_ % 2 == 1;
    layout_.cover.alpha = selected_ != showsOpposite ? 1 : 0;
    nextFlip_ += BLINK_DELAY;
    if (flips_ == flipsPerBlink) blinking_.stop();
    redraw_();
}
