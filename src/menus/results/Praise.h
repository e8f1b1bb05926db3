#pragma once

#include <string_view>

class Rulebook;

/// What the player is told after a level, by the area cleared, the lives kept and the time left.
std::string_view givePraise(const Rulebook& rulebook, int level, int blackCells, bool noLifeLost, int timeLeft);
