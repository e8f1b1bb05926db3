/*
 * Reads and writes a profile's saved game, game count and campaign progress as single values in
 * its memory. The current room decides between campaign and free play, and only free games are
 * counted and passed on to the play history.
 */
#include "app/storage/ProfileProgress.h"

#include "app/storage/Storage.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"

namespace {

std::string roomKey(std::string_view room) {
    return std::string("completedRoom").append(room);
}

std::string missionKey(std::string_view mission) {
    return std::string("completedMission").append(mission);
}

}

Value ProfileProgress::getGameState() const {
    return memory_.stored("gameState");
}

void ProfileProgress::setGameState(Value record) {
    memory_.store("gameState", std::move(record));
}

void ProfileProgress::increaseTotalGamesPlayed(const std::string& modStr) {
    // A stored room that findRoom does not know also reads as empty, so such a game counts as free
    // play.
    if (!getCurrentRoom().empty()) return;
    // Sorting gives the same mods in a different order one shared history entry.
    memory_.storage.playHistory().justStartedPlaying(C::sortModString(modStr));
    // Adding 1.0 makes the sum a double, so the largest int cannot overflow here.
    memory_.store("totalGamesPlayed", getTotalGamesPlayed() + 1.0);
}

int ProfileProgress::getTotalGamesPlayed() const {
    return memory_.stored("totalGamesPlayed").integer();
}

std::string ProfileProgress::getCurrentRoom() const {
    const std::string& room = memory_.stored("currentRoom").text();
    return RoomsAndMissions::findRoom(room) ? room : "";
}

// The code is stored unchecked, since getCurrentRoom checks it on every read.
void ProfileProgress::setCurrentRoom(std::string_view room) {
    memory_.store("currentRoom", std::string(room));
}

bool ProfileProgress::getRoomCompleted(std::string_view room) const {
    return memory_.stored(roomKey(room)).boolean();
}

void ProfileProgress::setRoomAsCompleted(std::string_view room) {
    memory_.store(roomKey(room), true);
}

bool ProfileProgress::getMissionCompleted(std::string_view mission) const {
    return memory_.stored(missionKey(mission)).boolean();
}

void ProfileProgress::setMissionAsCompleted(std::string_view mission) {
    memory_.store(missionKey(mission), true);
}
