#pragma once

#include <optional>

#include "art/Theme.h"
#include "menus/Tween.h"
#include "platform/Text.h"

class Profile;

/// Lifts a title to make room for the seal of the profile that played, in case somebody else is about to.
class ProfileReminder {
public:
    /// The two texts move from where their layout has put them: the title up, the reminder down by `drop`.
    ProfileReminder(platform::Text& title, platform::Text& reminder, platform::Millis delay = 300, double drop = 8)
        : title_(title), reminder_(reminder), titleY_(title.y), reminderY_(reminder.y), drop_(drop), delay_(delay) {}

    void start(const Profile& profile, std::optional<art::Rgb> colour = {});
    /// Goes straight to where the fade ends.
    void finish();
    /// Fades the title and the reminder together, wherever the reminder has come to.
    void setOpacity(double opacity);

private:
    void reveal(double share);

    platform::Text &title_, &reminder_;
    double titleY_, reminderY_, drop_;
    platform::Millis delay_;
    double revealed_ = 0;
    Tween fade_;
};
