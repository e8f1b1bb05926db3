/*
 * Replays the win that a shared table holds for each requested room, and plays game after game in
 * search of another when that win is missing, fails or does not suit a hand. The table is locked
 * while it is read or rewritten, but not during a replay or a search, so that solvers can work
 * side by side. With --survey the rooms go to the review instead, and the exit status tells how
 * either went.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "Attempt.h"
#include "Review.h"
#include "stages/RoomsAndMissions.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view usage =
    "Usage: solver [--seconds N] [--seed N] [--width N] [--shadows N] [ROOM CODE...]\n"
    "       solver --survey [--processes N] [--hands N] [ROOM CODE...]\n"
    "Replays the stored win of each room (of all, if none is named), and searches where there is none, it fails, or\n"
    "a person could not play it. The survey prints whether a person can, and how a hand that plays closed-loop fares.\n"
    "  --seconds  begin no new game of a room after this long (120)\n"
    "  --seed     of the first game (1)\n"
    "  --width    of the first search; it grows with each game (8)\n"
    "  --shadows  the most that a future of the search keeps of the room with its presses slipped (10)\n"
    "  --processes  that share the survey (1)\n"
    "  --hands    games that the hand plays of each room in the survey (10; none for 0)\n";

// These initial values are the defaults that the usage text quotes, so the two must change
// together.
struct Request {
    int seconds = 120;
    int seed = 1;
    int width = 8;
    int shadows = 10;
    int processes = 1;
    int hands = 10;
    bool survey = false;
    std::vector<std::string> rooms;
};

// Gives nothing for an unknown word, an option at the end without its value, or a value below 1. A
// word that is no number reads as 0 and is refused likewise, but --hands takes 0.
std::optional<Request> readRequest(std::span<char*> arguments) {
    Request request;
    // The pointers lead into the local request, so reading a value fills it in directly.
    const std::map<std::string_view, int*> options{{"--seconds", &request.seconds}, {"--seed", &request.seed},
                                                   {"--width", &request.width},     {"--processes", &request.processes},
                                                   {"--hands", &request.hands},     {"--shadows", &request.shadows}};
    // The body moves `next` on, since an option takes two words and a room code or --survey one.
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string word = arguments[next++];
        if (word == "--survey")
            request.survey = true;
        else if (RoomsAndMissions::findRoom(word))
            request.rooms.push_back(word);
        else if (!options.contains(word) || next == arguments.size())
            return std::nullopt;
        else if ((*options.at(word) = std::atoi(arguments[next++])) <= 0 && word != "--hands")
            return std::nullopt;
    }
    if (request.rooms.empty())
        for (const Room& room : RoomsAndMissions::ROOMS) request.rooms.emplace_back(room.code);
    return request;
}

/// Several solvers may run at once, each on rooms of its own, and take turns at the table.
class TableLock {
public:
    // Waits until no other holder is left. A second lock in the same process opens the folder anew
    // and would wait for the first, so locks must not be nested.
    TableLock() { flock(folder_, LOCK_EX); }
    // A copy would close the same descriptor and end the lock early.
    TableLock(const TableLock&) = delete;
    ~TableLock() { close(folder_); }

private:
    int folder_ = open(roomWinsFile().parent_path().c_str(), O_RDONLY);
};

std::optional<RoomWin> storedWin(const std::string& room) {
    const TableLock lock;
    for (const RoomWin& win : readRoomWins())
        if (win.room == room) return win;
    return std::nullopt;
}

// Reading, changing and writing happen under one lock; otherwise a win that another solver stores
// in between would be lost.
void store(const RoomWin& found) {
    const TableLock lock;
    std::vector<RoomWin> wins = readRoomWins();
    std::erase_if(wins, [&](const RoomWin& win) { return win.room == found.room; });
    wins.push_back(found);
    writeRoomWins(wins);
}

/// A stored win that fails stays in the table until a new one is found, so that the test goes on failing too. A win
/// that a hand does not play is kept until a better one turns up: one that more tries clear with every press slipping
/// at once.
bool solve(const std::string& room, const Request& request) {
    const auto stored = storedWin(room);
    const bool clears = stored && clearsTheRoom(*stored);
    if (clears && !unfitForAHand(*stored)) return true;
    const Pace pace = paceOf(room, static_cast<std::uint64_t>(request.seed));
    // Gives -1 for a win with no press, a first press too early or presses too close together, and
    // otherwise how many slipped tries clear. Where there is no gap to measure, the gap passes.
    const auto rate = [&](const RoomWin& win) {
        const auto presses = win.presses();
        const bool timely =
            !presses.empty() && presses.front().first >= pace.firstKeyFrame() &&
            win.leastGap(true).value_or(pace.keyFramesOf(hand::decision)) >= pace.keyFramesOf(hand::decision);
        return timely ? clearedUnderSlips(win, pace) : -1;
    };
    // Below any rating, so that without a working stored win even an untimely one, at -1, is
    // taken.
    int best = clears ? rate(*stored) : -2;
    const bool exact = clears && roomsOfExactTiming.contains(room);

    const auto start = Clock::now();
    const auto elapsed = [start] { return std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start); };
    int games = 0;
    std::optional<RoomWin> better;
    // The time is checked only between games, so one that has begun is played to its end.
    for (; best < hand::cleared && elapsed().count() < request.seconds; ++games) {
        // Each game has the next seed and half the first width more: from 8 it goes 8, 12, 16, 20.
        const auto win = solver::attempt(room, request.seed + games, request.width + request.width * games / 2, 0,
                                         static_cast<std::size_t>(request.shadows));
        if (!win) continue;
        const int cleared = rate(*win);
        const auto presses = win->presses();
        // A room may clear before any press, when chance alone lines the atoms up.
        std::cout << room << ": game " << games << " won "
                  << (presses.empty() ? "without a press" : "from key frame " + std::to_string(presses.front().first))
                  << ", presses at least " << win->leastGap(true).value_or(0) << " key frames apart; " << cleared
                  << " of " << hand::tries << " clear with every press slipping" << std::endl;
        // A tie keeps the earlier win, so the table is rewritten only for a real gain.
        if (cleared > best) best = cleared, better = win;
    }
    std::cout << room << (best >= hand::cleared ? ": a win for a hand, " : ": at best ") << best << " of "
              << hand::tries << " clear, after " << games << " games, " << elapsed().count() << " s" << std::endl;
    if (better) store(*better);
    return best >= hand::cleared || exact;
}

}

int main(int argc, char** argv) {
    const auto request = readRequest(std::span(argv, argc).subspan(1));
    if (!request) {
        std::cerr << usage;
        return 2;
    }
    if (request->survey) return solver::review(request->rooms, request->processes, request->hands) ? 0 : 1;
    const auto unsolved = [&](const std::string& room) { return !solve(room, *request); };
    // Counting goes through all the rooms, where a test that stops at the first unsolved one would
    // leave the rest unsearched.
    return std::ranges::count_if(request->rooms, unsolved) == 0 ? 0 : 1;
}
