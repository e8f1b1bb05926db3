#pragma once

#include <QObject>
#include <optional>

namespace platform {

/// Asks the desktop's screen saver to stay away. It never waits for an answer, and does nothing without a session bus.
class ScreenSaverBlock {
public:
    void set(bool on);

private:
    void reconcile();

    bool wanted_ = false, asking_ = false;
    std::optional<unsigned> cookie_;
    QObject pendingCalls_;
};

}
