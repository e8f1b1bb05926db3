#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "game/MissileState.h"
#include "shared/Constants.h"
#include "shared/EndColour.h"

class Value;

/// The counters of a room, indexed by `C::RoomData`.
using RoomCounters = std::array<int, 6>;
inline constexpr int untouchedJoker = std::numeric_limits<int>::min();
inline constexpr RoomCounters defaultRoomData{0, 0, untouchedJoker, untouchedJoker, untouchedJoker, untouchedJoker};

/// All that a game needs to come back. Given only a board, it is a fresh first level in mid-play.
struct SavedGame {
    std::string modStr;
    /// Empty in a free game.
    std::string room;
    bool gameOver = false;
    bool gameRunning = true;
    bool currentSpeedIsFast = true;

    int lives = 2;
    double score = 0;
    int time = 1500;
    int numberOfBlackCells = 0;

    int livesAtStartOfLevel = 1;
    int roundedScoreAtTheStartOfTheCurrentLevel = 0;
    double milliSecondsPlayed = 0;
    /// The weight of this level's deployments at each speed.
    double fastGamePoints = 0;
    double slowGamePoints = 0;
    int totalLivesTaken = 0;
    int totalLivesHad = 0;
    int totalNumberOfBlackCells = 0;
    int totalTimeUsed = 0;
    double totalSpeed = 0;

    RoomCounters roomData = defaultRoomData;
    bool roomWonByNormalMeans = false;

    /// The part of a drawn path that each end has yet to travel.
    PerEnd<std::optional<std::string>> wallBuilderPaths{};
    /// None while the wallcrawler is building.
    std::optional<int> redWallcrawlerSpiritCellNumber = 0;

    int freezeBallsUsed = 0;
    int freezeTimeLeft = 0;
    int freezeBallShouldBeRemovedAfterThisManyKeyFrames = 0;
    int freezeBallWallbuilderDeploymentsLeft = 0;

    /// 0 for plain walls.
    int currentWallGraphicsNumber = 0;
    std::string currentWallColorHex = "000000";
    bool medkitBallWasActivated = false;
    /// The lava to lay again in a resumed level; a level built without it draws its own.
    std::optional<std::string> lavaString;
    bool movingLava = false;

    int levelNumber = 1;
    /// The board's text form.
    std::string board;
    std::optional<int> numberOfBalls;
    C::Outcome outcome = C::OUTCOME_UNDECIDED;
    PerEnd<std::optional<MissileState>> missiles{};
    int logicFrozen = 0;

    /// None for a record that no game can be built from. A record too short to name its room and mods takes the
    /// given room with that room's mods, or in free play the given mods.
    static std::optional<SavedGame> fromValue(const Value& record, const std::string& currentRoom = "",
                                              const std::string& currentModStr = "");
    Value toValue() const;
};
