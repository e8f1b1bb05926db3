/*
 * Writes recorded wins to text and reads them back, moves their presses in time, and replays them
 * to see whether the room still clears. The gestures, keyed by key frame, are the stored form;
 * presses() groups them into runs, and withPressesMoved() builds a new win from those groups.
 * weakPress(), slackOf() and clearedUnderSlips() judge such moved wins through clearsTheRoom(),
 * which plays a new RoomReplay from the win's seed. unfitForAHand() first measures the room's pace
 * with an idle replay and uses it to turn milliseconds into key frames.
 */
#include "support/RoomWin.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "stages/RoomsAndMissions.h"

namespace {

struct Heading {
    char letter;
    platform::Key arrow;
    Spot flick;
    C::Direction direction;
};

constexpr Heading headings[] = {
    {'N', platform::Key::Up, {0, -2}, C::DIRECTION_NORTH},
    {'E', platform::Key::Right, {2, 0}, C::DIRECTION_EAST},
    {'S', platform::Key::Down, {0, 2}, C::DIRECTION_SOUTH},
    {'W', platform::Key::Left, {-2, 0}, C::DIRECTION_WEST},
};

// Null for a letter outside the table, which includes the 0 that a drawn path has for its
// direction; callers tell paths from flags and keys by that.
const Heading* headingOf(char letter) {
    const auto heading = std::ranges::find(headings, letter, &Heading::letter);
    return heading == std::end(headings) ? nullptr : heading;
}

/// The cells of a drawn path through its corners, which are in line one with the next.
std::vector<int> cellsThrough(const std::vector<Spot>& corners) {
    // The first corner is read unasked, so the list must not be empty.
    std::vector<int> cells{corners.front().cell()};
    for (std::size_t next = 1; next < corners.size(); ++next) {
        Spot at = corners[next - 1];
        const Spot to = corners[next];
        while (at != to) {
            // Each pair of comparisons yields -1, 0 or 1, so a step goes one cell towards the
            // corner. The path 4,0>4,6>0,6 gives 1 + 6 + 4 = 11 cells, with the corner 4,6 listed
            // once.
            at.column += (to.column > at.column) - (to.column < at.column);
            at.row += (to.row > at.row) - (to.row < at.row);
            cells.push_back(at.cell());
        }
    }
    return cells;
}

Gesture readGesture(std::istream& word) {
    Gesture gesture;
    // Spots are read until the word ends or a heading letter comes up: in "4,10S" the S stops the
    // loop after one spot, and a lone "S" does not enter it.
    while (word.peek() != EOF && !headingOf(static_cast<char>(word.peek()))) {
        if (!gesture.spots.empty()) word.ignore();
        Spot& spot = gesture.spots.emplace_back();
        if (!((word >> spot.column).ignore() >> spot.row)) throw std::runtime_error("a gesture of a win is garbled");
    }
    // At the end of the word this reads nothing and leaves the direction at 0, as a drawn path
    // needs.
    word >> gesture.direction;
    return gesture;
}

Driver::Options quickToPlay(std::uint64_t seed) {
    const auto configure = [](Profile& profile) {
        profile.set(setting::gameRenderScale, 1);
        // Two frames to the shortest key frame: one to take the gesture, one to act on it.
        profile.set(setting::targetFPS, 40);
    };
    return {.seed = seed, .withAssets = false, .configure = configure};
}

}

std::string RoomWin::toLine() const {
    std::ostringstream line;
    line << room << ' ' << seed;
    for (const auto& [keyFrame, gesture] : gestures) {
        line << ' ' << keyFrame << ':';
        for (const Spot& spot : gesture.spots)
            line << (&spot == gesture.spots.data() ? "" : ">") << spot.column << ',' << spot.row;
        if (gesture.direction) line << gesture.direction;
    }
    return line.str();
}

RoomWin RoomWin::fromLine(const std::string& line) {
    std::istringstream words(line);
    RoomWin win;
    words >> win.room >> win.seed;
    // From "57:4,10S" the 57 becomes the key, the colon is dropped and readGesture() takes the
    // rest. A key frame that is given twice keeps the later gesture.
    for (std::string text; words >> text;) {
        std::istringstream word(text);
        int keyFrame = 0;
        (word >> keyFrame).ignore();
        win.gestures[keyFrame] = readGesture(word);
    }
    return win;
}

