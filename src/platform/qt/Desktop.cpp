#include "platform/Desktop.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include "platform/Inputs.h"
#include "platform/Runtime.h"
#include "platform/qt/DesktopDevice.h"
#include "platform/qt/ExitSignals.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// The toolkit's notices mean nothing to a player, and its way of giving up is to abort.
void reportOnlyTheFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    const bool isAboutTheDisplay = message.contains(u"platform plugin") || message.contains(u"no screens");
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 isAboutTheDisplay ? "cannot open a window, because no display is available."
                                   : qPrintable(message.simplified()));
    std::_Exit(EXIT_FAILURE);
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    return std::uint64_t(entropy()) << 32 | entropy();
}

}

/// Any event but the frames' own may give a handler work, so it brings the next frame forward to its deadline.
class Waking final : public QObject {
public:
    Waking(const QTimer& frames, std::function<void()> wake) : frames_(frames), wake_(std::move(wake)) {}

    bool eventFilter(QObject* receiver, QEvent*) override {
        if (receiver != &frames_) wake_();
        return false;
    }

private:
    const QTimer& frames_;
    std::function<void()> wake_;
};

struct Desktop::Parts {
    Parts(int& argc, char** argv) : application(argc, argv) {
        device.setWaking([this] { wake(); });
        application.installEventFilter(&waking);
    }

    void runFrame();
    /// Sleeps until the next frame is due, but not past the deadline of the one after the last. Says whether the next
    /// frame comes on that deadline.
    bool schedule();
    void wake();
    std::chrono::nanoseconds period() const {
        return std::chrono::nanoseconds(std::chrono::seconds(1)) / runtime.frameRate;
    }
    /// The timer counts whole milliseconds, so it is set to wake the frames up to one early, and the frame sleeps
    /// the rest of the way to its deadline: rounded either way, the frames would be shown up to a millisecond
    /// unevenly, an eighth of their period. The deadlines keep 120 frames a second from becoming 125.
    std::chrono::milliseconds untilTheDeadline() const {
        return std::chrono::floor<std::chrono::milliseconds>(deadline - Clock::now());
    }

    QApplication application;
    DesktopDevice device;
    Runtime runtime{device, freshSeed()};
    ExitSignals exitSignals{[this] { runtime.closing.emit(); }};
    QTimer timer;
    Waking waking{timer, [this] { wake(); }};
    Clock::time_point deadline = Clock::now();
    bool paintedLast = false;
    Clock::time_point lastMove;
};

void Desktop::Parts::runFrame() {
    // A frame is shown when the next one begins, so that the screen changes at even intervals however long painting
    // each one took; while the frames sleep, the last one is shown at once.
    StageWindow& window = device.window();
    if (const auto early = deadline - Clock::now();
        early > Clock::duration::zero() && early <= std::chrono::milliseconds(1))
        std::this_thread::sleep_until(deadline);
    runtime.runFrame();
    window.present();
    const bool painted = window.prepare();
    runtime.notePainted();

    // The game's steps follow the clock's whole milliseconds, so a frame that comes just before a step is due finds
    // nothing new, and the next would show two steps at once. Such a frame, after one that painted, moves the frames
    // half a frame later, between the steps, at most once a second.
    const auto now = Clock::now();
    const bool afterPainting = std::exchange(paintedLast, painted);
    const bool cameEarly = !painted && afterPainting && now - lastMove > std::chrono::seconds(1);
    if (cameEarly) lastMove = now;
    // A frame that ran less than a frame late keeps to the beat, and so to where the steps fall; one further behind,
    // or after a sleep, is not made up for with a burst.
    deadline += cameEarly ? period() / 2 : period();
    if (deadline < now - period()) deadline = now;
    if (!schedule()) window.present();
}

bool Desktop::Parts::schedule() {
    using std::chrono::milliseconds;
    const Millis due = runtime.nextFrameDue();
    if (due == never) {
        timer.stop();
        return false;
    }
    const auto untilDeadline = std::max(untilTheDeadline(), milliseconds(0));
    const auto wait = std::max(untilDeadline, milliseconds(due - device.clockMs()));
    timer.start(wait);
    return wait == untilDeadline;
}

void Desktop::Parts::wake() {
    const auto untilDeadline = std::max(untilTheDeadline(), std::chrono::milliseconds(0));
    if (!timer.isActive() || timer.remainingTimeAsDuration() > untilDeadline) timer.start(untilDeadline);
}

Desktop::Desktop(int& argc, char** argv, const std::string& title) {
    QCoreApplication::setApplicationName(QString::fromStdString(title));
    qInstallMessageHandler(reportOnlyTheFatal);
    // All painting is done here, so the toolkit need not load a graphics driver.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    parts_ = std::make_unique<Parts>(argc, argv);
}

Desktop::~Desktop() = default;

int Desktop::run() {
    QApplication& application = parts_->application;
    Runtime& runtime = parts_->runtime;
    application.setQuitOnLastWindowClosed(false);
    // The connections end with this scope, before the program that they call is gone.
    const QObject scope;
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &scope, [&](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) return runtime.activated.emit();
        runtime.inputs().releaseEverything();
        runtime.deactivated.emit();
    });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &scope, [&] { runtime.closing.emit(); });
    QObject::connect(&parts_->timer, &QTimer::timeout, &scope, [this] { parts_->runFrame(); });
    parts_->timer.setTimerType(Qt::PreciseTimer);
    parts_->timer.setSingleShot(true);
    parts_->timer.start(0);
    return application.exec();
}

}
