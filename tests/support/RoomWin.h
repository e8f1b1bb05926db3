#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/Driver.h"

/// What the player does just before one key frame. Written "57:4,10S" for a flag that is flicked south on a cell,
/// "57:4,0>4,6>0,6" for a drawn path, and "57:S" for the wallcrawler's key, held for that key frame.
struct Gesture {
    std::vector<Spot> spots;
    /// 'N', 'E', 'S' or 'W'; a drawn path has none.
    char direction = 0;
};

/// A way through a room: the seed of its game, and the gestures by key frame.
struct RoomWin {
    std::string room;
    std::uint64_t seed = 0;
    std::map<int, Gesture> gestures;

    std::string toLine() const;
    static RoomWin fromLine(const std::string& line);
};

/// The table that the solver keeps, a win a line, in the order of the campaign.
std::filesystem::path roomWinsFile();
std::vector<RoomWin> readRoomWins();
void writeRoomWins(std::vector<RoomWin> wins);

/// A room in the real program, played a key frame at a time.
class RoomReplay {
public:
    /// Plays the gestures that there are, and stops after the last.
    explicit RoomReplay(const RoomWin& win);

    /// Plays the next key frame.
    void step(const Gesture* gesture = nullptr);
    bool isOver() const;
    /// Waits for the room to end and reads the verdict on the screen.
    bool endsCleared();

    Driver driver;
    /// All that has been done so far.
    RoomWin record;
};
