/*
 * Replays the stored win of each room, unchanged and with presses moved, and turns the outcome
 * into a grade and a line of text. `review` forks the children, and in each of them `reviewOne`
 * does the measuring for one room after another. Grade and text come back through the child's pipe
 * as one line, which the parent puts at its room's index, then sorts and counts. The parent plays
 * nothing itself, so what a child's games change stays in that child.
 */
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

#include "Hand.h"
#include "support/RoomWin.h"

namespace solver {

namespace {

constexpr int mostTurnSlack = 4;

// The order counts twice: the summary is sorted by it, and the value crosses the pipe as a single
// digit, so it must stay within 0 to 9.
enum class Grade { ForAHand, Unfit, Unwon };
constexpr const char* gradeNames[] = {"for a hand", "unfit", "unwon"};

struct Line {
    Grade grade;
    std::string text;
};

/// Whether another seed starts the room otherwise: the atoms set out from other cells or another way.
bool startsByChance(const RoomWin& win) {
    const auto opening = [&](std::uint64_t seed) {
        RoomReplay idle(RoomWin{win.room, seed, {}});
        auto seen = idle.driver.atoms();
        idle.step();
        const auto then = idle.driver.atoms();
        // The cells after one step join those before it, so atoms that start alike but head apart
        // still make a difference.
        seen.insert(seen.end(), then.begin(), then.end());
        return seen;
    };
    const auto first = opening(win.seed);
    for (std::uint64_t other = 1; other <= 2; ++other)
        if (opening(win.seed + other) != first) return true;
    return false;
}

/// The least slack of the wallcrawler's turns, early and late, in milliseconds; "-" without turns.
std::string turnSlack(const RoomWin& win, const Pace& pace) {
    const std::vector<Press> presses = win.presses();
    // Both start at the cap and only shrink. A turn is tried no further than the least slack so
    // far: after a turn with 2 early, the next is moved at most 2 early.
    int early = mostTurnSlack, late = mostTurnSlack, turns = 0;
    for (std::size_t press = 0; press < presses.size(); ++press) {
        if (!presses[press].turns) continue;
        ++turns;
        // Counts up to the first shift that fails: if 1 and 2 key frames early clear but 3 does
        // not, the slack is 2, whatever 4 would do.
        int slack = 0;
        while (slack < early && clearsTheRoom(win.withPressMoved(press, -slack - 1))) ++slack;
        early = slack;
        for (slack = 0; slack < late && clearsTheRoom(win.withPressMoved(press, slack + 1));) ++slack;
        late = slack;
    }
    if (turns == 0) return "-";
    const auto ms = [&](int keyFrames) { return std::to_string(std::lround(keyFrames * pace.keyFrameMs)); };
    return ms(early) + '/' + ms(late);
}

Line reviewOne(const std::string& room, int hands) {
    std::ostringstream text;
    text << std::left << std::setw(4) << room << std::right;
    std::optional<RoomWin> stored;
    // Without a break, the last stored win of the room is the one that counts.
    for (const RoomWin& win : readRoomWins())
        if (win.room == room) stored = win;
    if (!stored || !clearsTheRoom(*stored)) return {Grade::Unwon, text.str() + " no stored win clears it"};

    const Pace pace = paceOf(room, stored->seed);
    const std::vector<Press> presses = stored->presses();
    const double first = presses.empty() ? 0 : pace.pressMs(presses.front().first) / 1000;
    const int cleared = clearedUnderSlips(*stored, pace);
    const bool chance = startsByChance(*stored);
    int won = 0;
    // Where the start is by chance, attempt 0 plays the stored seed and each later one the next
    // seed up. Otherwise the seed stays and only the last argument differs, from 1 up.
    for (int attempt = 0; attempt < hands; ++attempt)
        won += playByHand(room, stored->seed + static_cast<std::uint64_t>(chance ? attempt : 0),
                          static_cast<std::uint64_t>(attempt) + 1);
    const auto unfit = unfitForAHand(*stored);

    text << std::fixed << std::setprecision(0) << std::setw(4) << pace.keyFrameMs << " ms  presses " << std::setw(3)
         << presses.size() << "  first " << std::setprecision(2) << std::setw(5) << first << " s  slips "
         << std::setw(2) << cleared << '/' << hand::tries << "  turns " << std::setw(9) << turnSlack(*stored, pace)
         << "  hand " << (hands > 0 ? std::to_string(won) + '/' + std::to_string(hands) : "  -  ")
         << (chance ? " seeds" : "      ") << "  " << (unfit ? *unfit : "for a hand");
    if (roomsOfExactTiming.contains(room)) {
        // The presses that a hand must land on their key frame, which the listed reason must account for.
        text << "  (listed: exact by its rules; tight at key frames";
        const std::vector<Slack> slacks = slackOf(*stored, 1);
        // Advances only on presses that are not turns, since `slacks` is read as holding entries
        // for those alone, in order.
        std::size_t slack = 0;
        for (const Press& press : presses)
            if (!press.turns && slacks[slack++].least() == 0) text << ' ' << press.first;
        text << ')';
    }
    return {unfit ? Grade::Unfit : Grade::ForAHand, text.str()};
}

}

bool review(const std::vector<std::string>& rooms, int processes, int hands) {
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
            // Rooms are dealt out in strides: with 7 rooms and 3 processes, child 0 takes 0, 3 and
            // 6, child 1 takes 1 and 4, child 2 takes 2 and 5.
            for (std::size_t index = static_cast<std::size_t>(child); index < rooms.size();
                 index += static_cast<std::size_t>(processes)) {
                const Line line = reviewOne(rooms[index], hands);
                std::cerr << line.text << std::endl;
                std::fprintf(out, "%d %s\n", static_cast<int>(line.grade), line.text.c_str());
            }
            // Must come before `_exit`, which does not flush stdio: lines still buffered would be
            // lost.
            std::fclose(out);
            _exit(0);
        }
        // While the parent held this end open, reading the pipe would never come to its end.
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
            // The line "1 abc" gives grade 1 and the text "abc".
            lines[index] = {static_cast<Grade>(text[0] - '0'), text.substr(2)};
        }
        std::fclose(pipes[static_cast<std::size_t>(child)]);
    }
    // Waits only once the pipes are read, as a child blocked on a full pipe would never exit.
    for (const pid_t pid : children) waitpid(pid, nullptr, 0);

    std::map<Grade, int> counts;
    std::cout << "Per room: the key frame; the first press of the stored win after the start; how many of "
              << hand::tries << " tries clear with every press slipping " << hand::slip
              << " ms early, none or late at once; the least slack of the wallcrawler's turns, early/late; and how "
                 "many games the hand wins, playing closed-loop (under other seeds where the start is by chance). A "
                 "win for a hand starts "
              << hand::firstPress << " ms or more after the start and clears " << hand::cleared << " of " << hand::tries
              << ".\n";
    int handWins = 0;
    // Being stable, it keeps the rooms of one grade in the order they were given.
    std::ranges::stable_sort(lines, {}, &Line::grade);
    for (const Line& line : lines) {
        ++counts[line.grade];
        std::cout << line.text << '\n';
        // Finds the wins column, which stands before any other " hand " in the line. Six
        // characters on, `atoi` reads the wins and stops at the slash: "7/10" gives 7, and 70 >=
        // 80 fails, while 8 passes.
        const auto at = line.text.find(" hand ");
        if (hands > 0 && at != std::string::npos && std::atoi(line.text.c_str() + at + 6) * 10 >= 8 * hands) ++handWins;
    }
    std::cout << "Stored wins for a hand: " << counts[Grade::ForAHand] << ", unfit: " << counts[Grade::Unfit]
              << ", no win: " << counts[Grade::Unwon] << "; the hand wins 8 in 10 or more in " << handWins << ", of "
              << rooms.size() << std::endl;
    // Unfit wins do not count against the result, only rooms left unwon.
    return counts[Grade::Unwon] == 0;
}

}
