#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Signal.h"
#include "shared/Constants.h"

class AudioMaster;
class Game;
class Menu;
class Profile;
class Storage;

/// All that the screens need from the program around them, as `Host` is all that play needs.
class Shell {
public:
    /// None while no profile is entered.
    virtual Profile* profile() const = 0;
    /// The real game; none while the attract game runs.
    virtual Game* currentGame() const = 0;
    /// What all profiles share: the other profiles' seals, the high scores, the mods played.
    virtual Storage& storage() const = 0;
    /// The sound events, which a screen raises, and the sounds that the player picks for them.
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
    /// Sets the paused game going and closes the pause, unless a name entry, the main window, the high scores or
    /// the mod map stands in the way.
    virtual void resumeFromPause() = 0;
    /// Builds the game again from where it was, for settings that change its pictures.
    virtual void reloadCurrentGame() = 0;
    virtual void reflectProfileConfig(C::ConfigSection section) = 0;
    virtual void toggleSpeed() = 0;

    /// The callback gets the picked mod string, or none when nothing changed.
    virtual void viewModMap(const std::string& modString, std::function<void(std::optional<std::string>)> picked) = 0;
    virtual void viewSFXPicker(C::AudioEvent event) = 0;
    /// What Enter and Escape do: the latest claim whose listener is still kept.
    virtual platform::Listener claimEnterKey(std::function<void()> action) = 0;

protected:
    ~Shell() = default;
};
