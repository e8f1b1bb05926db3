#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Game;
class Level;
class ModSet;
class PlayArea;
class RoomRun;

/// One level with mods and a goal of its own.
struct Room {
    /// Also a mod code, which the rule book reads for start levels and zones.
    std::string_view code;
    /// The kind of goal in a word or two: "Score", "Separation".
    std::string_view objective;
    /// In normal form, without the room's own code; empty for none.
    std::string_view mods;
    /// What wins and what loses, in plain text.
    std::string_view description;
    /// What the room's code does as a mod. Only rooms that have one are in the mods catalogue.
    std::optional<std::string_view> ruleText;
};

/// A target for a game played with exactly these mods, at fast speed throughout.
struct Mission {
    enum class Grade { Bronze = 5, Silver, Gold, Zorv };
    enum class Goal { Score, LevelReached };

    std::string_view id;
    /// In normal form; empty for a game without mods.
    std::string_view mods;
    Grade grade;
    Goal goal;
    int target;

    /// "Score 50000" or "Reach level 5".
    std::string objective() const;
};

namespace RoomsAndMissions {

/// What a profile keeps of its way through the campaign.
class CampaignRecord {
public:
    virtual bool getRoomCompleted(std::string_view room) const = 0;
    virtual void setRoomAsCompleted(std::string_view room) = 0;
    virtual bool getMissionCompleted(std::string_view mission) const = 0;
    virtual void setMissionAsCompleted(std::string_view mission) = 0;

protected:
    ~CampaignRecord() = default;
};

/// Room 1 comes first.
extern const std::span<const Room> ROOMS;
/// Missions with the same mods stand together.
extern const std::span<const Mission> MISSIONS;

/// Null for a code that is not a room's.
const Room* findRoom(std::string_view roomCode);
/// From 1; 0 for a code that is not a room's.
int getRoomNumber(std::string_view roomCode);
/// The room's code and its mods, in normal form.
std::string getRoomModStr(std::string_view roomCode);
/// The code of the next or the previous room, wrapping at the ends of the campaign.
std::string getClosestRoom(bool unfinishedOnly, std::string_view roomCode, bool forward, const CampaignRecord& record);

bool roomCompletedByProfile(const Room& room, const CampaignRecord& record);
bool missionCompletedByProfile(const Mission& mission, const CampaignRecord& record);
void clearRoom(std::string_view roomCode, CampaignRecord& record);
void checkIfAnyMissionsWasCompleted(const Game& game, CampaignRecord& record);

/// Ask this first: a room is cleared when it is not lost, and won. A loss to a zone also has the level put off its
/// game over by a key frame, so that the atom is seen to arrive.
bool hasRoomBeenLost(Game& game, std::string_view roomCode);
bool hasRoomBeenWon(Game& game, std::string_view roomCode);
/// A room's goal that lies in its zones: the right atoms in the right places.
bool zoneGoalIsReached(const ModSet& mods, const Level& level);
/// The room's own logic, for every logic step and the start of the level.
void roomEvent(Game& game, std::string_view roomCode);

/// The maze's doors and its jump, by the cells that the level's zones give them.
struct Maze {
    std::array<std::vector<int>, 4> doors;
    std::vector<int> jump;
};
/// None for a level that is not the maze's.
std::optional<Maze> mazeOf(const Level& level, std::string_view roomCode);
/// One logic step of the maze on a play field, with the room's counts: an atom that leaves a door shuts it behind
/// itself, and a lone atom in the jump lands on its other cell. Tells which doors shut in this step.
std::vector<int> playMaze(const Maze& maze, RoomRun& run, PlayArea& field);

}
