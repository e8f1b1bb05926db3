/*
 * Works out a game's numbers (start level, atoms, lives, time, speed, padding, cells to clear)
 * from its mod codes. Nothing is kept between calls: each answer is computed afresh from the mods,
 * either by picking one code among rivals or by summing codes that stack. Some answers rest on
 * others: lives and the SSS time start from the atom count, and the SSS time also uses the cell
 * target, so changing one of those shifts the rest.
 */
#include "rules/Rulebook.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "game/Game.h"
#include "platform/Numbers.h"
#include "shared/Constants.h"
#include "stages/Courses.h"

namespace {

template <class T>
struct ModValue {
    std::string_view code;
    T value;
};

/// For mods of which only one counts.
template <class T>
std::optional<T> firstOf(const ModSet& mods, std::initializer_list<ModValue<T>> choices) {
    // The order of the list decides when several of its codes are on, not the order in the mod
    // string.
    for (const ModValue<T>& choice : choices) {
        if (mods.has(choice.code)) return choice.value;
    }
    return std::nullopt;
}

/// For mods that add up.
int sumOf(const ModSet& mods, std::initializer_list<ModValue<int>> terms) {
    int sum = 0;
    for (const ModValue<int>& term : terms) {
        if (mods.has(term.code)) sum += term.value;
    }
    return sum;
}

constexpr int percentOfCells(int percent) {
    // Multiplying before dividing keeps the integer result exact up to the final rounding down.
    return C::CELLS * percent / 100;
}

// Empty without such a mod, which callers must tell apart from a time of 0. With both T10 and T30
// on, the result is 100.
std::optional<int> fixedLevelTime(const ModSet& mods) {
    return firstOf<int>(mods, {{"T10", 100}, {"T20", 200}, {"T30", 300}, {"T90", 900}});
}

}

int Rulebook::getStartLevelNumber() const {
    const std::initializer_list<ModValue<int>> rooms{{"R1R", 3},  {"R9S", 5},  {"R55", 7},  {"R7R", 9},
                                                     {"R4U", 11}, {"R25", 13}, {"R4E", 15}, {"R7Q", 17},
                                                     {"R64", 19}, {"R7K", 2},  {"R3X", 4}};
    return firstOf(mods_, rooms).value_or(1);
}

int Rulebook::getNumberOfBallsAtTheStartOfLevel(int level) const {
    // The steps below depend on their order. Level 4 starts from 5 atoms; SIN makes that 4, INT 6,
    // DBL 12, and PL3 then adds an undoubled 3 for 15. On level 1, SIN and MI1 together reach 0,
    // which the final maximum lifts to 1.
    int atoms = level < Game::lastLevel ? level + 1 : 55;
    if (modIsOn("SIN")) atoms -= 1;
    if (modIsOn("INT")) atoms = atoms * 3 / 2;
    if (modIsOn("DBL")) atoms *= 2;
    atoms += sumOf(mods_, {{"PL5", 5}, {"PL3", 3}, {"PL1", 1}, {"MI1", -1}});
    return std::max(atoms, 1);
}

int Rulebook::getNumberOfLivesAtTheStartOfLevel(int currentLives, int level) const {
    if (!getsNewBatchOfLivesThisLevel(level)) return currentLives;

    // With LIV this point is reached on level 1 only, so these lives have to last the whole game.
    int lives = 30;
    if (!modIsOn("LIV")) {
        const int atoms = getNumberOfBallsAtTheStartOfLevel(level);
        if (modIsOn("XTR"))
            lives = 2;
        else
            lives = level < Game::lastLevel ? atoms : platform::roundHalfUp(atoms * 0.55);
        // Comes before the halving or doubling: 5 atoms give 28 lives under LIM, and HRD then
        // leaves 14. The 1UP to 4UP lives are added last and keep their full worth.
        if (modIsOn("LIM")) lives = lives * 5 + 3;
    }
    if (modIsOn("HRD"))
        lives = platform::roundHalfUp(lives * 0.5);
    else if (modIsOn("ESY"))
        lives *= 2;
    return lives + sumOf(mods_, {{"1UP", 1}, {"2UP", 2}, {"3UP", 3}, {"4UP", 4}});
}

int Rulebook::getBaseTime() const {
    if (modIsOn("SSS")) return 0;
    if (modIsOn("STR")) return 500;
    // A fixed time replaces the base as well as the part that grows, so it is the same on each
    // level.
    return fixedLevelTime(mods_) ? 0 : 1250;
}

int Rulebook::getAmountOfTimeAtTheStartOfLevel(int level) const {
    int time = getBaseTime();
    if (modIsOn("SSS")) {
        // Rounded down in whole tenths. With 00P alone the target is 0 and an atom is worth 10, so
        // 5 atoms give 50.
        const int perAtom = 10 + 40 * getNumberOfClearedCellsNeededToCompleteALevel() / C::CELLS;
        time += perAtom * getNumberOfBallsAtTheStartOfLevel(level);
    } else if (modIsOn("STR")) {
        time += 100 * level;
    } else {
        // Without time mods, level 3 gets 1250 + 750 = 2000 tenths.
        time += fixedLevelTime(mods_).value_or(250 * level);
    }
    time += sumOf(mods_, {{"TP1", 10}, {"TP2", 20}, {"TP5", 50}, {"TP9", 300}});
    time -= sumOf(mods_, {{"TM1", 10}, {"TM2", 20}, {"TM5", 50}});
    // Doubles the bonuses and deductions too, so TP1 is worth 20 under TIM.
    if (modIsOn("TIM")) time *= 2;
    return std::max(time, 0);
}

double Rulebook::getGameSpeedModifierNumber() const {
    return firstOf<double>(mods_, {{"S25", 0.875}, {"S50", 0.75}, {"S75", 0.625}, {"S99", 0.5}}).value_or(1);
}

int Rulebook::getTopBottomPadding() const {
    return sumOf(mods_, {{"FRA", 2}, {"HE4", 2}});
}

int Rulebook::getLeftRightPadding() const {
    return sumOf(mods_, {{"FRA", 2}, {"WI4", 2}});
}

std::vector<const Course*> Rulebook::useCourse() const {
    std::vector<const Course*> courses;
    for (const Course& course : Courses::COURSES) {
        if (modIsOn(course.code)) courses.push_back(&course);
    }
    return courses;
}

int Rulebook::getNumberOfClearedCellsNeededToCompleteALevel() const {
    // 00P yields a present 0, so the default of 75 does not replace it. P10 on top of the default
    // makes 85 per cent.
    const int percent = firstOf<int>(mods_, {{"10P", 10}, {"50P", 50}, {"90P", 90}, {"00P", 0}}).value_or(75);
    return percentOfCells(percent + sumOf(mods_, {{"P05", 5}, {"P10", 10}, {"P20", 20}}));
}
