/*
 * Passes a signal through a pipe to the event loop, which calls asked there, outside the handler.
 */
#include "platform/qt/ExitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {

int pipeEnds[2];

void noteSignal(int) {
    // The interrupted code may still have to read its errno.
    const int error = errno;
    [[maybe_unused]] const auto written = write(pipeEnds[1], "x", 1);
    errno = error;
}

}

ExitSignals::ExitSignals(std::function<void()> asked) {
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    QObject::connect(&notifier_, &QSocketNotifier::activated, [asked = std::move(asked)] {
        char note;
        if (read(pipeEnds[0], &note, 1) == 1) asked();
    });
    notifier_.setSocket(pipeEnds[0]);
    notifier_.setEnabled(true);
    // Last, so that the pipe is there to be written to.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, noteSignal);
}

}
