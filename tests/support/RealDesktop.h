#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/SavedGame.h"
#include "platform/Geometry.h"
#include "shared/Value.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

/// An X server with a window manager, a home folder, and a copy of the built game to play with a real mouse and keys.
class RealDesktop {
public:
    explicit RealDesktop(int width = 1280, int height = 800);

    const int screenWidth, screenHeight;

    void addTray();
    /// The shell command that runs the game here; what it prints goes to `printed`.
    std::string gameCommand(const std::string& environment = "") const;
    std::string printed() const;
    /// Starts the game and waits until its window has the focus.
    std::unique_ptr<Process> startGame(const std::string& environment = "") const;

    /// The X server that shows this desktop.
    const Process& server() const { return *server_; }
    /// Runs a command on this display and gives its output.
    std::string run(const std::string& command) const;
    void key(const std::string& keys) const { run("xdotool key " + keys); }
    void click(platform::Point stagePoint) const;
    void clickTrayIcon() const;

    /// On the screen; empty while the window is hidden.
    platform::PixelRect window() const;
    bool hasFocus() const;
    platform::Point toScreen(platform::Point stagePoint) const;
    /// As 0xRRGGBB.
    unsigned colourOnScreen(platform::Point point) const;
    unsigned colourAt(platform::Point stagePoint) const { return colourOnScreen(toScreen(stagePoint)); }
    /// Whether the screen stays the same for a fifth of a second.
    bool isStill() const;
    struct Changes {
        int count = 0;
        /// In milliseconds.
        double longestGap = 0;
    };
    /// Watches the screen for a while, and counts how often it changed.
    Changes changesOfScreen(double seconds) const;

    /// What the memory file holds.
    Value stored(const std::string& key) const;
    void store(const std::string& key, const Value& value) const;
    /// The next start goes straight to this game, paused.
    void resumeAtNextStart(const SavedGame& game) const;

private:
    std::filesystem::path frameBuffer() const { return home_.path() / "Xvfb_screen0"; }

    TemporaryFolder home_;
    std::filesystem::path app_;
    std::string environment_;
    std::unique_ptr<Process> server_, windowManager_, tray_;
};
