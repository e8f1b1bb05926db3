#pragma once

#include <algorithm>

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

    static void advance(Profile& profile) {
        const auto stored = find(profile.get(setting));
        const bool startsOver = std::end(choices) - stored <= 1;
        profile.set(setting, (startsOver ? std::begin(choices) : stored + 1)->value);
    }
};

template <const auto& setting, const auto& choices, auto standIn>
Option::Cycle cycleThrough() {
    using Cycle = ChoiceCycle<setting, choices, standIn>;
    return {Cycle::label, Cycle::advance};
}
