/*
 * Counts what happens in a room's level and copies it to and from a saved game, where the jokers
 * fill consecutive slots and an unset one is stored as the lowest int.
 */
#include "game/RoomRun.h"

#include "game/SavedGame.h"

void RoomRun::startLevel() {
    deployments_ = bouncesOnEnds_ = 0;
    jokers_ = {};
}

void RoomRun::saveInto(SavedGame& saved) const {
    saved.roomData[C::ROOM_DATA_WALLBUILDER_DEPLOYMENTS] = deployments_;
    saved.roomData[C::ROOM_DATA_BOUNCES_ON_WALLBUILDER_ENDS] = bouncesOnEnds_;
    for (int index = 0; index < jokers; ++index)
        saved.roomData[C::ROOM_DATA_JOKER_INTEGER_1 + index] = jokers_[index].value_or(untouchedJoker);
    saved.roomWonByNormalMeans = wonByNormalMeans_;
}

void RoomRun::resume(const SavedGame& saved) {
    deployments_ = saved.roomData[C::ROOM_DATA_WALLBUILDER_DEPLOYMENTS];
    bouncesOnEnds_ = saved.roomData[C::ROOM_DATA_BOUNCES_ON_WALLBUILDER_ENDS];
    for (int index = 0; index < jokers; ++index) {
        const int joker = saved.roomData[C::ROOM_DATA_JOKER_INTEGER_1 + index];
        // A joker set to the lowest int would come back as unset, so room events cannot use that
        // value.
        jokers_[index] = joker == untouchedJoker ? std::nullopt : std::optional(joker);
    }
    wonByNormalMeans_ = saved.roomWonByNormalMeans;
}
