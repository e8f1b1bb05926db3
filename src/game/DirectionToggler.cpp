/*
 * Tells a tap on the button from a drag, for the mouse and for fingers alike. `press_` holds the
 * one press under way: `mousePress` or `touch` starts it, `move` may turn it into a drag, and
 * `release` ends it by saving the new place or turning the flag. A mouse press listens for its own
 * moves and release, whereas a finger's come through `touch`.
 */
#include "game/DirectionToggler.h"

#include <cmath>

#include "game/Animation.h"
#include "game/EnteredProfile.h"
#include "game/Host.h"
#include "game/Targeter.h"
#include "platform/Runtime.h"
#include "shared/ControlSettings.h"

using platform::Point;
using platform::PointerEvent;
using platform::TouchEvent;

namespace {
bool isDrag(Point moved, bool byFinger) {
    // A finger's drag down is measured in columns too.
    const double down = 2 * 1.333333;
    // Crossing either limit is enough: more than 2 columns sideways, or more than about 2.67
    // columns (finger) or rows (mouse) up or down.
    return std::abs(moved.x) > C::columnsToPixels(2) ||
           std::abs(moved.y) > (byFinger ? C::columnsToPixels(down) : C::rowsToPixels(down));
}
}

DirectionToggler::DirectionToggler(int renderScale)
    : Node("dirToggler"),
      renderScale_(renderScale),
      animation_(std::make_unique<Animation>(C::GFX_DIRTOGGLER, renderScale)) {
    visible = false;
    addChild(*animation_);
    hitArea = animation_->bounds();
    on(platform::Pointer::Down).always([this](PointerEvent& event) { mousePress(event); });
}

DirectionToggler::~DirectionToggler() = default;

void DirectionToggler::setDirection(bool vertical) {
    animation_->setBitmapIndex(vertical ? 0 : 1);
}

void DirectionToggler::configure(const DirectionButtonSettings& settings) {
    visible = settings.shown;
    if (visible) pressThrough_ = settings.pressThrough;
}

void DirectionToggler::mousePress(PointerEvent& event) {
    if (pressThrough_) return;
    // A finger also presses as the mouse, and that must not reach the board either.
    event.stopped = true;
    // The finger's own press is already being followed by `touch`; replacing it would lose its id,
    // and its release would go unnoticed.
    if (press_ && press_->finger) return;

    press_ = Press{.start = event.stagePoint, .finger = std::nullopt};
    mouseMoves_ = platform::onPointerMove([this](PointerEvent& moved) { move(moved.stagePoint); });
    mouseRelease_ = platform::onNextRelease([this](PointerEvent&) { release(); });
}

bool DirectionToggler::touch(const TouchEvent& event) {
    if (event.phase == TouchEvent::Down) {
        const Node* touched = platform::stage().hitTest(event.stagePoint);
        if (pressThrough_ || press_ || !touched || !contains(*touched)) return false;
        press_ = Press{.start = event.stagePoint, .finger = event.id};
        return true;
    }
    // A mouse press has no finger, so no touch matches it, and other fingers pass on to the game.
    if (!press_ || press_->finger != event.id) return false;
    if (event.phase == TouchEvent::Move)
        move(event.stagePoint);
    else
        release();
    return true;
}

void DirectionToggler::move(Point stagePoint) {
    // The move that crosses the limit only marks the drag; the button's centre jumps to the
    // pointer with the next one. A drag stays a drag even if the pointer returns to its start.
    if (press_->dragging)
        setPosition(parent()->fromStage(stagePoint) - bounds().centre());
    else
        press_->dragging = isDrag(stagePoint - press_->start, press_->finger.has_value());
}

void DirectionToggler::release() {
    // Read before the reset, which destroys the press.
    const bool dragged = press_->dragging;
    press_.reset();
    mouseMoves_.stop();
    mouseRelease_.stop();

    if (dragged) return zvc->profile()->saveDirectionTogglerXY(x, y, renderScale_);
    targeter_->turnedByRightClickOrToggle = true;
    targeter_->setDirection(!targeter_->isUpDown(), Targeter::TurnedBy::Toggle);
}
