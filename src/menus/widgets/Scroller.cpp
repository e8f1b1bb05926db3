/*
 * Scrolls content taller than its view by drag, fling and wheel, and passes taps and right clicks
 * on to it. A press waits for movement: beyond tapTolerance it becomes a drag sampled each frame,
 * otherwise its release is a tap. Letting go of a drag turns recent speeds into a glide, which the
 * wheel feeds too, and settle() brings the content back from beyond an end. The scroll position is
 * content_.y, at rest between lowerLimit() and 0, and redrawContent() carries it to thumb, fades
 * and low-resolution bitmap.
 */
#include "menus/widgets/Scroller.h"

#include <algorithm>
#include <cmath>

#include "art/Panels.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"

using namespace platform;

namespace {

/// In stage pixels.
constexpr double tapTolerance = 20;
/// How far a drag goes before the low-resolution picture follows.
constexpr double redrawDistance = 4;

// Speeds are in view units a millisecond.
constexpr double leastFling = 0.2, topSpeed = 2, stoppedSpeed = 0.005, settleSpeed = 0.1;
constexpr double mostOvershoot = 10;

/// Stage pixels to one unit of the node.
Point scaleOf(const Node& node) {
    // The difference cancels the node's offset and leaves its scale.
    return node.toStage({1, 1}) - node.toStage({0, 0});
}

}

Scroller::Scroller(ScrollContent& content, const Rect& view) : content_(content), size_(view.size()) {
    setPosition(view.topLeft());
    hitArea = Rect{0, 0, view.width, view.height};
    window_.mask = Path::rect(*hitArea);
    // Events then reach the scroller itself, which tells taps from drags before the content hears
    // of them.
    window_.takesPointer = false;
    holder_.addChild(content_);
    window_.addChild(holder_);
    window_.addChild(picture_);
    addChild(window_);
    fadeAbove_.setDrawing(art::drawScrollFade(view.size(), art::Over::Top));
    fadeBelow_.setDrawing(art::drawScrollFade(view.size(), art::Over::Bottom));
    addChild(fadeAbove_);
    addChild(fadeBelow_);
    addChild(thumb_);

    on(Pointer::Down).always([this](PointerEvent& event) { press(event.stagePoint.y); });
    on(Pointer::Wheel).always([this](PointerEvent& event) { turnWheel(event.wheelDelta); });
    on(Pointer::RightClick).always([this](PointerEvent& event) {
        content_.rightClickListener(content_.fromStage(event.stagePoint));
    });
}

void Scroller::setLowRes(bool wanted) {
    if (wanted == lowRes()) return;
    gliding_.stop();
    speedPerMs_ = 0;
    tickingAfterRelease_ = false;

    bitmap_.reset();
    if (wanted) {
        const Point scale = scaleOf(*this);
        // One bitmap pixel for each stage pixel: at a scale of 0.5 a view 300 wide gets 150
        // pixels, shown at a scaleX of 2. The least of 1 keeps the divisions below defined.
        bitmap_ = std::make_shared<Bitmap>(std::max(1, roundHalfUp(size_.width * scale.x)),
                                           std::max(1, roundHalfUp(size_.height * scale.y)));
        picture_.scaleX = size_.width / bitmap_->width();
        picture_.scaleY = size_.height / bitmap_->height();
    }
    picture_.setBitmap(bitmap_);
    holder_.visible = !wanted;
    redrawContent();
}

void Scroller::correctContentPosition() {
    const double before = content_.y;
    // Content that shrank from 1000 to 500 in a view of 300 moves from -700 to its new limit,
    // -200.
    moveContent(std::clamp(before, lowerLimit(), 0.0));
    if (content_.y != before) redrawContent();
}

void Scroller::redrawContent() {
    content_.scrolled();
    placeThumb();
    if (!bitmap_) return;
    bitmap_->fill(rgb(art::colour::card));
    bitmap_->draw(holder_, Matrix::scaling(1 / picture_.scaleX, 1 / picture_.scaleY));
    previousYRedraw_ = content_.y;
}

double Scroller::lowerLimit() const {
    // Content shorter than the view gives 0 and cannot scroll.
    return std::min(0.0, size_.height - content_.currentHeight());
}

void Scroller::moveContent(double offset) {
    content_.y = offset;
    content_.scrolled();
    placeThumb();
}

void Scroller::placeThumb() {
    constexpr double inset = 3, thickness = 4, shortest = 24;
    const double limit = lowerLimit();
    // A row cut by an end of the view fades out, so that it reads as going on rather than as cut off.
    fadeAbove_.visible = content_.y < -0.5;
    fadeBelow_.visible = content_.y > limit + 0.5;
    thumb_.visible = limit < 0;
    // Returning here also keeps the division by the limit below from meeting zero.
    if (!thumb_.visible) return;
    const double track = size_.height - 2 * inset;
    // A view of 300 over content of 1000 gives a track of 294 and a thumb of 88.2.
    const double length = std::max(shortest, track * size_.height / (size_.height - limit));
    thumb_.setDrawing(art::drawScrollThumb({size_.width - inset - thickness, inset, thickness, length}));
    thumb_.y = (track - length) * std::clamp(content_.y / limit, 0.0, 1.0);
}

