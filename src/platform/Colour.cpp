/*
 * Colours become six hexadecimal digits and back; opacity is not written, so a colour that is read
 * comes out opaque.
 */
#include "platform/Colour.h"

#include <charconv>
#include <cstdio>

namespace platform {

std::optional<Colour> Colour::fromHex(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no digit, so "12g456" is refused.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return rgb(value);
}

std::string Colour::hex() const {
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", r, g, b);
    return digits;
}

}
