#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Device.h"
#include "platform/Geometry.h"
#include "platform/Signal.h"
#include "rules/Constants.h"

class AudioMaster;
class Game;
class Menu;
class Profile;
class Storage;

namespace platform {
class Node;
}

/// All that the windows and their screens need from the program around them, as `Host` is all that play needs.
class Shell {
public:
    /// None while no profile is entered.
    virtual Profile* profile() const = 0;
    /// The real game; none while the attract game runs.
    virtual Game* currentGame() const = 0;
    virtual Storage& storage() const = 0;
    virtual AudioMaster& audioMaster() const = 0;
    /// The window of that kind.
    virtual Menu& window(C::MenuType type) const = 0;

    /// Shows the screen in the window that holds it.
    virtual void showScreen(C::MenuSlot screen) = 0;
    /// Enters a profile and resumes its saved game.
    virtual void enterProfile(int profileId) = 0;
    /// Leaves the profile for the profile screen.
    virtual void profileSelection() = 0;
    virtual void startNewGame() = 0;
    /// Builds the game again from where it was, for settings that change its pictures.
    virtual void reloadCurrentGame() = 0;
    virtual void reflectProfileConfig(C::ConfigSection section) = 0;
    virtual void toggleSpeed() = 0;
    /// The callback gets the picked mod string, or none when nothing changed.
    virtual void viewModMap(const std::string& modString, std::function<void(std::optional<std::string>)> picked) = 0;
    virtual void viewSFXPicker(C::AudioEvent event) = 0;
    /// A game runs and is not over, and no name entry, main window, high scores or mod map stands in the way of a
    /// pause.
    virtual bool isOkToTogglePause() const = 0;

    /// What Enter and Escape do: the latest claim, for as long as its listener is kept.
    virtual platform::Listener claimEnterKey(std::function<void()> action) = 0;

    /// A window tells when it starts to show, and when it has hidden.
    virtual void windowShowing() = 0;
    virtual void windowHidden() = 0;
    virtual bool noMenuIsVisible() const = 0;
    /// Centres a window on the game area, shrunk as far as a stretch would push its buttons off the stage.
    virtual void centreInView(platform::Node& window, platform::Size size) const = 0;

protected:
    ~Shell() = default;
};
