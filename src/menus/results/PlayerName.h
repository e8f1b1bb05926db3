#pragma once

#include <string>
#include <string_view>

/// A typed name as the high scores keep it: accents folded, other strange characters dropped, trimmed and cut short.
std::string cleanPlayerName(std::string_view typed);
