#pragma once

#include <cstdint>
#include <string>

namespace solver {

/// Plays one game of the room as a person does: it reads the room first, then at each decision sees the board,
/// plans on a copy whose chance is its own, for nobody foresees chance, and makes its next press, which lands a slip
/// early, on time or late at random. Each run of the wallcrawler's steps in one direction is a press of its own,
/// after which it looks again. Answers whether the room was cleared. Another hand slips otherwise and plans otherwise.
bool playByHand(const std::string& room, std::uint64_t seed, std::uint64_t hand);

}
