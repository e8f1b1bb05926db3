/*
 * A reusable row: seed() gives it an entry, and two frame listeners then change its look over
 * time, one for the blink and one for the length text. Both report their changes through redraw_,
 * and hide() stops both.
 */
#include "audio/screens/SFXPickerListItem.h"

#include "audio/SFX.h"
#include "platform/Runtime.h"
#include "shared/Readouts.h"

namespace {

constexpr platform::Millis BLINK_DELAY = 100;
constexpr int flipsPerBlink = 4;
/// The length grows while a file streams in after a play.
constexpr int framesFollowingLength = 3;

}

SFXPickerListItem::SFXPickerListItem(std::function<void()> redraw) : redraw_(std::move(redraw)) {
    visible = false;
}

void SFXPickerListItem::seed(SFX& entry, bool selected, double top) {
    if (entry_ != &entry) {
        entry_ = &entry;
        name = entry.fileName();
        layout_.txt.setText(C::getPresentableFileName(entry.fileName()));
        layout_.txt2.setText(C::milliSecondsToString(entry.getLengthOfAudioInMillisecondsss()));
        followingLength_.stop();
    }
    // Done for an unchanged entry too, since its selection may differ by now; it also ends a blink
    // begun under the former state.
    markAsSelected(selected);
    y = top;
    visible = true;
}

void SFXPickerListItem::hide() {
    visible = false;
    blinking_.stop();
    followingLength_.stop();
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
    followingLength_ = platform::onFrame([this, framesLeft = framesFollowingLength]() mutable {
        refreshLength();
        if (--framesLeft == 0) followingLength_.stop();
    });
}

void SFXPickerListItem::refreshLength() {
    layout_.txt2.setText(C::milliSecondsToString(entry_->getLengthOfAudioInMillisecondsss()));
    redraw_();
}

void SFXPickerListItem::blink() {
    flips_ = 0;
    // Due times add up from the start, at 0, 100, 200 and 300 ms, so one late frame does not put
    // off the later flips.
    nextFlip_ = platform::clockMs();
    blinking_ = platform::onFrame([this] {
        if (platform::clockMs() >= nextFlip_) flip();
    });
    flip();
}

void SFXPickerListItem::flip() {
    // Flips 1 and 3 show the opposite and 2 and 4 the true state, so a full blink ends on the true
    // one.
    const bool showsOpposite = ++flips_ % 2 == 1;
    layout_.cover.alpha = selected_ != showsOpposite ? 1 : 0;
    nextFlip_ += BLINK_DELAY;
    if (flips_ == flipsPerBlink) blinking_.stop();
    followLength();
    redraw_();
}
