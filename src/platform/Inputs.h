#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Signal.h"

namespace platform {

class InputField;

/// Where a device delivers the player's input, and from where it reaches the nodes and the listeners.
class Inputs {
public:
    explicit Inputs(Node& stage) : stage_(stage) {}

    Signal<PointerEvent&> pointerMoved, pointerReleased;
    Signal<const TouchEvent&> touched;
    Signal<KeyEvent&> keyPressed, keyReleased;

    void movePointer(Point stagePoint);
    void press(MouseButton button);
    void release(MouseButton button);
    void turnWheel(int delta);
    /// The pointer is over nothing until it moves again.
    void leave();
    /// The first finger also acts as the pointer.
    void touch(const TouchEvent& event);
    /// False if the device should leave the key alone.
    bool pressKey(KeyEvent event);
    void releaseKey(KeyEvent event);
    /// Text composed of several keys.
    void type(std::string_view text);
    /// For when the window loses the focus, and with it the releases to come.
    void releaseEverything();
    /// For when things have moved under a pointer that has not.
    void updateHover();

    Point pointer() const { return pointer_; }
    /// None while the field is hidden.
    InputField* focus() const;
    void setFocus(InputField* field);

private:
    struct Held {
        bool isDown = false;
        std::weak_ptr<Node> pressedOn;
    };

    Node& nodeUnderPointer() const;

    Node& stage_;
    Point pointer_;
    bool hovering_ = false;
    std::array<Held, 3> buttons_;
    std::vector<std::weak_ptr<Node>> hovered_;
    std::set<int> fingers_;
    std::optional<int> firstFinger_;
    std::set<Key> keys_;
    std::weak_ptr<Node> focus_;
    bool repeatsAreTyped_ = false;
};

}
