#pragma once

#include <functional>
#include <string>

#include "platform/Node.h"

class Menu;
class Shell;

/// What a window shows. The window draws the panel behind it, and is dragged wherever no control takes the press.
///
/// A screen says what its controls do. Where they stand is a struct in layouts/, whose members make the controls:
/// see `MenuScreenPause` and `PauseLayout`.
class MenuScreen : public platform::Clip {
public:
    /// Brings everything up to date with the profile and the game; the window calls it at every show.
    virtual void refresh() = 0;
    /// Of the layout that is shown now.
    virtual platform::Size size() const = 0;
    /// For the title bar.
    const std::string& caption() const { return caption_; }
    /// The window that holds the screen.
    Menu& window() const;

protected:
    MenuScreen(Shell& app, std::string caption);

    /// What Enter and Escape do, from the frame after the screen appears until the frame after it goes.
    void setEnterAction(std::function<void()> action);

    Shell& app_;

private:
    void visibleChecker();

    std::string caption_;
    std::function<void()> enterAction_;
    bool wasVisible_ = false;
    platform::Listener frames_, enterClaim_;
};
