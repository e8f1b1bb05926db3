#pragma once

#include <string>

#include "platform/Geometry.h"

namespace platform {

class Node;

enum class Pointer {
    Down,
    Up,
    Move,
    /// The left button went down and up over the same node; it follows the `Up`.
    Click,
    RightDown,
    RightClick,
    MiddleDown,
    MiddleUp,
    Wheel,
    /// The pointer came onto, or left, the node or anything in it. These two do not bubble.
    RollOver,
    RollOut,
};

/// Goes to the node under the pointer and then to each of its ancestors, the stage last.
struct PointerEvent {
    Pointer type;
    Point stagePoint;
    /// None once a handler has destroyed it.
    Node* target = nullptr;
    /// Positive when the wheel was turned away from the player.
    int wheelDelta = 0;
    /// Set it to keep the event from the ancestors.
    bool stopped = false;
};

enum class MouseButton { Left, Right, Middle };

struct TouchEvent {
    enum Phase { Down, Move, Up } phase;
    int id;
    Point stagePoint;
};

/// A letter's key has the code of its capital: `Key{'P'}`.
enum class Key {
    Other = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Pause = 19,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    /// The key with the system's logo.
    System = 200,
    NumpadPlus,
    F3,
    F5,
    F11,
    /// The buttons of a touch device.
    Back,
    Menu,
};

struct KeyEvent {
    Key key = Key::Other;
    /// What the key types, if anything.
    std::string text;
    bool ctrl = false, alt = false, shift = false;
    /// The key is being held down. Repeats reach only the input field that has the focus.
    bool repeat = false;
    /// Set it to keep the device from acting on the key itself.
    bool defaultPrevented = false;
};

}
