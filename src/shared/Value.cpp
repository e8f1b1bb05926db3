/*
 * Answers for whichever kind the caller asks, with a fixed fallback when another is held.
 * Fallbacks returned by reference are function statics, so they stay valid after the call.
 */
#include "shared/Value.h"

#include <algorithm>

#include "platform/Numbers.h"

const Value& Value::none() {
    static const Value nothing;
    return nothing;
}

bool Value::boolean() const {
    const auto* held = std::get_if<bool>(&held_);
    return held && *held;
}

double Value::number() const {
    const auto* held = std::get_if<double>(&held_);
    return held ? *held : 0;
}

int Value::integer() const {
    return platform::truncate(number());
}

std::int64_t Value::time() const {
    constexpr double farthest = 0x1p53;
    // NaN is sorted out first, as converting it to an integer is undefined. Two clamped times
    // differ by at most 2 to the 54th.
    return std::isnan(number()) ? 0 : static_cast<std::int64_t>(std::clamp(number(), -farthest, farthest));
}

const std::string& Value::text() const {
    static const std::string empty;
    const auto* held = std::get_if<std::string>(&held_);
    return held ? *held : empty;
}

const Value::Array& Value::array() const {
    static const Array empty;
    const auto* held = std::get_if<Array>(&held_);
    return held ? *held : empty;
}

const Value& Value::operator[](std::size_t index) const {
    return index < array().size() ? array()[index] : none();
}

// Kinds must match too: the number 1 differs from true.
bool Value::operator==(const Value& other) const {
    return held_ == other.held_;
}
