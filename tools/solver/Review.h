#pragma once

#include <string>
#include <vector>

namespace solver {

/// Prints, for each room, whether a person can play its stored win and how the hand fares: the key frame, the first
/// press, how many tries clear with every press slipping at once, the slack of the wallcrawler's turns, and how many
/// of that many games the hand wins closed-loop. Rooms are shared among that many processes. Answers whether every
/// stored win cleared its room.
bool review(const std::vector<std::string>& rooms, int processes, int hands);

}
