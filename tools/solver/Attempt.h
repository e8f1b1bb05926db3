#pragma once

#include <optional>
#include <string>

#include "support/RoomWin.h"

namespace solver {

/// Plans and plays one game of the room. A wider search is slower and finds more.
std::optional<RoomWin> attempt(const std::string& room, std::uint64_t seed, int width);

}
