#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>

#include "menus/settings/Option.h"

template <class T>
struct Choice {
    T value;
    const char* label;
};

/// A cycle through a list. A stored value that is not on it has the label of `standIn`, and leads to the first.
template <const auto& setting, const auto& choices, auto standIn>
struct ChoiceCycle {
    static auto find(auto value) {
        return std::ranges::find_if(choices, [value](const auto& choice) { return choice.value == value; });
    }

    static std::string label(const Profile& profile) {
        const auto stored = find(profile.get(setting));
        return (stored == std::end(choices) ? find(standIn) : stored)->label;
    }

    /// None for a stored value that is not on the list.
    static std::optional<std::string> listedLabel(const Profile& profile) {
        const auto stored = find(profile.get(setting));
        if (stored == std::end(choices)) return std::nullopt;
        return stored->label;
    }

    static void advance(Profile& profile) {
        const auto stored = find(profile.get(setting));
        const bool startsOver = std::end(choices) - stored <= 1;
        profile.set(setting, (startsOver ? std::begin(choices) : stored + 1)->value);
    }
};

/// Counts up by one and starts over past the last choice, so that a stored value between two choices stays between
/// them.
template <const auto& setting, const auto& choices>
void countOn(Profile& profile) {
    using T = std::remove_cvref_t<decltype(std::begin(choices)->value)>;
    const auto next = profile.get(setting) + 1;
    profile.set(setting, next > std::rbegin(choices)->value ? std::begin(choices)->value : static_cast<T>(next));
}

template <const auto& setting, const auto& choices, auto standIn>
Option::Cycle cycleThrough() {
    using Cycle = ChoiceCycle<setting, choices, standIn>;
    return {Cycle::label, Cycle::advance};
}
