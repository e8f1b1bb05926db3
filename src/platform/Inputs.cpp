/*
 * Turns a device's input into events for the node under the pointer, or for the stage if nothing
 * is hit. Moves and releases of the left button are also emitted as signals. Nodes are remembered
 * by weak pointers, because a handler may destroy them between two events. The first finger is
 * replayed as the left button, and keys go to the input field in focus before the listeners hear
 * of them.
 */
#include "platform/Inputs.h"

#include <algorithm>
#include <utility>

#include "platform/InputField.h"

namespace platform {
namespace {

using Nodes = std::vector<std::weak_ptr<Node>>;

// Sends the event to those in nodes that others lacks. Each is looked up just before its turn, as
// an earlier handler may have destroyed it.
void tellThoseMissingFrom(const Nodes& others, const Nodes& nodes, const PointerEvent& event) {
    for (const auto& watched : nodes) {
        Node* const node = watched.lock().get();
        if (node && std::ranges::none_of(others, [node](const auto& other) { return other.lock().get() == node; })) {
            node->dispatch(event);
        }
    }
}

}

Node& Inputs::nodeUnderPointer() const {
    Node* const hit = stage_.hitTest(pointer_);
    return hit ? *hit : stage_;
}

void Inputs::updateHover() {
    Nodes now;
    for (Node* node = hovering_ ? &nodeUnderPointer() : nullptr; node; node = node->parent()) {
        now.push_back(node->watch());
    }
    // The new list is stored before a handler runs, so a nested update compares with the present
    // state. Going from one button to another in the same panel tells only the buttons, since the
    // panel is in both lists.
    const Nodes before = std::exchange(hovered_, now);
    tellThoseMissingFrom(now, before, {Pointer::RollOut, pointer_});
    tellThoseMissingFrom(before, now, {Pointer::RollOver, pointer_});
}

void Inputs::movePointer(Point stagePoint) {
    // After leave() the same point still counts as a move.
    if (hovering_ && stagePoint == pointer_) return;
    pointer_ = stagePoint;
    hovering_ = true;
    updateHover();
    PointerEvent event{Pointer::Move, pointer_};
    // dispatch works on a copy, so stopping the event there does not keep it from pointerMoved.
    nodeUnderPointer().dispatch(event);
    pointerMoved.emit(event);
}

void Inputs::leave() {
    hovering_ = false;
    updateHover();
}

void Inputs::press(MouseButton button) {
    constexpr Pointer downs[] = {Pointer::Down, Pointer::RightDown, Pointer::MiddleDown};
    Node& target = nodeUnderPointer();
    buttons_[std::size_t(button)] = {true, target.watch()};
    target.dispatch({downs[std::size_t(button)], pointer_});
}

void Inputs::release(MouseButton button) {
    // Emptying the slot first makes a second release do nothing.
    const Held held = std::exchange(buttons_[std::size_t(button)], {});
    if (!held.isDown) return;
    Node& target = nodeUnderPointer();
    // Compared before the handlers of Up run, as they may move or destroy nodes.
    const bool isClick = held.pressedOn.lock().get() == &target;
    if (button == MouseButton::Middle) return target.dispatch({Pointer::MiddleUp, pointer_});
    if (button == MouseButton::Left) {
        const std::weak_ptr<Node> watched = target.watch();
        target.dispatch({Pointer::Up, pointer_});
        PointerEvent event{Pointer::Up, pointer_, watched.lock().get()};
        pointerReleased.emit(event);
    }
    // Looked up again: a node that a handler of Up has destroyed or hidden gets no click.
    Node* const clicked = isClick ? held.pressedOn.lock().get() : nullptr;
    if (clicked && clicked->isShowing()) {
        clicked->dispatch({button == MouseButton::Left ? Pointer::Click : Pointer::RightClick, pointer_});
    }
}

void Inputs::turnWheel(int delta) {
    nodeUnderPointer().dispatch({Pointer::Wheel, pointer_, nullptr, delta});
}

void Inputs::touch(const TouchEvent& event) {
    if (event.phase == TouchEvent::Down) {
        // Only a finger that comes down alone becomes the pointer. If it lifts while a second one
        // stays, the second does not take over.
        if (fingers_.empty()) firstFinger_ = event.id;
        fingers_.insert(event.id);
    }
    if (!fingers_.contains(event.id)) return;
    if (event.phase == TouchEvent::Up) fingers_.erase(event.id);
    touched.emit(event);

    if (event.id != firstFinger_) return;
    movePointer(event.stagePoint);
    if (event.phase == TouchEvent::Down) press(MouseButton::Left);
    if (event.phase == TouchEvent::Up) {
        firstFinger_.reset();
        release(MouseButton::Left);
        leave();
    }
}

bool Inputs::pressKey(KeyEvent event) {
    // A key that was held before the field took the focus was not meant for it.
    if (!event.repeat) repeatsAreTyped_ = focus() != nullptr;
    if (InputField* field = focus(); field && repeatsAreTyped_) field->keyDown(event);
    if (event.repeat) return false;
    keys_.insert(event.key);
    keyPressed.emit(event);
    return !event.defaultPrevented;
}

void Inputs::releaseKey(KeyEvent event) {
    if (event.repeat) return;
    keys_.erase(event.key);
    keyReleased.emit(event);
}

void Inputs::type(std::string_view text) {
    if (InputField* field = focus()) field->type(text);
}

void Inputs::releaseEverything() {
    // With the pressed nodes forgotten, the releases below cannot become clicks. Lifting the first
    // finger already releases the left button, and the loop over the buttons then passes it by.
    for (Held& held : buttons_) held.pressedOn.reset();
    while (!fingers_.empty()) touch({TouchEvent::Up, *fingers_.begin(), pointer_});
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) release(button);
    while (!keys_.empty()) releaseKey({*keys_.begin()});
}

InputField* Inputs::focus() const {
    // Only setFocus fills focus_, and from an InputField, so the cast below holds.
    Node* const field = focus_.lock().get();
    return field && field->isShowing() ? static_cast<InputField*>(field) : nullptr;
}

void Inputs::setFocus(InputField* field) {
    focus_ = field ? field->watch() : std::weak_ptr<Node>();
}

}
