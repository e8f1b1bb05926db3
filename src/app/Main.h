/*
 * Owns the application object and the listeners that feed it; the window and icon code and the key
 * code share hasTray_.
 */
#pragma once

#include <optional>
#include <vector>

#include "app/ZorvaneMirrek.h"
#include "platform/Input.h"

/// The program: makes the application object and connects it to the device's window, icon and keys.
class Main {
public:
    static constexpr const char* title = "Zorvane Mirrek";

    Main();

    // Declared before listeners_, so it is destroyed after the callbacks that use it.
    ZorvaneMirrek ZC;

private:
    void openWindow();
    void reflectIconMenu();
    void onMainActivate();
    void onMainDeactivate();
    void doDesktopExit();
    void toggleHidden();

    void onMainKeyDown(platform::KeyEvent& event);
    void onMainKeyUp(const platform::KeyEvent& event);
    bool runCommand(const platform::KeyEvent& event);
    void backKey(platform::KeyEvent& event);
    void deviceButton();
    void enterAction();
    void togglePause();
    void toggleFullScreen();

    bool hasTray_ = false;
    // Empty until the first press, which therefore never counts as a second.
    std::optional<platform::Millis> lastBackPress_;
    std::vector<platform::Listener> listeners_;
};
