#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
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

    /// A key frame in which the player does nothing, as between two runs of the wallcrawler's steps.
    bool none() const { return spots.empty() && !direction; }
};

/// One press of the player's hand, by the key frames that it spans: a flag, a drawn path, or a run of the
/// wallcrawler's steps on end in one direction. A turn of the wallcrawler is a press of its own key, which takes over
/// from the one before it.
struct Press {
    int first = 0;
    int last = 0;
    /// A turn, which follows on from the steps before it.
    bool turns = false;
};

/// A way through a room: the seed of its game, and the gestures by key frame.
struct RoomWin {
    std::string room;
    std::uint64_t seed = 0;
    std::map<int, Gesture> gestures;

    std::string toLine() const;
    static RoomWin fromLine(const std::string& line);

    std::vector<Press> presses() const;
    /// The same win with one press played that many key frames later, or earlier where it is negative. A run of the
    /// wallcrawler's steps moves with the turns that follow on in it; a turn moves alone.
    RoomWin withPressMoved(std::size_t press, int keyFrames) const;
    /// The same win with each press moved by its own number of key frames, in order. A press keeps to its order and
    /// starts after the one before it has ended; a turn that comes late leaves the key before it held for longer.
    RoomWin withPressesMoved(std::span<const int> keyFrames) const;
    /// The fewest key frames from the start of one press to the start of the next; none for a single press. Turns
    /// count as presses of their own only if asked.
    std::optional<int> leastGap(bool turnsApart = false) const;
};

/// A hand keeps to a pace: presses start at least this many key frames apart.
inline constexpr int leastGapForAHand = 3;

/// How a person plays: the room is read before the first press, a decision takes a moment after each press, and a
/// press lands a little early or late. In milliseconds.
namespace hand {
inline constexpr int firstPress = 1'500;
inline constexpr int decision = 300;
inline constexpr int slip = 100;
/// Of tries with every press slipping at once, this many of `tries` must clear.
inline constexpr int tries = 20;
inline constexpr int cleared = 18;
}

/// How fast a room's clock runs against its key frames, as an idle game of it plays.
struct Pace {
    /// From the start of the room to the moment of the gesture before the key frame that the gate opens for.
    double gateMs = 0;
    int gateKeyFrame = 0;
    double keyFrameMs = 100;

    /// When the gesture before that key frame is made, from the start of the room.
    double pressMs(int keyFrame) const { return gateMs + (keyFrame - gateKeyFrame) * keyFrameMs; }
    /// The first key frame whose gesture a hand can make: after the first look at the room, and once the gate opens.
    int firstKeyFrame() const;
    /// Key frames that add up to at least that long.
    int keyFramesOf(double milliseconds) const;
    /// How far a press of a hand lands early or late: a slip, in whole key frames.
    int slip() const { return keyFramesOf(hand::slip); }
};
Pace paceOf(const std::string& room, std::uint64_t seed);

/// Every press moved at once, each by a slip early, none or late, at random from a fixed seed; how many of the
/// tries clear the room.
int clearedUnderSlips(const RoomWin& win, const Pace& pace, int tries = hand::tries);
/// Why the win is not one that a hand plays: it begins before the room has been read, two presses are too close
/// together, or too few tries clear with every press slipping at once. None if it is.
std::optional<std::string> unfitForAHand(const RoomWin& win);

/// Rooms whose rules leave some press a single key frame, and why. Their stored wins need a perfect hand: they are
/// checked to clear and to keep presses apart, and the solver keeps them until it finds a win for a hand.
inline const std::map<std::string_view, std::string_view> roomsOfExactTiming{
    {"R1S",
     "the blue atom is steered through the course's maze by single wall cells laid beside it as it passes: eleven of "
     "the 24 presses of the stored win lose when one alone comes a key frame early or late, four of them at column 6 "
     "in the climb of the corridor two cells wide at columns 6 and 7, where the atom bounces from side to side at "
     "every key frame, five on its way there through columns 1 to 5, and two in the top rows after it"},
};

/// Rooms whose wins are so long, with so many atoms about, that no plan made in advance holds for 18 of 20 tries with
/// every press slipping, and the hand's rate, playing closed-loop, stands in for it. Their stored wins are checked for
/// all else that a hand asks: the first press, the pace and the turns.
inline const std::map<std::string_view, std::string_view> roomsOfLongWins{
    {"R25", "26 presses among 14 atoms; the best plan found clears 16 of 20 slipped tries, the hand wins 10 of 10"},
    {"R4E", "32 presses among 16 atoms; the best plan found clears 15 of 20 slipped tries, the hand wins 10 of 10"},
    {"R64", "50 presses; the best plan found clears 8 of 20 slipped tries, the hand wins 10 of 10"},
    {"R7Q", "35 presses; the best plan found clears 16 of 20 slipped tries, the hand wins 10 of 10"},
    {"R42",
     "19 presses, the bonus atom caught while time stands still; the best of some 130 plans searched clears 17 of 20 "
     "slipped tries, the hand wins 9 of 10"},
};

/// Rooms whose stored win a hand does not play yet, with what was measured of it. They are checked as before: each
/// press alone a key frame early or late; the test asks for the room to be taken off the list once its win is fit.
inline const std::map<std::string_view, std::string_view> roomsNotYetFitted{};

/// Whether the win, played in the real game, clears its room.
bool clearsTheRoom(const RoomWin& win);
/// The first press, if any, that starts too soon after the one before it, or that no longer clears the room when it
/// alone comes one key frame early or late; a run of the wallcrawler's steps counts as one, with its turns.
std::optional<std::size_t> weakPress(const RoomWin& win);

/// How many key frames a press may come early and late, alone and up to a limit, with the room still cleared; a run of
/// the wallcrawler's steps with its turns.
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

    /// From the start of the room.
    double millisecondsPlayed() const;

    /// Plays the next key frame.
    void step(const Gesture* gesture = nullptr);
    bool isOver() const;
    /// Waits for the room to end and reads the verdict on the screen.
    bool endsCleared();

    Driver driver;
    /// On the program's clock.
    platform::Millis startedAt;
    /// All that has been done so far.
    RoomWin record;
};
