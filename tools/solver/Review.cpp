#include "Review.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "Attempt.h"
#include "support/RoomWin.h"

namespace solver {

namespace {

/// A press that moves this far either way and still clears counts as forgiving.
constexpr int forgivingSlack = 2;
constexpr int otherSeeds = 10;
constexpr int longestIdle = 3'000;

enum class Grade { Forgiving, Fair, Tight, Unwon };
constexpr const char* gradeNames[] = {"forgiving", "fair", "tight", "unwon"};

struct Line {
    Grade grade;
    std::string text;
};

std::string idleEnding(const RoomWin& win) {
    RoomReplay idle(RoomWin{win.room, win.seed, {}});
    int keyFrames = 0;
    for (; !idle.isOver() && keyFrames < longestIdle; ++keyFrames) idle.step();
    if (!idle.isOver()) return "open after " + std::to_string(longestIdle);
    return (idle.endsCleared() ? "cleared at " : "lost at ") + std::to_string(keyFrames);
}

/// Whether a win for a hand can be found in a game of that seed within the time.
bool winsAfresh(const std::string& room, std::uint64_t seed, int seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    for (int game = 0; Clock::now() < end; ++game)
        if (attempt(room, seed, 8 + 4 * game, static_cast<std::uint64_t>(game) + 1)) return true;
    return false;
}

Line reviewOne(const std::string& room, int seconds) {
    std::ostringstream text;
    text << std::left << std::setw(4) << room;
    std::optional<RoomWin> stored;
    for (const RoomWin& win : readRoomWins())
        if (win.room == room) stored = win;
    if (!stored || !clearsTheRoom(*stored)) return {Grade::Unwon, text.str() + " no stored win clears it"};

    const std::vector<Slack> slacks = slackOf(*stored, forgivingSlack);
    int least = forgivingSlack;
    std::ostringstream presses;
    for (const Slack& slack : slacks) {
        presses << ' ' << slack.early << '/' << slack.late;
        least = std::min(least, slack.least());
    }
    int seeds = 0, afresh = 0;
    for (int other = 1; other <= otherSeeds; ++other) {
        RoomWin elsewhere = *stored;
        elsewhere.seed += static_cast<std::uint64_t>(other);
        const bool clears = clearsTheRoom(elsewhere);
        seeds += clears;
        afresh += clears || (seconds > 0 && winsAfresh(room, elsewhere.seed, seconds));
    }
    const Grade grade = least >= forgivingSlack ? Grade::Forgiving : least == 1 ? Grade::Fair : Grade::Tight;
    const auto gap = stored->leastGap();
    text << ' ' << std::setw(9) << gradeNames[static_cast<int>(grade)] << " gap " << std::setw(4)
         << (gap ? std::to_string(*gap) : "-") << " seeds " << std::setw(5)
         << (std::to_string(seeds) + '/' + std::to_string(otherSeeds));
    if (seconds > 0) text << " afresh " << std::setw(5) << (std::to_string(afresh) + '/' + std::to_string(otherSeeds));
    text << "  idle " << std::setw(18) << idleEnding(*stored) << "  slack" << presses.str();
    if (roomsOfExactTiming.contains(room)) text << "  (exact by its rules)";
    return {grade, text.str()};
}

}

bool review(const std::vector<std::string>& rooms, int processes, int seconds) {
    // The real game is single-threaded, so the rooms go to child processes, each writing its lines to a pipe.
    std::vector<FILE*> pipes;
    std::vector<pid_t> children;
    for (int child = 0; child < processes; ++child) {
        int ends[2];
        if (pipe(ends) != 0) return false;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            FILE* out = fdopen(ends[1], "w");
            for (std::size_t index = static_cast<std::size_t>(child); index < rooms.size();
                 index += static_cast<std::size_t>(processes)) {
                const Line line = reviewOne(rooms[index], seconds);
                std::fprintf(out, "%d %s\n", static_cast<int>(line.grade), line.text.c_str());
            }
            std::fclose(out);
            _exit(0);
        }
        close(ends[1]);
        pipes.push_back(fdopen(ends[0], "r"));
        children.push_back(pid);
    }

    std::vector<Line> lines(rooms.size());
    for (int child = 0; child < processes; ++child) {
        char buffer[512];
        for (std::size_t index = static_cast<std::size_t>(child);
             index < rooms.size() && std::fgets(buffer, sizeof buffer, pipes[static_cast<std::size_t>(child)]);
             index += static_cast<std::size_t>(processes)) {
            std::string text(buffer);
            text.pop_back();
            lines[index] = {static_cast<Grade>(text[0] - '0'), text.substr(2)};
        }
        std::fclose(pipes[static_cast<std::size_t>(child)]);
    }
    for (const pid_t pid : children) waitpid(pid, nullptr, 0);

    std::map<Grade, int> counts;
    std::cout
        << "Slack is how many key frames each press may come early/late, alone, with the room still cleared (up to "
        << forgivingSlack << "); a hand needs 1, and a gap of " << leastGapForAHand
        << ". Seeds are the other seeds that the same presses clear; afresh adds those where the solver finds a win "
           "for a "
           "hand within "
        << seconds << " s.\n";
    std::ranges::stable_sort(lines, {}, &Line::grade);
    for (const Line& line : lines) {
        ++counts[line.grade];
        std::cout << line.text << '\n';
    }
    std::cout << "Forgiving (" << forgivingSlack << " either way): " << counts[Grade::Forgiving]
              << ", fair (1): " << counts[Grade::Fair] << ", tight: " << counts[Grade::Tight]
              << ", no win: " << counts[Grade::Unwon] << ", of " << rooms.size() << std::endl;
    return counts[Grade::Unwon] == 0;
}

}
