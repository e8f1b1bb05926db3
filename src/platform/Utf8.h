#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
/// Text from outside, such as a stored name, as the plain characters that it holds, on one line: without the marks
/// that turn the direction of what follows them, so that nothing reads backwards, and without other control
/// characters, which have no picture; a line break or a tab becomes a space, so that words stay apart.
std::string plainLine(std::string_view text);
/// Capitals, digits, spaces and signs: what upper-casing, by the full rules of every script, leaves as it is.
bool isOwnUpperCase(char32_t character);

}
