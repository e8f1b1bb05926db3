#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
/// Capitals, digits, spaces and signs: what upper-casing, by the full rules of every script, leaves as it is.
bool isOwnUpperCase(char32_t character);

}
