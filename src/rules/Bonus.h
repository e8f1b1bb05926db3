#pragma once

class Rulebook;

namespace C {

/// The end-of-level bonus. The share of the level played at fast speed, 0 to 1, pays from half of it to all of it.
int calculateBonus(int level, int timeLeft, int lives, int blackCells, double fastShare, const Rulebook& rulebook);

}