// Steps join a run only on consecutive key frames: 57:S 58:S 59:E 61:E gives 57 to 58, then 59 as
// a turn, then 61 as a press of its own, because 60 is empty.
std::vector<Press> RoomWin::presses() const {
    std::vector<Press> presses;
    for (const auto& [keyFrame, gesture] : gestures) {
        // The wallcrawler's key is held from step to step, and a new key takes over; each other gesture stands alone.
        const bool steps = gesture.spots.empty() && gesture.direction;
        const auto before = gestures.find(keyFrame - 1);
        const bool goesOn = steps && !presses.empty() && before != gestures.end() && before->second.spots.empty();
        if (goesOn && before->second.direction == gesture.direction)
            presses.back().last = keyFrame;
        else
            presses.push_back({keyFrame, keyFrame, goesOn});
    }
    return presses;
}

RoomWin RoomWin::withPressMoved(std::size_t press, int keyFrames) const {
    const std::vector<Press> all = presses();
    std::vector<int> moves(all.size());
    // Throws for a press that does not exist, before the loop below reads it.
    moves.at(press) = keyFrames;
    // A run carries its turns with it.
    for (std::size_t turn = press + 1; !all[press].turns && turn < all.size() && all[turn].turns; ++turn)
        moves[turn] = keyFrames;
    return withPressesMoved(moves);
}

RoomWin RoomWin::withPressesMoved(std::span<const int> keyFrames) const {
    const std::vector<Press> all = presses();
    RoomWin win{room, seed, {}};
    // Where the last placed press really lies in the new win, which may not be where its move
    // asked for.
    std::optional<Press> made;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Press& press = all[index];
        int first = press.first + (index < keyFrames.size() ? keyFrames[index] : 0);
        if (made && press.turns) {
            // The key before is held until the new one takes over, and keeps at least its first step.
            first = std::max(first, made->first + 1);
            const Gesture held = win.gestures.at(made->first);
            // A turn that comes early cuts the run short. With S at 57 and 58 and a turn at 59
            // moved by -5, the turn is put at 58 and the S there goes.
            std::erase_if(win.gestures, [first](const auto& gesture) { return gesture.first >= first; });
            // A turn that comes late leaves a gap to fill: moved by +2 to 61, it gets S at 59 and
            // 60 before it.
            for (int keyFrame = made->last + 1; keyFrame < first; ++keyFrame) win.gestures[keyFrame] = held;
        } else if (made) {
            // A press that is no turn waits for the one before it to end: if that now ends at 60,
            // a start at 59 becomes 61.
            first = std::max(first, made->last + 1);
        }
        // A press spans consecutive key frames that all have a gesture in this win, so at() finds
        // each of them.
        for (int keyFrame = press.first; keyFrame <= press.last; ++keyFrame)
            win.gestures[first + keyFrame - press.first] = gestures.at(keyFrame);
        made = Press{first, first + press.last - press.first, press.turns};
    }
    return win;
}

// Measures from start to start, however long a press lasts. Starts at 57, 59 (a turn) and 61 give
// 2 with turns apart and 4 without.
std::optional<int> RoomWin::leastGap(bool turnsApart) const {
    std::vector<Press> all = presses();
    if (!turnsApart) std::erase_if(all, &Press::turns);
    std::optional<int> least;
    for (std::size_t next = 1; next < all.size(); ++next) {
        const int gap = all[next].first - all[next - 1].first;
        least = least ? std::min(*least, gap) : gap;
    }
    return least;
}

bool clearsTheRoom(const RoomWin& win) {
    return RoomReplay(win).endsCleared();
}

// The gaps are compared first, since that needs no game; the second pass plays up to two games for
// each press that is not a turn.
std::optional<std::size_t> weakPress(const RoomWin& win) {
    const std::vector<Press> presses = win.presses();
    std::optional<std::size_t> before;
    for (std::size_t press = 0; press < presses.size(); ++press) {
        if (presses[press].turns) continue;
        // The later press of the pair is the one reported.
        if (before && presses[press].first - presses[*before].first < leastGapForAHand) return press;
        before = press;
    }
    for (std::size_t press = 0; press < presses.size(); ++press)
        for (const int keyFrames : {-1, 1})
            if (!presses[press].turns && !clearsTheRoom(win.withPressMoved(press, keyFrames))) return press;
    return std::nullopt;
}

