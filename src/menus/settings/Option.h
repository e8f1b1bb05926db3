#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/storage/Profile.h"
#include "menus/widgets/ButtonPlusMinus.h"

/// A text that is fixed, or follows what the profile has stored.
class Wording {
public:
    Wording(const char* fixed) : fixed_(fixed) {}
    Wording(std::string (*write)(const Profile&)) : write_(write) {}
    /// A text that may have nothing to say, and then leaves what was shown.
    Wording(std::optional<std::string> (*write)(const Profile&)) : writeIfKnown_(write) {}

    std::string operator()(const Profile& profile) const { return ifKnown(profile).value_or(""); }
    std::optional<std::string> ifKnown(const Profile& profile) const {
        return writeIfKnown_ ? writeIfKnown_(profile) : write_ ? write_(profile) : fixed_;
    }

private:
    const char* fixed_ = "";
    std::string (*write_)(const Profile&) = nullptr;
    std::optional<std::string> (*writeIfKnown_)(const Profile&) = nullptr;
};

/// One row of a page of settings.
struct Option {
    struct Toggle {
        const Setting<bool>& setting;
    };
    /// A button that shows the value, on one line or two, and steps it on at a click.
    struct Cycle {
        Wording label;
        void (*advance)(Profile&);
        std::optional<Wording> secondLine = {};
    };
    struct Steps {
        const Setting<int>& setting;
        ButtonPlusMinus::Type type;
    };
    struct WallColour {};

    /// Which of the running game's pictures a change makes out of date.
    enum class Spoils { Nothing, Pictures, PicturesAndNextLevel };

    /// Its control is named "button" and this, its label this and "txt".
    std::string_view name;
    std::variant<Toggle, Cycle, Steps, WallColour> control;
    Wording label;
    Wording help;
    /// Always, without a test. It may depend only on rows above, so that no row moves from under the pointer.
    bool (*shown)(const Profile&) = nullptr;
    Spoils spoils = Spoils::Nothing;
    /// For help that shows a value, and so has a name of its own.
    std::string_view helpName = {};
};

struct OptionTable {
    /// Applied after every change.
    C::ConfigSection section;
    std::string_view topic;
    std::vector<Option> options;
    /// For a page of which all rows can be hidden.
    Wording whyBlank = "";
};

std::vector<OptionTable> generalOptions();
std::vector<OptionTable> controlOptions();
std::vector<OptionTable> graphicsOptions();

/// The commonest tests for showing a row.
template <const Setting<bool>&... settings>
bool whileOn(const Profile& profile) {
    return (profile.get(settings) && ...);
}

template <const Setting<bool>&... settings>
bool whileOff(const Profile& profile) {
    return (!profile.get(settings) && ...);
}
