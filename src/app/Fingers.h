#pragma once

#include <optional>

#include "platform/Input.h"

class PointerRouting;
class Targeter;
class ZorvaneMirrek;

/// What the fingers beyond the first do: the second serves its chosen purpose, and three or four open the menu.
class Fingers {
public:
    Fingers(ZorvaneMirrek& app, PointerRouting& pointer) : app_(app), pointer_(pointer) {}

    void touch(const platform::TouchEvent& event);
    /// The second finger is still moving the flag, which is then engaged when that finger lifts.
    bool holdsBackRelease() const;

private:
    struct SecondFinger {
        int id;
        platform::Point touchDownPoint;
        /// The flag's offset when the finger came down.
        int columnBase, rowBase;
    };

    void touchPress(const platform::TouchEvent& event);
    void touchMove(const platform::TouchEvent& event);
    void touchRelease(const platform::TouchEvent& event);
    bool menuGestureFires();
    void takeAsSecondFinger(const platform::TouchEvent& event);
    /// The flag, if it is shown and the second finger is meant to move it.
    Targeter* flagToReposition() const;

    ZorvaneMirrek& app_;
    PointerRouting& pointer_;
    int fingersOnScreen_ = 0;
    bool canOpenMenu_ = true;
    std::optional<SecondFinger> second_;
};