// If the gate opens after 1000 ms at key frame 11 and a key frame lasts 100 ms, 500 ms are still
// to wait, so the answer is 16. A gate that opens later than the first look adds nothing.
int Pace::firstKeyFrame() const {
    return gateKeyFrame + std::max(0, keyFramesOf(hand::firstPress - gateMs));
}

// Rounds up, but the small subtraction keeps a rounding error from adding a key frame: at 60 ms
// each, 100 ms take 2 and 300 ms take exactly 5.
int Pace::keyFramesOf(double milliseconds) const {
    return static_cast<int>(std::ceil(milliseconds / keyFrameMs - 1e-6));
}

Pace paceOf(const std::string& room, std::uint64_t seed) {
    constexpr int measured = 100;
    RoomReplay idle(RoomWin{room, seed, {}});
    // Without gestures the replay stops as soon as the gate opens, so the clock now shows the
    // gate's time. The next key frame is the first that a gesture can precede.
    Pace pace{.gateMs = idle.millisecondsPlayed(), .gateKeyFrame = idle.driver.level().keyFrameNumber() + 1};
    int played = 0;
    for (; played < measured && !idle.isOver(); ++played) idle.step();
    // If the room was over at once there is nothing to average, and the default length stays.
    if (played > 0) pace.keyFrameMs = (idle.millisecondsPlayed() - pace.gateMs) / played;
    return pace;
}

int clearedUnderSlips(const RoomWin& win, const Pace& pace, int tries) {
    // The same tries every time, so that a win that passes keeps passing.
    std::mt19937 dice(2'025);
    const std::size_t presses = win.presses().size();
    int cleared = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::vector<int> slips(presses);
        // The remainder becomes an int before 1 is taken off, as an unsigned 0 would wrap round.
        // With a slip of 2 the moves are -2, 0 or 2, for turns as well.
        for (int& slip : slips) slip = (static_cast<int>(dice() % 3) - 1) * pace.slip();
        cleared += clearsTheRoom(win.withPressesMoved(slips));
    }
    return cleared;
}

std::optional<std::string> unfitForAHand(const RoomWin& win) {
    const Pace pace = paceOf(win.room, win.seed);
    const std::vector<Press> presses = win.presses();
    if (presses.empty()) return std::nullopt;
    if (presses.front().first < pace.firstKeyFrame())
        return "the first press comes " + std::to_string(std::lround(pace.pressMs(presses.front().first))) +
               " ms after the start";
    // A win with a single press has no gap and gets the limit itself, which passes; so inside the
    // branch leastGap() has a value. Turns count here, unlike in weakPress().
    if (win.leastGap(true).value_or(pace.keyFramesOf(hand::decision)) < pace.keyFramesOf(hand::decision))
        return "presses follow " + std::to_string(*win.leastGap(true)) + " key frames apart";
    const int cleared = clearedUnderSlips(win, pace);
    if (cleared < hand::cleared)
        return std::to_string(cleared) + " of " + std::to_string(hand::tries) + " clear with every press slipping";
    return std::nullopt;
}

// Tries one key frame more at a time and stops at the first loss, so a win beyond a losing move is
// not counted: clearing at 1 and 2 but not at 3 gives 2.
std::vector<Slack> slackOf(const RoomWin& win, int limit) {
    std::vector<Slack> slacks;
    for (std::size_t press = 0; press < win.presses().size(); ++press) {
        // Turns get no entry, so an index into the result is not an index into presses().
        if (win.presses()[press].turns) continue;
        Slack& slack = slacks.emplace_back();
        while (slack.early < limit && clearsTheRoom(win.withPressMoved(press, -slack.early - 1))) ++slack.early;
        while (slack.late < limit && clearsTheRoom(win.withPressMoved(press, slack.late + 1))) ++slack.late;
    }
    return slacks;
}

std::filesystem::path roomWinsFile() {
    return std::filesystem::path(ASSETS_FOLDER).parent_path() / "tests" / "stages" / "RoomWins.txt";
}

