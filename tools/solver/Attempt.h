#pragma once

#include <optional>
#include <string>

#include "support/RoomWin.h"

namespace solver {

/// Plans and plays one game of the room. A wider search is slower and finds more; another throw of the dice plans
/// the same game otherwise.
std::optional<RoomWin> attempt(const std::string& room, std::uint64_t seed, int width, std::uint64_t throwOfDice = 0);

}
