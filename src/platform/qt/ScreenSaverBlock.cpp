/*
 * Holds at most one request with the session bus's screen saver service. set() notes the wish, and
 * reconcile() takes one step towards it and goes on when the answer arrives.
 */
#include "platform/qt/ScreenSaverBlock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QFile>

namespace platform {
namespace {

/// Connecting blindly would try to launch a bus.
bool hasSessionBus() {
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
           QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

QDBusPendingCall call(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

}

void ScreenSaverBlock::set(bool on) {
    if (std::exchange(wanted_, on) != on && hasSessionBus()) reconcile();
}

// If the block is switched on and off again before the answer, the cookie still arrives, and the
// second pass gives it back.
void ScreenSaverBlock::reconcile() {
    if (asking_ || wanted_ == cookie_.has_value()) return;
    if (cookie_) {
        call("UnInhibit", {*std::exchange(cookie_, std::nullopt)});
        return;
    }
    asking_ = true;
    // The watcher is a child of pendingCalls_, so it is destroyed with the block and cannot call a
    // dead one.
    auto* const answer = new QDBusPendingCallWatcher(
        call("Inhibit", {QCoreApplication::applicationName(), "A game is being played"}), &pendingCalls_);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, [this, answer] {
        const QDBusPendingReply<unsigned> reply = *answer;
        answer->deleteLater();
        asking_ = false;
        // The wish stays noted, but is sent again only after it has been switched off and on.
        if (reply.isError()) return;
        cookie_ = reply.value();
        reconcile();
    });
}

}
