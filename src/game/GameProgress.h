#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "rules/EndColour.h"

/// The counters of a room, indexed by `C::RoomData`.
using RoomCounters = std::array<int, 6>;
inline constexpr int untouchedJoker = std::numeric_limits<int>::min();
inline constexpr RoomCounters defaultRoomData{0, 0, untouchedJoker, untouchedJoker, untouchedJoker, untouchedJoker};

/// What a game is played with and what its level has come to. A resumed level is built with this in place.
struct GameProgress {
    std::string modStr;
    /// Empty in a free game.
    std::string room;

    /// 0 for plain walls.
    int currentWallGraphicsNumber = 0;
    std::string currentWallColorHex = "000000";

    bool medkitBallWasActivated = false;

    /// The lava to lay again in a resumed level; a level built without it draws its own.
    std::optional<std::string> lavaString;
    bool movingLava = false;
};

/// Whether a game is still going, at which speed, and its sums so far.
struct Standing {
    bool gameOver = false;
    /// False between levels and once the game is over.
    bool gameRunning = true;

    bool currentSpeedIsFast = true;
};
