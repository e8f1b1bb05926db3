#pragma once

#include <string>
#include <vector>

namespace solver {

/// Prints, for each room, how much its stored win forgives a human hand: the slack of each press, the least gap
/// between presses, how many other seeds the same presses clear, and when the room ends if nobody plays. Rooms are
/// shared among that many processes. With `seconds`, it also searches afresh for a win under each other seed that
/// the stored presses do not clear, for up to that long. Answers whether every stored win cleared its room.
bool review(const std::vector<std::string>& rooms, int processes, int seconds);

}
