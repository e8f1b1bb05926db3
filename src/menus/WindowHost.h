#pragma once

#include "menus/Shell.h"
#include "platform/Geometry.h"

namespace platform {
class Node;
}

/// What a window needs of the program around it besides what its screens need: it tells when it shows and hides,
/// and it is placed on the game area.
class WindowHost : public Shell {
public:
    /// A window tells when it starts to show, and when it has hidden.
    virtual void windowShowing() = 0;
    virtual void windowHidden() = 0;
    virtual bool noMenuIsVisible() const = 0;
    /// Centres a window on the game area, shrunk as far as a stretch would push its buttons off the stage.
    virtual void centreInView(platform::Node& window, platform::Size size) const = 0;

protected:
    ~WindowHost() = default;
};
