/*
 * Holds the fixed table of missions and puts their objectives into words. Each row ties an id to a
 * list of mods, a grade, a goal and the number to reach. Among rows with the same mods and goal,
 * the target rises from Bronze through Silver to Gold and, where there is one, Zorv.
 */
#include "stages/RoomsAndMissions.h"

namespace {

using enum Mission::Grade;
using enum Mission::Goal;

constexpr std::string_view noMods = "";
// In these lists the mod codes have three characters each, are joined by '-' and stand in
// ascending order, digits before letters.
constexpr std::string_view arcadium = "2WA-BON-FRZ-HRD-LIV-MED-MI1-MIN-STO";
constexpr std::string_view masterBuilder = "50P-BBB-HRD-LIM-PL3";
constexpr std::string_view luxuryPrison = "50P-BBB-FRE-FRZ-INT-MI1-MIN-PL3-SOL";
constexpr std::string_view artist = "50P-BBB-DRA-HRD-P10-SEN-TRB";
constexpr std::string_view worker = "50P-MED-P05-P10-STO-WAL";
constexpr std::string_view war = "1UP-2WA-GEN-MI1-MIN-MIS";
constexpr std::string_view inferno = "1UP-BRN-HRD-LAV-REA";

// clang-format off
constexpr Mission missions[] = {
    {"M-0001", noMods, Bronze, Score, 50'000},
    {"M-0002", noMods, Silver, Score, 125'000},
    {"M-0003", noMods, Gold, Score, 225'000},
    {"M-0031", noMods, Zorv, Score, 555'000},
    {"M-0007", noMods, Bronze, LevelReached, 5},
    {"M-0008", noMods, Silver, LevelReached, 9},
    {"M-0009", noMods, Gold, LevelReached, 13},
    {"M-0032", noMods, Zorv, LevelReached, 20},
    {"M-0004", arcadium, Bronze, Score, 450'000},
    {"M-0005", arcadium, Silver, Score, 700'000},
    {"M-0006", arcadium, Gold, Score, 900'000},
    {"M-0010", masterBuilder, Bronze, LevelReached, 4},
    {"M-0011", masterBuilder, Silver, LevelReached, 7},
    {"M-0012", masterBuilder, Gold, LevelReached, 10},
    {"M-0016", luxuryPrison, Bronze, Score, 50'000},
    {"M-0017", luxuryPrison, Silver, Score, 80'000},
    {"M-0018", luxuryPrison, Gold, Score, 120'000},
    {"M-0013", luxuryPrison, Bronze, LevelReached, 4},
    {"M-0014", luxuryPrison, Silver, LevelReached, 6},
    {"M-0015", luxuryPrison, Gold, LevelReached, 8},
    {"M-0019", artist, Bronze, LevelReached, 6},
    {"M-0020", artist, Silver, LevelReached, 9},
    {"M-0021", artist, Gold, LevelReached, 11},
    {"M-0022", worker, Bronze, Score, 40'000},
    {"M-0023", worker, Silver, Score, 70'000},
    {"M-0024", worker, Gold, Score, 110'000},
    {"M-0025", war, Bronze, Score, 100'000},
    {"M-0026", war, Silver, Score, 220'000},
    {"M-0027", war, Gold, Score, 350'000},
    {"M-0033", war, Zorv, Score, 600'000},
    {"M-0028", inferno, Bronze, LevelReached, 5},
    {"M-0029", inferno, Silver, LevelReached, 7},
    {"M-0030", inferno, Gold, LevelReached, 9},
};
// clang-format on

}

// The span points at the array without copying it, and the array lives as long as the program.
// With constinit the value is set at compile time, so static initialisers elsewhere can already
// read it.
constinit const std::span<const Mission> RoomsAndMissions::MISSIONS = missions;

std::string Mission::objective() const {
    // A Score goal of 50'000 gives "Score 50000", with no separator. Any other goal is worded as a
    // level.
    return (goal == Score ? "Score " : "Reach level ") + std::to_string(target);
}
