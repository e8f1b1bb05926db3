#pragma once

#include <optional>
#include <string>

#include "game/GameProgress.h"
#include "game/MissileState.h"
#include "rules/Constants.h"

class Value;

/// All that a game needs to come back. Given only a board, it is a fresh first level in mid-play.
struct SavedGame : GameProgress, Standing {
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
