#pragma once

#include <optional>

#include "art/Theme.h"
#include "menus/Tween.h"
#include "platform/Text.h"

class Profile;

/// Lifts a title to make room for the seal of the profile that played, in case somebody else is about to.
class ProfileReminder {
public:
    ProfileReminder(platform::Text& title, platform::Text& reminder) : title_(title), reminder_(reminder) {}

    void start(const Profile& profile, std::optional<art::Rgb> colour = {});
    /// Fades the title and the reminder together, wherever the reminder has come to.
    void setOpacity(double opacity);

private:
    void reveal(double share);

    platform::Text &title_, &reminder_;
    double revealed_ = 0;
    Tween fade_;
};
