#pragma once

#include <string>
#include <string_view>

#include "shared/Value.h"
#include "stages/RoomsAndMissions.h"

class ProfileMemory;

/// Where a profile stands: its saved game, the games it has played and its way through the campaign.
class ProfileProgress final : public RoomsAndMissions::CampaignRecord {
public:
    explicit ProfileProgress(ProfileMemory& memory) : memory_(memory) {}

    /// None when no game is saved.
    Value getGameState() const;
    /// None clears the saved game.
    void setGameState(Value record);

    /// Counts a free game and notes it in the play history; a room does neither.
    void increaseTotalGamesPlayed(const std::string& modStr);
    int getTotalGamesPlayed() const;

    /// The code of a room that exists, or "" in free play.
    std::string getCurrentRoom() const;
    void setCurrentRoom(std::string_view room);
    bool getRoomCompleted(std::string_view room) const override;
    void setRoomAsCompleted(std::string_view room) override;
    bool getMissionCompleted(std::string_view mission) const override;
    void setMissionAsCompleted(std::string_view mission) override;

private:
    ProfileMemory& memory_;
};
