#pragma once

#include <QSocketNotifier>
#include <functional>

namespace platform {

/// Turns SIGTERM, SIGINT and SIGHUP into a call between two frames, where saving is safe.
class ExitSignals {
public:
    explicit ExitSignals(std::function<void()> asked);

private:
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

}
