/*
 * Works out the points for a finished level, from time, lives and black cells or, when speed is
 * key, from the time left. Extra value for lives and the share of fast play apply to both.
 */
#include "rules/Bonus.h"

#include <cmath>

#include "platform/Numbers.h"
#include "rules/Rulebook.h"
#include "shared/Constants.h"

namespace {

/// Grows slowly from the first mark to the second, and three times as far from there to a full board.
double areaBonus(double level, int blackCells, const Rulebook& rulebook) {
    int firstMark = C::CELLS * 8 / 10;
    int secondMark = C::CELLS * 9 / 10;
    if (rulebook.boostedBuildingBonus()) {
        firstMark = rulebook.getNumberOfClearedCellsNeededToCompleteALevel();
        secondMark = platform::roundHalfUp(firstMark + (C::CELLS - firstMark) / 2.0);
    }
    const double atSecondMark = 3000 + 500 * level;
    if (blackCells > secondMark) {
        // At level 1 the second mark is worth 3500 and a full board 3500 + 10500 = 14000.
        return atSecondMark + (blackCells - secondMark) * (3 * atSecondMark) / (C::CELLS - secondMark);
    }
    if (blackCells > firstMark) return (blackCells - firstMark) * atSecondMark / (secondMark - firstMark);
    return 0;
}

}

int C::calculateBonus(int level, int timeLeft, int lives, int blackCells, double fastShare, const Rulebook& rulebook) {
    const double forLives = (1500 + 250.0 * level) * lives;
    double bonus = 0;
    if (rulebook.speedIsKey()) {
        const double levelTime = rulebook.getAmountOfTimeAtTheStartOfLevel(level);
        // Prevents a division by zero, and leaves out the lives as well.
        if (levelTime == 0) return 0;
        // The eighth power rewards haste: with half the time left, level 1 pays 8000 / 256, about
        // 31.
        bonus = (7000 + 1000.0 * level * level) * std::pow(timeLeft / levelTime, 8);
    } else {
        bonus = timeLeft + forLives + areaBonus(level, blackCells, rulebook);
    }
    if (rulebook.extraValueToLivesOnEndBonus()) bonus += forLives;
    return platform::roundHalfUp(bonus * (0.5 + 0.5 * fastShare));
}
