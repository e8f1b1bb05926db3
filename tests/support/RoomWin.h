#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/QuietLevel.h"
#include "support/Driver.h"

/// What the player does just before one key frame. Written "57:4,10S" for a flag that is flicked south on a cell,
/// "57:4,0>4,6>0,6" for a drawn path, and "57:S" for the wallcrawler's key, held for that key frame.
struct Gesture {
    std::vector<Spot> spots;
    /// 'N', 'E', 'S' or 'W'; a drawn path has none.
    char direction = 0;
};

/// One press of the player's hand, by the key frames that it spans: a flag, a drawn path, or a run of the
/// wallcrawler's steps on end.
struct Press {
    int first = 0;
    int last = 0;
};

/// A way through a room: the seed of its game, and the gestures by key frame.
struct RoomWin {
    std::string room;
    std::uint64_t seed = 0;
    std::map<int, Gesture> gestures;

    std::string toLine() const;
    static RoomWin fromLine(const std::string& line);

    std::vector<Press> presses() const;
    /// The same win with one press played that many key frames later, or earlier where it is negative.
    RoomWin withPressMoved(std::size_t press, int keyFrames) const;
    /// The fewest key frames from the start of one press to the start of the next; none for a single press.
    std::optional<int> leastGap() const;
};

/// A hand keeps to a pace: presses start at least this many key frames apart.
inline constexpr int leastGapForAHand = 3;

/// Rooms whose rules leave some press a single key frame, and why. Their stored wins need a perfect hand: they are
/// checked to clear and to keep presses apart, and the solver keeps them until it finds a win for a hand.
inline const std::map<std::string_view, std::string_view> roomsOfExactTiming{
    {"R1S",
     "the blue atom is steered through the maze by single wall cells laid beside it as it passes, and it must pass "
     "four doors that turn red in the step in which an atom leaves them; an atom in red loses, so each cell that "
     "turns it or keeps it from bouncing back must be laid between its leaving and its return"},
    {"R6V",
     "the level ends once half is cleared, so the build that ends it must take two fifths at once with all seven "
     "atoms on its small side, while the general pulls atoms about at random and missiles stun the ends in flight"},
};

/// Whether the win, played in the real game, clears its room.
bool clearsTheRoom(const RoomWin& win);
/// The first press, if any, that starts too soon after the one before it, or that no longer clears the room when it
/// alone comes one key frame early or late.
std::optional<std::size_t> weakPress(const RoomWin& win);

/// How many key frames a press may come early and late, alone and up to a limit, with the room still cleared.
struct Slack {
    int early = 0;
    int late = 0;
    int least() const { return std::min(early, late); }
};
std::vector<Slack> slackOf(const RoomWin& win, int limit);

/// The table that the solver keeps, a win a line, in the order of the campaign.
std::filesystem::path roomWinsFile();
std::vector<RoomWin> readRoomWins();
void writeRoomWins(std::vector<RoomWin> wins);

/// Plays the next key frame of a quiet level, with the gesture before it passed on as the real controls would.
void stepQuietly(QuietLevel& level, const Gesture* gesture = nullptr);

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