void Scroller::press(double pointerY) {
    pressedDownY_ = pointerY;
    dragging_ = false;
    recentSpeeds_ = {};
    if (gliding_) speedPerMs_ = 0;
    gliding_.stop();
    following_ = onPointerMove([this](PointerEvent& event) {
        if (std::abs(event.stagePoint.y - pressedDownY_) > tapTolerance) startDrag(event.stagePoint.y);
    });
    releasing_ = onNextRelease([this](PointerEvent& event) { release(event.stagePoint); });
}

void Scroller::startDrag(double pointerY) {
    dragging_ = true;
    contentStartY_ = content_.y;
    // Without an earlier time the first sample records no speed, so the jump across the tap
    // tolerance does not count as one.
    previousMoveTime_.reset();
    following_ = onFrame([this] { sample(pointerPosition().y); });
    sample(pointerY);
}

void Scroller::sample(double pointerY) {
    const double previousY = content_.y;
    // The content moves by the pointer's distance on the stage, however the view is scaled.
    moveContent(std::clamp(contentStartY_ + (pointerY - pressedDownY_), lowerLimit(), 0.0));
    if (previousMoveTime_) {
        // Walks backwards round the buffer; adding the size first keeps the unsigned index from
        // dropping below zero.
        recentSpeedIndex_ = (recentSpeedIndex_ + recentSpeeds_.size() - 1) % recentSpeeds_.size();
        recentSpeeds_[recentSpeedIndex_] =
            (content_.y - previousY) / std::max<Millis>(1, clockMs() - *previousMoveTime_);
    }
    previousMoveTime_ = clockMs();
    if (std::abs(content_.y - previousYRedraw_) > redrawDistance) redrawContent();
}

void Scroller::release(Point stagePoint) {
    following_.stop();
    if (dragging_)
        fling(stagePoint.y);
    else
        tap(stagePoint);
}

void Scroller::fling(double pointerY) {
    sample(pointerY);
    // The fastest recent sample counts, so a finger that slows just before it lifts still flings.
    speedPerMs_ = *std::max_element(recentSpeeds_.begin(), recentSpeeds_.end(),
                                    [](double a, double b) { return std::abs(a) < std::abs(b); });
    const double pace = std::abs(speedPerMs_);
    scrollFromSpeed_ = pace >= leastFling;
    if (scrollFromSpeed_) {
        const double reach = std::min(1.0, std::abs(pointerY - pressedDownY_) / (stageSize().height / 2));
        // A pace of 1 becomes 0.25, halved if the drag covered only a quarter of the stage's
        // height.
        speedPerMs_ = std::copysign(pace < topSpeed ? pace * pace / 4 : topSpeed, speedPerMs_) * reach;
        stoppingPower_ = 0.9 + 0.05 * speedPerMs_ * speedPerMs_ / 4;
    }
    startGlide();
}

void Scroller::tap(Point stagePoint) {
    content_.tapListener(content_.fromStage(stagePoint));
    if (tickingAfterRelease_) startGlide();
    // The tap may have changed the content's height.
    correctContentPosition();
    redrawContent();
}

void Scroller::turnWheel(int delta) {
    speedPerMs_ += delta < 0 ? -topSpeed : topSpeed;
    stoppingPower_ = 0.8;
    scrollFromSpeed_ = true;
    startGlide();
}

void Scroller::startGlide() {
    previousMoveTime_ = clockMs();
    tickingAfterRelease_ = true;
    // A glide under way keeps its listener and takes up the new speed.
    if (!gliding_) gliding_ = onFrame([this] { glide(); });
}

void Scroller::glide() {
    const auto elapsed = static_cast<double>(clockMs() - previousMoveTime_.value_or(clockMs()));
    // Content that has had no time to leave an end must not be taken to have run into it.
    if (elapsed == 0) return;
    previousMoveTime_ = clockMs();

    const auto isMoving = [this] { return scrollFromSpeed_ && std::abs(speedPerMs_) >= stoppedSpeed; };
    if (isMoving()) {
        // After one wheel notch from rest, a frame of 16 ms moves 32 units and the next 25.6.
        content_.y += speedPerMs_ * elapsed;
        speedPerMs_ *= stoppingPower_;
    }
    if (content_.y >= 0) {
        settle(0, 1, elapsed);
    } else if (content_.y <= lowerLimit()) {
        settle(lowerLimit(), -1, elapsed);
    } else if (!isMoving()) {
        tickingAfterRelease_ = false;
        speedPerMs_ = 0;
        gliding_.stop();
    }
    redrawContent();
}

void Scroller::settle(double limit, double outward, double elapsed) {
    speedPerMs_ = 0;
    // The overshoot is cut to 10 and then shrinks by 0.1 a millisecond: 30 beyond an end becomes
    // 8.4 after 16 ms, then 6.8, until the content rests on the limit.
    const double overshoot = std::min((content_.y - limit) * outward, mostOvershoot) - settleSpeed * elapsed;
    content_.y = limit + outward * std::max(0.0, overshoot);
    if (overshoot <= 0) gliding_.stop();
}
