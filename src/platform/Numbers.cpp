/*
 * Writes doubles in fixed notation, without an exponent, with room for the longest of them.
 */
#include "platform/Numbers.h"

#include <charconv>

namespace platform {

std::string numberText(double value) {
    if (value == 0) return "0"; // Also for the negative zero.
    char digits[400];
    return {digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr};
}

}
