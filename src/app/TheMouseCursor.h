#pragma once

#include "platform/Node.h"
#include "platform/Runtime.h"

class ZorvaneMirrek;

/// Takes the system pointer's place in play. It shows which pair of ends goes out next, and turns with the flag.
class TheMouseCursor : public platform::Node {
public:
    explicit TheMouseCursor(ZorvaneMirrek& app);

    void setEnabled(bool on);
    void setShadowed(bool on) { shadow_.visible = on; }
    int currentFrame() const { return arrows_.currentFrame(); }

    bool pixly = false;
    bool blackOutline = false;
    bool rotateAnimation = true;

private:
    void update();
    bool shouldShow() const;
    /// Whether a frame changes it: while it shows over a level, or shows or hides.
    bool hasWork() const;
    void setShown(bool on);
    void turnWithFlag(bool vertical, platform::Millis elapsed);

    ZorvaneMirrek& app_;
    platform::Clip shadow_, arrows_;
    platform::Millis lastNu_ = 0;
    /// Time that the turning has not used yet.
    platform::Millis pool_ = 0;
    platform::Listener frames_;
};
