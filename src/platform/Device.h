#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

using Millis = std::int64_t;

struct Folders {
    /// Holds the executable and the assets.
    std::filesystem::path application;
    std::filesystem::path documents;
    /// The user's standard place for the program's data. It may not exist yet.
    std::filesystem::path data;
    /// False for scratch folders, where waiting for the disk to sync is of no use.
    bool durable = true;
};

enum class SoundOutput { Speakers, Loopback, None };
enum class IconPlace { None, Tray, Dock };

struct IconMenuItem {
    std::string label;
    std::function<void()> action;
};

/// What a machine supplies. The desktop is one device; a test brings its own.
class Device {
public:
    virtual ~Device() = default;

    /// Its first three letters name the system, as in "LNX" or "AND".
    virtual std::string runtimeVersion() const = 0;
    virtual const Folders& folders() const = 0;
    virtual SoundOutput soundOutput() const = 0;
    virtual bool supportsTouch() const = 0;
    virtual Size stageSize() const = 0;

    /// Since the start; it never steps back, and stands still while the system is suspended.
    virtual Millis clockMs() const = 0;
    /// Since 1970.
    virtual Millis wallClockMs() const = 0;
    /// Runs slow work beside the frames, in the order of the calls.
    virtual void runInBackground(std::function<void()> work) = 0;
    /// From any thread: a frame is due at once. A device whose frames come whether due or not need not listen.
    virtual void wakeFrames() {}

    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isWindowVisible() const = 0;
    virtual void hideWindow() = 0;
    /// Also brings it to the front.
    virtual void showWindow() = 0;
    virtual void setWindowIcon(const std::filesystem::path& picture) = 0;
    virtual void showSystemPointer(bool on) = 0;
    virtual void keepScreenAwake(bool on) = 0;

    virtual IconPlace iconPlace() const = 0;
    virtual void showIcon(const std::filesystem::path& picture, const std::string& tooltip,
                          std::function<void()> pressed) = 0;
    virtual void setIconMenu(std::vector<IconMenuItem> items) = 0;
    virtual void removeIcon() = 0;

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;

    /// Ends the program once the running handler has returned.
    virtual void exit() = 0;
};

}
