/*
 * Declares the desktop's device, which owns the window and what goes with it: the clock, the icon,
 * the screen saver block and the background thread. Short answers are given in place. The order of
 * the members matters, since they are destroyed from the last to the first.
 */
#pragma once

#include <QElapsedTimer>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QThreadPool>
#include <memory>

#include "platform/Device.h"
#include "platform/qt/ScreenSaverBlock.h"
#include "platform/qt/StageWindow.h"

namespace platform {

class DesktopDevice final : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    StageWindow& window() { return window_; }

    std::string runtimeVersion() const override;
    const Folders& folders() const override { return folders_; }
    SoundOutput soundOutput() const override { return SoundOutput::Speakers; }
    bool supportsTouch() const override;
    // Also called while window_ is being built, so it must not rely on the members after it.
    Size stageSize() const override { return {896, 480}; }

    // Counted from the construction of the device, and unlike wallClockMs() not moved when the
    // system's clock is set.
    Millis clockMs() const override { return clock_.elapsed(); }
    Millis wallClockMs() const override;
    void runInBackground(std::function<void()> work) override { background_.start(std::move(work)); }
    void wakeFrames() override;
    /// What a wake calls, on the window's thread.
    void setWaking(std::function<void()> wake) { wake_ = std::move(wake); }

    bool isFullScreen() const override { return window_.windowStates().testFlag(Qt::WindowFullScreen); }
    void setFullScreen(bool on) override;
    bool isWindowVisible() const override { return window_.isVisible(); }
    void hideWindow() override { window_.hide(); }
    void showWindow() override;
    void setWindowIcon(const std::filesystem::path& picture) override;
    void showSystemPointer(bool on) override { window_.setCursor(on ? Qt::ArrowCursor : Qt::BlankCursor); }
    void keepScreenAwake(bool on) override { screenSaverBlock_.set(on); }

    IconPlace iconPlace() const override;
    void showIcon(const std::filesystem::path& picture, const std::string& tooltip,
                  std::function<void()> pressed) override;
    void setIconMenu(std::vector<IconMenuItem> items) override;
    void removeIcon() override;

    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    void exit() override;

private:
    QElapsedTimer clock_;
    Folders folders_;
    StageWindow window_{stageSize()};
    ScreenSaverBlock screenSaverBlock_;
    std::unique_ptr<QMenu> iconMenu_;
    // Declared after iconMenu_, so that the icon is destroyed before the menu it points to.
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::function<void()> wake_;
    // Last, so that it is destroyed first: its destructor waits for running work, which may still
    // call wakeFrames() and so needs window_.
    QThreadPool background_;
};

}
