/*
 * Counts its own frame calls over windows of about a second and shows the corrected count, with
 * the longest gap beside it on request. doEnable() resets the counters and starts the frame
 * listener; each update() then adds a frame, and the first one past the window's end has
 * closeWindow() write the texts.
 */
#include "app/FpsMeter.h"

#include "art/Lettering.h"
#include "platform/Numbers.h"

namespace {

constexpr platform::Millis windowLength = 999;
constexpr double meterHeight = 19, fieldWidth = 62;
constexpr platform::TextStyle lettering =
    art::lettering::small.coloured(platform::rgb(art::colour::onNavy)).centred().fitted();

}

FpsMeter::FpsMeter()
    : thefps_(lettering, {0, 0, fieldWidth, meterHeight}), thems_(lettering, {fieldWidth, 0, fieldWidth, meterHeight}) {
    takesPointer = visible = false;
    y = platform::stageSize().height - meterHeight;
    addChild(plate_);
    addChild(thefps_);
    addChild(thems_);
    platform::stage().addChild(*this);
}

void FpsMeter::doEnable(bool plus) {
    if (visible && thems_.visible == plus) return;
    visible = true;
    thems_.visible = plus;
    const platform::Rect plate{0, 0, plus ? 2 * fieldWidth : fieldWidth, meterHeight};
    plate_.setDrawing(platform::Drawing().fill(platform::Path::roundedRect(plate, 0, art::grid::smallRadius, 0, 0),
                                               platform::rgb(art::colour::navy, 0.85)));
    thefps_.setText("-");
    thems_.setText("-");
    fpsTick_ = lastFps_ = 0;
    skipToDisplayOnce_ = false;
    lastFrame_ = platform::clockMs();
    nextFpsUpdate_ = lastFrame_ + windowLength;
    update();
    frames_ = platform::onFrame([this] { update(); });
}

void FpsMeter::doDisable() {
    visible = false;
    frames_.stop();
}

void FpsMeter::update() {
    const platform::Millis now = platform::clockMs();
    biggestMsJump_ = std::max(biggestMsJump_, now - std::exchange(lastFrame_, now));
    ++fpsTick_;
    if (now <= nextFpsUpdate_) return;
    closeWindow(now - nextFpsUpdate_);
    // closeWindow() compares with the previous window, so lastFps_ changes only after it.
    lastFps_ = std::exchange(fpsTick_, 0);
    nextFpsUpdate_ = now + windowLength;
    biggestMsJump_ = 0;
}

void FpsMeter::closeWindow(platform::Millis overrun) {
    const int rate = platform::frameRate();
    // Takes off the frames that belong to the overrun: at 60 a second, 40 ms too long is 2.4
    // frames, so 62 becomes 60. A long stall takes off more than were counted, which gives the
    // negative case below.
    fpsTick_ -= platform::truncate(overrun / (1000.0 / rate));
    if (fpsTick_ < 0) {
        fpsTick_ = 1;
        skipToDisplayOnce_ = true;
        thefps_.setText("<1 FPS");
        thems_.setText(std::to_string(biggestMsJump_));
    } else if (!std::exchange(skipToDisplayOnce_, false)) {
        // At a rate of 60, a count of 59 is shown as 60 but 58 as itself.
        const bool isFullRate = fpsTick_ > rate || (rate > 30 && fpsTick_ > rate - 2);
        thefps_.setText(std::to_string(isFullRate ? rate : fpsTick_) + " FPS");
        thems_.setText(std::to_string(biggestMsJump_) + " ms");
        // A fall from 60 to 40 exceeds 18, so the next window's figures are not shown.
        skipToDisplayOnce_ = lastFps_ - fpsTick_ > lastFps_ * 0.3;
    }
}