// The leading R picks out the wins and passes over the heading line. A file that cannot be opened
// gives an empty list, not an error.
std::vector<RoomWin> readRoomWins() {
    std::ifstream file(roomWinsFile());
    std::vector<RoomWin> wins;
    for (std::string line; std::getline(file, line);)
        if (line.starts_with('R')) wins.push_back(RoomWin::fromLine(line));
    return wins;
}

void writeRoomWins(std::vector<RoomWin> wins) {
    std::ranges::sort(wins, {}, [](const RoomWin& win) { return RoomsAndMissions::getRoomNumber(win.room); });
    std::ofstream file(roomWinsFile());
    file << "# Written by tools/solver: the room, the seed, and the gestures that tests/support/RoomWin.h describes.\n";
    for (const RoomWin& win : wins) file << win.toLine() << '\n';
    // Flushing brings out write errors that the buffer would hide until the file closes, and it
    // also fails if the file never opened.
    if (!file.flush()) throw std::runtime_error("cannot write " + roomWinsFile().string());
}

// The start time is read from the driver, so driver must stay declared before startedAt. It is
// taken before the wait for the gate, which therefore counts as time played.
RoomReplay::RoomReplay(const RoomWin& win)
    : driver(Driver::inRoom(win.room, quickToPlay(win.seed))),
      startedAt(driver.device().clockMs()),
      record{win.room, win.seed, {}} {
    driver.waitForInputGate();
    // For a gesture at 57 the replay idles until key frame 56 has been played. Once the room is
    // over, the remaining gestures are dropped.
    for (const auto& [keyFrame, gesture] : win.gestures) {
        while (!isOver() && driver.level().keyFrameNumber() + 1 < keyFrame) step();
        if (!isOver()) step(&gesture);
    }
}

double RoomReplay::millisecondsPlayed() const {
    return static_cast<double>(driver.device().clockMs() - startedAt);
}

void RoomReplay::step(const Gesture* gesture) {
    if (!gesture || gesture->none()) return driver.keyFrames();
    // Noted under the key frame about to be played, so that record can itself be replayed.
    record.gestures[driver.level().keyFrameNumber() + 1] = *gesture;

    const Heading* heading = headingOf(gesture->direction);
    if (heading) driver.keyDown({heading->arrow});
    if (!gesture->spots.empty()) {
        const Spot first = gesture->spots.front();
        // The pointer goes to the first cell before the button is pressed, so that the gesture
        // begins there.
        driver.moveTo(driver.centreOf(first));
        driver.press();
        for (const Spot spot : gesture->spots) driver.moveTo(driver.centreOf(spot));
        // A flag's flick ends two cells off: 4,10S lets go at 4,12.
        if (heading)
            driver.moveTo(driver.centreOf({first.column + heading->flick.column, first.row + heading->flick.row}));
        driver.release();
    }
    driver.keyFrames();
    // The key comes up only after the key frame, which has to find it held.
    if (heading) driver.keyUp({heading->arrow});
}

void stepQuietly(QuietLevel& level, const Gesture* gesture) {
    // An empty gesture must not reach the branches below, where cellsThrough() would read a corner
    // that is not there.
    if (gesture && gesture->none()) gesture = nullptr;
    const Heading* heading = gesture ? headingOf(gesture->direction) : nullptr;
    const bool keyOnly = heading && gesture->spots.empty();
    if (keyOnly)
        level.pressKey(heading->direction);
    else if (gesture && !heading)
        level.drawPath(cellsThrough(gesture->spots));
    else if (gesture)
        level.flag(gesture->spots.front().cell(), heading->direction);
    level.playToNextKeyFrame();
    if (keyOnly) level.releaseKey(heading->direction);
}

bool RoomReplay::isOver() const {
    return driver.level().outcome() != C::OUTCOME_UNDECIDED;
}

// The outcome is decided before the closing screen is up, so the verdict is read only once that
// screen shows.
bool RoomReplay::endsCleared() {
    while (!isOver()) step();
    driver.waitUntil([this] { return driver.showsScreen(C::MENU_SCREEN_END_OF_GAME); });
    return driver.shows("Room Cleared!");
}
