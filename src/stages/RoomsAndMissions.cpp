/*
 * Looks rooms up by code, steps through the campaign and writes finished rooms and missions to the
 * player's CampaignRecord. Most room functions start from findRoom, whose pointer into ROOMS also
 * yields the room number, and roomNumbered goes the other way from number to room. Completion is
 * kept in the record that the caller passes in, under the room's code or the mission's id. Both
 * writers check the record first, so an entry that is already complete is not set again.
 */
#include "stages/RoomsAndMissions.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Host.h"
#include "game/Level.h"
#include "rules/Mods.h"

namespace RoomsAndMissions {

namespace {

/// Any number is brought round into the campaign: 0 is the last room.
const Room& roomNumbered(int number) {
    // The size is made signed first; with an unsigned count the negative values below would turn
    // into huge ones before the remainder is taken.
    const int count = static_cast<int>(ROOMS.size());
    // A remainder in C++ keeps the sign of the left side, hence the added count and the second
    // remainder. With 100 rooms, number 0 gives -1, then 99, the last room; number 101 gives 0,
    // the first.
    return ROOMS[((number - 1) % count + count) % count];
}

// Reaching the target exactly is enough. A goal other than Score is measured by the level number,
// and that branch needs the game to have a current level.
bool missionCompleted(const Game& game, const Mission& mission) {
    const bool byScore = mission.goal == Mission::Goal::Score;
    return (byScore ? game.roundedScore() : game.currentLevel()->levelNumber) >= mission.target;
}

}

// The match is exact, including case. The result points into the static table, so the caller must
// not free it; nullptr means that no room has this code.
const Room* findRoom(std::string_view roomCode) {
    const auto room = std::ranges::find(ROOMS, roomCode, &Room::code);
    return room == ROOMS.end() ? nullptr : &*room;
}

int getRoomNumber(std::string_view roomCode) {
    const Room* room = findRoom(roomCode);
    // The distance from the start of the table is the index, so R22 gives 1 and R7K gives 2. That
    // leaves 0 free to mean an unknown code.
    return room ? static_cast<int>(room - ROOMS.data()) + 1 : 0;
}

// An unknown code comes back unchanged and unsorted. For a known one the room's own code becomes
// part of the mod string, which is how its zones and rules can be switched on.
std::string getRoomModStr(std::string_view roomCode) {
    const Room* room = findRoom(roomCode);
    if (!room) return std::string(roomCode);
    // The code is put in front and the whole is then sorted, so it need not stay first. For R2D
    // the string handed over is "R2D-MI1-PL3-WAL".
    return C::sortModString(std::string(roomCode) + "-" + std::string(room->mods));
}

// Finds the next or previous room, going round at both ends. With unfinishedOnly it takes the
// nearest room in that direction that the record does not show as completed, and falls back to the
// plain neighbour if there is none.
std::string getClosestRoom(bool unfinishedOnly, std::string_view roomCode, bool forward, const CampaignRecord& record) {
    const int number = getRoomNumber(roomCode);
    const int step = forward ? 1 : -1;
    if (unfinishedOnly) {
        // Stops one short of the table size: with 100 rooms, distance 100 would lead back to the
        // starting room.
        for (int distance = 1; distance < static_cast<int>(ROOMS.size()); ++distance) {
            // An unknown code has number 0 and is searched as if from room 1. Going forward from
            // room 100, distance 1 gives 101, which roomNumbered brings round to room 1.
            const Room& room = roomNumbered(std::max(number, 1) + distance * step);
            if (!roomCompletedByProfile(room, record)) return std::string(room.code);
        }
    }
    // The lower bound matters for an unknown code going backward: 0 - 1 would be -1 and lead to
    // room 99, while 0 leads to the last room. Going forward, an unknown code gives room 1.
    return std::string(roomNumbered(std::max(number + step, 0)).code);
}

bool roomCompletedByProfile(const Room& room, const CampaignRecord& record) {
    return record.getRoomCompleted(room.code);
}

bool missionCompletedByProfile(const Mission& mission, const CampaignRecord& record) {
    return record.getMissionCompleted(mission.id);
}

// An unknown code is ignored, so a code that is not in the table never reaches the record.
void clearRoom(std::string_view roomCode, CampaignRecord& record) {
    const Room* room = findRoom(roomCode);
    if (room && !roomCompletedByProfile(*room, record)) record.setRoomAsCompleted(roomCode);
}

// Checks all missions without stopping at the first success, so one call can complete several,
// each with its own event.
void checkIfAnyMissionsWasCompleted(const Game& game, CampaignRecord& record) {
    if (!game.onlyPlayedOnFastSpeed()) return;
    for (const Mission& mission : MISSIONS) {
        // The mod strings must be equal character for character. The same mods in another order,
        // or one extra mod in the game, do not match.
        if (mission.mods != game.modStr() || !missionCompleted(game, mission)) continue;
        // Without this check the event would be raised again on each later call while the target
        // is still met.
        if (missionCompletedByProfile(mission, record)) continue;
        record.setMissionAsCompleted(mission.id);
        zvc->raise(C::AUDIO_EVENT_MISSION_COMPLETE);
    }
}

}
