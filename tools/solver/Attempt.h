#pragma once

#include <optional>
#include <string>

#include "Search.h"
#include "support/RoomWin.h"

namespace solver {

/// Plans and plays one game of the room. A wider search is slower and finds more; another throw of the dice plans
/// the same game otherwise; more shadows hold the plan to more of the ways in which a hand slips, and are slower.
std::optional<RoomWin> attempt(const std::string& room, std::uint64_t seed, int width, std::uint64_t throwOfDice = 0,
                               std::size_t shadows = Timing{}.shadows);

}
