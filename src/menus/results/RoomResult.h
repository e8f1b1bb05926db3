#pragma once

#include <string>

#include "menus/ProfileReminder.h"
#include "menus/layouts/RoomResultLayout.h"

class Game;
class Shell;
enum class RoomStep;

/// The end of a room game: cleared or lost, and the way to the room that is played next.
class RoomResult {
public:
    RoomResult(Shell& app, platform::Node& frame);

    /// Judges the game, and marks its room as completed if it was cleared.
    void show(Game& game);
    /// On to the next room after a success; otherwise the room shown is played.
    void pressedEnterKey();

    RoomResultLayout layout;

private:
    void showSelectedRoom();
    void browse(RoomStep way);
    void setHeaderBand(double height);
    void step(RoomStep way);
    void play();

    Shell& app_;
    ProfileReminder reminder_{layout.gameovertxt, layout.profilenametxt};
    std::string playedRoom_, selectedRoom_;
    bool roomCleared_ = false;
    double headerBand_ = 0;
    platform::Listener shrinking_;
};
