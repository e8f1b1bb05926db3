#pragma once

#include "platform/Signal.h"

class ZorvaneMirrek;

/// Keeps the display awake in play, and lets it dim once the player has lingered in the menus.
class ScreenDimming {
public:
    explicit ScreenDimming(ZorvaneMirrek& app) : app_(app) {}

    void windowShown();
    void windowHidden();

private:
    bool isAllowed() const;
    bool anyWindowIsVisible() const;

    ZorvaneMirrek& app_;
    /// From the first window's showing until all are hidden again.
    bool armed_ = false;
    platform::Listener tick_, checkAfterHiding_;
};
