#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "game/Level.h"
#include "game/QuietLevel.h"
#include "playfield/Ball.h"
#include "playfield/Missile.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/GridRepresentator.h"
#include "support/RoomWin.h"

namespace {

/// All that play depends on and that the game counts: the board, each atom, end and missile, and the counts.
std::string describe(const PlayArea& field, int keyFrame, int lives, int time, int blackCells, const RoomRun& run) {
    std::string text = GridRepresentator::doExport(field.grid) + '\n';
    const auto add = [&](auto... values) { ((text += std::to_string(values) + ' '), ...), text += '\n'; };
    add(keyFrame, lives, time, blackCells, run.deployments(), run.bouncesOnEnds(), run.isGreenZoneArmed());
    for (int joker = 0; joker < RoomRun::jokers; ++joker) add(run.joker(joker).value_or(-1));
    for (const auto& ball : field.balls())
        add(ball->serial(), ball->cell(), ball->direction(), ball->gfxAppearance(), ball->timeStuck(),
            ball->isCaptured());
    for (const Wallbuilder* end : field.ends())
        add(int(end->colour), end->cell(), end->visible(), end->direction(), end->isBuilding());
    for (const EndColour colour : allEndColours)
        if (const Missile* missile = field.missile(colour))
            add(missile->visible, missile->x, missile->y, missile->angle());
    return text;
}

/// Where flowing lava lies: it destroys the ends that enter it.
std::string lavaOf(const std::vector<Highlight>& cells) {
    std::string text;
    for (const Highlight& cell : cells) {
        const C::LavaKind* lava = cell.lava();
        text += lava ? lava->letter : ' ';
    }
    return text;
}

std::string describe(const Level& level) {
    const Game& game = level.game();
    return describe(level.playArea(), level.keyFrameNumber(), game.lives(), game.time(), game.numberOfBlackCells(),
                    game.roomRun()) +
           (game.isLavaMoving() ? lavaOf(level.zones().cells()) : "");
}

std::string describe(const QuietLevel& level) {
    return describe(level.playArea(), level.keyFrameNumber(), level.livesLeft(), level.timeLeft(), level.blackCells(),
                    level.roomRun()) +
           lavaOf(level.flowingZones());
}

const Gesture* dueAt(const RoomWin& win, int keyFrame) {
    const auto found = win.gestures.find(keyFrame);
    return found == win.gestures.end() ? nullptr : &found->second;
}

class AQuietLevel : public testing::TestWithParam<const char*> {};

/// Played with the gestures of the room's stored win, a quiet copy taken at the start keeps step with the real game key
/// frame by key frame, and so does one taken afresh before each key frame; neither moves the real game.
TEST_P(AQuietLevel, PlaysARoomAsTheRealGameDoes) {
    const auto wins = readRoomWins();
    const auto win = std::ranges::find(wins, std::string(GetParam()), &RoomWin::room);
    ASSERT_NE(win, wins.end());
    RoomReplay replay(RoomWin{win->room, win->seed, {}});
    const Level& real = replay.driver.level();
    QuietLevel ahead(real);
    const std::string atStart = describe(ahead);

    int keyFrames = 0;
    for (; !replay.isOver(); ++keyFrames) {
        const Gesture* gesture = dueAt(*win, real.keyFrameNumber() + 1);
        const std::string before = describe(real);
        QuietLevel fresh(real);
        stepQuietly(fresh, gesture);
        stepQuietly(ahead, gesture);
        ASSERT_EQ(describe(real), before) << "playing a copy moved the real game";

        replay.step(gesture);
        if (replay.isOver()) break;
        ASSERT_EQ(describe(fresh), describe(real)) << "a copy taken at key frame " << keyFrames;
        ASSERT_EQ(describe(ahead), describe(real)) << "the copy from the start, at key frame " << keyFrames;
    }
    EXPECT_GT(keyFrames, 20);
    EXPECT_NE(describe(ahead), atStart);
}

INSTANTIATE_TEST_SUITE_P(Rooms, AQuietLevel,
                         testing::Values("R7K", "R62", "R2D", "R1G", "R6V", "R9L", "R42", "R91", "R1S", "R9C"));

}
