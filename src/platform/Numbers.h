#pragma once

#include <cmath>
#include <limits>
#include <string>

namespace platform {

/// Cuts toward zero. NaN gives 0, and what does not fit gives the nearest integer that does.
constexpr int truncate(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}

/// The nearest integer, halves upward: 2.5 gives 3 and -2.5 gives -2.
inline int roundHalfUp(double value) {
    return truncate(std::floor(value + 0.5));
}

/// The shortest decimal form that reads back as the same number: "2", "1.1", "-0.25".
std::string numberText(double value);

}
