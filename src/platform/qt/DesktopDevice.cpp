/*
 * Answers the program's questions about the desktop and carries out its requests through Qt. The
 * folders are read from the application object while the device is being built, so that object
 * must exist first. Work handed to background_ runs on a thread of its own, and wakeFrames()
 * carries a call from there to the window's thread. showIcon() makes the menu that setIconMenu()
 * fills, so it has to come first.
 */
#include "platform/qt/DesktopDevice.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QInputDevice>
#include <QStandardPaths>

namespace platform {
namespace {

std::filesystem::path toPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// A picture that cannot be read gives a null icon, which showIcon() checks for.
QIcon iconFrom(const std::filesystem::path& picture) {
    return QPixmap(QFile::decodeName(picture.c_str()));
}

}

// An application called "My Game" gets a data folder named "my-game".
DesktopDevice::DesktopDevice()
    : folders_{toPath(QCoreApplication::applicationDirPath()),
               toPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
               toPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' +
                      QCoreApplication::applicationName().toLower().replace(' ', '-'))} {
    clock_.start();
    // One thread makes the pieces of work run one at a time, in the order they were handed in.
    background_.setMaxThreadCount(1);
}

DesktopDevice::~DesktopDevice() {
    // Work that has not started is dropped. What is already running is waited for when the pool is
    // destroyed.
    background_.clear();
}

std::string DesktopDevice::runtimeVersion() const {
    return (QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion()).toStdString();
}

bool DesktopDevice::supportsTouch() const {
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* input) {
        return input->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

// Queued even when called on the window's own thread, so wake_ never runs inside the caller.
void DesktopDevice::wakeFrames() {
    QMetaObject::invokeMethod(
        &window_, [this] { wake_(); }, Qt::QueuedConnection);
}

Millis DesktopDevice::wallClockMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

void DesktopDevice::setFullScreen(bool on) {
    // Only this one flag is changed, so a window that was maximised keeps that state for when it
    // leaves full screen.
    if (on != isFullScreen()) window_.setWindowStates(window_.windowStates().setFlag(Qt::WindowFullScreen, on));
}

void DesktopDevice::showWindow() {
    window_.setWindowStates(window_.windowStates() & ~Qt::WindowMinimized);
    window_.setVisible(true);
    window_.raise();
    window_.requestActivate();
}

void DesktopDevice::setWindowIcon(const std::filesystem::path& picture) {
    QGuiApplication::setWindowIcon(iconFrom(picture));
    window_.setIcon(QGuiApplication::windowIcon());
}

IconPlace DesktopDevice::iconPlace() const {
#ifdef Q_OS_MACOS
    return IconPlace::Dock;
#else
    return QSystemTrayIcon::isSystemTrayAvailable() ? IconPlace::Tray : IconPlace::None;
#endif
}

void DesktopDevice::showIcon(const std::filesystem::path& picture, const std::string& tooltip,
                             std::function<void()> pressed) {
    iconMenu_ = std::make_unique<QMenu>();
#ifdef Q_OS_MACOS
    iconMenu_->setAsDockMenu();
#endif
    if (iconPlace() == IconPlace::Dock) return setWindowIcon(picture);

    // A tray shows no icon without a picture, and a hidden window could then not be brought back.
    QPixmap blank(16, 16);
    blank.fill(Qt::gray);
    const QIcon icon = iconFrom(picture);
    tray_ = std::make_unique<QSystemTrayIcon>(icon.isNull() ? QIcon(blank) : icon);
    tray_->setToolTip(QString::fromStdString(tooltip));
    // The tray icon does not take ownership of the menu, so iconMenu_ keeps it alive.
    tray_->setContextMenu(iconMenu_.get());
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated, [pressed](QSystemTrayIcon::ActivationReason reason) {
        // Other reasons arrive here too, such as the click that opens the menu.
        if (reason == QSystemTrayIcon::Trigger) pressed();
    });
    tray_->show();
}

void DesktopDevice::setIconMenu(std::vector<IconMenuItem> items) {
    if (!iconMenu_) return;
    // An item may be replacing itself.
    for (QAction* old : iconMenu_->actions()) {
        iconMenu_->removeAction(old);
        old->deleteLater();
    }
    for (const IconMenuItem& item : items) iconMenu_->addAction(QString::fromStdString(item.label), item.action);
}

void DesktopDevice::removeIcon() {
    if (tray_) tray_->hide();
}

std::string DesktopDevice::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopDevice::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DesktopDevice::exit() {
    // This only tells the event loop to end, so the caller still runs on after it returns.
    QCoreApplication::exit(0);
}

}
