#pragma once

#include "platform/Device.h"

/// A machine without a display, whose clock moves only when it is told to. What the program asks of it is left in
/// plain fields.
class TestDevice final : public platform::Device {
public:
    std::string version = "LNX";
    platform::Folders places;
    platform::SoundOutput sound = platform::SoundOutput::None;
    platform::IconPlace icon = platform::IconPlace::Tray;
    platform::Size stage{896, 480};
    bool hasTouch = false;
    std::int64_t microseconds = 0;
    /// Noon of a Wednesday in the middle of a month.
    platform::Millis wallClockAtStart = 1'781'697'600'000;

    bool fullScreen = false, windowVisible = false, systemPointerShown = true, keptAwake = false, hasExited = false;
    std::vector<platform::IconMenuItem> iconMenu;
    std::function<void()> pressIcon;
    std::string clipboardText;

    std::string runtimeVersion() const override { return version; }
    const platform::Folders& folders() const override { return places; }
    platform::SoundOutput soundOutput() const override { return sound; }
    bool supportsTouch() const override { return hasTouch; }
    platform::Size stageSize() const override { return stage; }
    platform::Millis clockMs() const override { return microseconds / 1000; }
    platform::Millis wallClockMs() const override { return wallClockAtStart + clockMs(); }
    /// At once, so that every answer comes with the next frame.
    void runInBackground(std::function<void()> work) override { work(); }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool on) override { fullScreen = on; }
    bool isWindowVisible() const override { return windowVisible; }
    void hideWindow() override { windowVisible = false; }
    void showWindow() override { windowVisible = true; }
    void setWindowIcon(const std::filesystem::path&) override {}
    void showSystemPointer(bool on) override { systemPointerShown = on; }
    void keepScreenAwake(bool on) override { keptAwake = on; }
    platform::IconPlace iconPlace() const override { return icon; }
    void showIcon(const std::filesystem::path&, const std::string&, std::function<void()> pressed) override {
        pressIcon = std::move(pressed);
    }
    void setIconMenu(std::vector<platform::IconMenuItem> items) override { iconMenu = std::move(items); }
    void removeIcon() override { pressIcon = {}; }
    std::string clipboard() const override { return clipboardText; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
    void exit() override { hasExited = true; }
};
