/*
 * Checks when a room counts as won or lost. Most goals are tested by setting one value of a game,
 * such as score, walls, lives or a room counter, and asking for the verdict just below, at and
 * just above the threshold. Other tests resume a prepared board in a room and let key frames pass,
 * to cover zones, room events and the bonus for a completed level. The last ones start a game in
 * every room of the campaign, to see that none is decided too early and that the descriptions
 * agree with the game.
 */
#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "stages/RoomsAndMissions.h"
#include "support/Driver.h"

namespace {

using namespace RoomsAndMissions;

enum Verdict { Open, Won, Lost };

// Loss is asked first, so a state that meets both conditions reads as Lost. A room that is neither
// is Open.
Verdict verdict(Game& game, std::string_view room) {
    return hasRoomBeenLost(game, room) ? Lost : hasRoomBeenWon(game, room) ? Won : Open;
}

/// The verdicts just below, at and just above a count.
struct Edge {
    std::string_view room;
    int count;
    // Indexed by offset + 1, so the entries belong to count - 1, count and count + 1 in that
    // order.
    std::array<Verdict, 3> verdicts;
};

// The From patterns hold at the count and above it, while wonOnlyAt opens again one past it.
constexpr std::array wonFrom{Open, Won, Won}, wonOnlyAt{Open, Won, Open}, lostFrom{Open, Lost, Lost};

// The setter changes the shared game and nothing is put back, so after the last edge the game
// keeps that edge's count plus one. Some later checks in the same test build on such leftovers.
void expectEdges(Game& game, const std::function<void(int)>& set, std::initializer_list<Edge> edges) {
    for (const Edge& edge : edges) {
        for (const int offset : {-1, 0, 1}) {
            set(edge.count + offset);
            EXPECT_EQ(verdict(game, edge.room), edge.verdicts[offset + 1])
                << edge.room << " at " << edge.count + offset;
        }
    }
}

TEST(RoomGoals, TurnAtTheirThresholds) {
    // One ordinary game serves for all these rooms, since the verdict depends on the code passed
    // in and not on the room being played.
    const auto play = Driver::playing();
    Game& game = play.game();
    expectEdges(game, [&](int score) { game.setScore(score); },
                {{"R22", 7000, wonFrom},
                 {"R93", 8500, wonFrom},
                 {"R8J", 10000, wonFrom},
                 {"R9V", 11000, wonFrom},
                 {"R9M", 15000, wonFrom},
                 {"R3P", 16000, wonFrom},
                 {"R67", 20000, wonFrom},
                 {"R6K", 30000, wonFrom},
                 {"R5L", 50000, wonFrom},
                 {"R42", 60000, wonFrom},
                 {"R8F", 7500, lostFrom},
                 {"R9H", 5000, lostFrom}});

    // The lives lost are set by way of a record: a snapshot keeps the other totals as they are,
    // one field is changed, and only the totals are resumed from it.
    const auto setLivesLost = [&](int lost) {
        SavedGame record = game.snapshot();
        record.totalLivesTaken = lost;
        game.totals().resume(record);
    };
    // R9L asks for 505 black cells and for five lives lost, so the lives must be set before its
    // cells can show a win.
    setLivesLost(5);
    // R1H has two edges because its win is a range: open at 419, won from 420 to 448, and open
    // again at 449.
    expectEdges(game, [&](int cells) { game.setNumberOfBlackCells(cells); },
                {{"R0Z", 281, wonOnlyAt},
                 {"R18", 421, wonOnlyAt},
                 {"R2Z", 433, wonOnlyAt},
                 {"R7C", 420, wonOnlyAt},
                 {"R1H", 420, wonFrom},
                 {"R1H", 448, {Won, Won, Open}},
                 {"R7E", 449, wonFrom},
                 {"R6L", 449, wonFrom},
                 {"R1D", 499, wonFrom},
                 {"R1V", 280, lostFrom},
                 {"R65", 101, lostFrom},
                 {"R79", 336, lostFrom},
                 {"R6V", 505, wonFrom},
                 {"R9L", 505, wonFrom}});
    // The other half of R9L: the last edge above left 506 black cells, so now only the lives lost
    // decide.
    expectEdges(game, setLivesLost, {{"R9L", 5, wonFrom}});

    const auto roomCounter = [&](C::RoomData counter) {
        // The counter is captured by value because the returned setter is used after roomCounter
        // has ended; the game outlives both and is held by reference.
        return [&game, counter](int count) {
            SavedGame record = game.snapshot();
            record.roomData[counter] = count;
            game.roomRun().resume(record);
        };
    };
    expectEdges(game, roomCounter(C::ROOM_DATA_WALLBUILDER_DEPLOYMENTS),
                {{"R1P", 3, lostFrom}, {"R24", 3, lostFrom}, {"R1A", 13, lostFrom}});
    expectEdges(game, roomCounter(C::ROOM_DATA_BOUNCES_ON_WALLBUILDER_ENDS),
                {{"R1Z", 3, wonFrom}, {"R0S", 3, wonFrom}, {"R5W", 3, wonFrom}});
    // Time runs down, so the edge is reversed: won at 0, open at 1 and 2.
    expectEdges(game, [&](int time) { game.setTime(time); }, {{"R0I", 1, {Won, Open, Open}}});

    const auto setLives = [&](int lives) { game.setLives(lives); };
    // R5W also needs its bounces, and the edges above left that counter at 4. R89 stays open at
    // any of these lives because the normal win has not happened yet.
    expectEdges(game, setLives, {{"R5W", 1, wonFrom}, {"R89", 1, {Open, Open, Open}}, {"R5G", 2, {Lost, Open, Open}}});
    // From here on the normal win stays recorded. R89 is then won with exactly one life and R5G
    // with exactly two, but R5G is still lost at one, since loss goes first.
    game.roomRun().winByNormalMeans();
    expectEdges(game, setLives, {{"R89", 1, wonOnlyAt}, {"R3M", 1, wonOnlyAt}, {"R5G", 2, {Lost, Won, Open}}});
    EXPECT_EQ(verdict(game, "R7K"), Won);
    // An unknown room stays open even though the normal win is recorded.
    EXPECT_EQ(verdict(game, "RXX"), Open);
}

TEST(RoomGoals, AllowOnlySoManyWallsInTheWrongPlace) {
    struct Case {
        std::string_view room;
        Spot first;
        int allowed;
    };
    // Each case gives the first of a run of forbidden cells and how many walls there the room puts
    // up with. For R0U, with 5 allowed, the room is open with none to five walls and lost with the
    // sixth.
    constexpr Case cases[] = {{"R6B", {1, 1}, 0},  {"R07", {0, 0}, 0}, {"R43", {0, 0}, 0},
                              {"R0U", {0, 0}, 5},  {"R2K", {0, 0}, 3}, {"R5I", {0, 19}, 0},
                              {"R9A", {0, 12}, 0}, {"R30", {5, 0}, 0}, {"R2I", {27, 5}, 0}};
    for (const auto& [room, first, allowed] : cases) {
        const auto play = Driver::inRoom(room, {.withAssets = false});
        Grid& grid = play.level().playArea().grid;
        for (int wall = 0; wall <= allowed; ++wall) {
            EXPECT_EQ(verdict(play.game(), room), Open) << room << " with " << wall;
            grid.placeContentInCell(C::CONTENT_BLACK_WALL, first.cell() + wall);
            // The walls go straight into the grid, so the test itself hands the new count to the
            // game.
            play.game().setNumberOfBlackCells(grid.countNumberOfBlackCells());
        }
        EXPECT_EQ(verdict(play.game(), room), Lost) << room;
    }
}

// Makes a saved game of the board as played in the room. The room's mods replace any that the
// caller put on the board.
SavedGame inRoom(std::string_view room, Board board) {
    board.mods = getRoomModStr(room);
    SavedGame saved = board.saved();
    saved.room = room;
    return saved;
}

TEST(RoomGoals, TheBonusCountsOnceTheLevelIsCompleted) {
    for (const auto& [room, expected] : {std::pair{"R22", Won}, std::pair{"R8F", Lost}}) {
        // Before the first key frame the level is not yet completed, so both rooms are still open.
        auto play = Driver::resuming(inRoom(room, {.atoms = {{{0, 0}}}, .walls = {{{4, 0}, {27, 19}}}, .lives = 5}));
        EXPECT_EQ(verdict(play.game(), room), Open);
        play.keyFrames(2);
        // The score alone is under both thresholds, 7000 to win R22 and 7500 to lose R8F, so the
        // verdicts below must come from the bonus.
        EXPECT_LT(play.game().roundedScore(), 7000);
        EXPECT_EQ(verdict(play.game(), room), expected) << room;
    }
}

TEST(RoomGoals, TheBonusCannotCarryTheLargestScoreARecordHoldsPastCounting) {
    // Rooms won by their score, where the bonus counts once the level is completed.
    for (const std::string_view room : {"R22", "R93", "R8J"}) {
        SavedGame saved = inRoom(room, {.atoms = {{{0, 0}}}, .walls = {{{4, 0}, {27, 19}}}, .lives = 5});
        // The largest int leaves no room for a bonus: adding even 1 in that type would overflow,
        // and a wrapped negative sum would read as not won.
        saved.score = std::numeric_limits<int>::max();
        auto play = Driver::resuming(saved);
        play.keyFrames(2);
        // Without a completed level the bonus would not be counted, and the verdict below would
        // prove nothing about it.
        ASSERT_EQ(play.game().currentLevel()->outcome(), C::OUTCOME_LEVEL_COMPLETED) << room;
        EXPECT_EQ(verdict(play.game(), room), Won) << room;
    }
}

TEST(RoomGoals, AnAtomInTheWrongZoneLosesOneKeyFrameAfterItArrives) {
    const Board::Atom blueIntoRed{{25, 8}, C::DIRECTION_SOUTH_EAST, C::GFX_BALL_BLUEWHITE};
    const Board::Atom redIntoBlue{{2, 8}, C::DIRECTION_SOUTH_WEST};
    for (const Board::Atom& atom : {blueIntoRed, redIntoBlue}) {
        auto play = Driver::resuming(inRoom("R28", {.atoms = {atom}}));
        // The first key frame takes the atom into the zone, but the level is still undecided; the
        // loss comes with the next one.
        play.keyFrames();
        EXPECT_EQ(play.level().outcome(), C::OUTCOME_UNDECIDED);
        play.keyFrames();
        EXPECT_EQ(play.level().outcome(), C::OUTCOME_GAME_OVER);
    }
}

TEST(Maze, AYellowZoneTurnsRedBehindAnAtomAndStaysSoAfterARestart) {
    const Spot door{23, 17};
    // The atom starts one column right of the door and one row above it and heads south-west, so
    // its first step lands on the door.
    auto play = Driver::resuming(inRoom("R1S", {.atoms = {{{24, 16}, C::DIRECTION_SOUTH_WEST}}}));
    // Looks the zone up afresh at each call, because the restart below replaces the level.
    const auto colour = [&] { return play.level().zones().cells()[door.cell()].color; };
    play.keyFrames();
    play.frames();
    // The colour holds while the atom is on the cell and changes once it has moved on.
    EXPECT_EQ(colour(), "ffff03");
    play.keyFrames(2);
    play.frames();
    EXPECT_EQ(colour(), "ff0000");
    // The zone's rule changes along with its colour.
    EXPECT_FALSE(play.level().zones().hasAttribute(door.cell(), C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER));

    play.restartAndResume();
    EXPECT_EQ(colour(), "ff0000");
    // Putting the atom back on the door shows that the resumed zone also acts as a red one and is
    // not merely drawn so.
    play.level().playArea().balls()[0]->updatePosition(door.cell());
    EXPECT_EQ(verdict(play.game(), "R1S"), Lost);
}

TEST(Maze, TheGreenZoneMovesALoneAtomOnceAVisit) {
    const Spot left{12, 15}, right{13, 15}, away{3, 3};
    const auto play = Driver::inRoom("R1S");
    Ball& first = *play.level().playArea().balls()[0];
    Ball& second = *play.level().playArea().balls()[1];
    // The event runs twice on purpose: an atom moved again by the second call would be back where
    // it started.
    const auto cellAfterEvents = [&] {
        roomEvent(play.game(), "R1S");
        roomEvent(play.game(), "R1S");
        return first.cell();
    };

    first.updatePosition(left.cell());
    const int drawnAt = first.drawnTo().x;
    EXPECT_EQ(cellAfterEvents(), right.cell());
    // Only the cell changes at once; the place where the atom is drawn does not jump with it.
    EXPECT_EQ(first.drawnTo().x, drawnAt);

    // With two atoms in the zone the first stays where it is. Once the second has left, the first
    // is alone again and may be moved once more, this time from right to left.
    second.updatePosition(left.cell());
    EXPECT_EQ(cellAfterEvents(), right.cell());
    second.updatePosition(away.cell());
    EXPECT_EQ(cellAfterEvents(), left.cell());
}

// Leaves out the assets and keeps rendering scale and frame rate low, for tests that start a game
// in every room.
Driver readyForManyRooms() {
    const auto configure = [](Profile& profile) {
        profile.set(setting::gameRenderScale, 1);
        profile.set(setting::targetFPS, 10);
    };
    return Driver::atMainMenu({.withAssets = false, .configure = configure});
}

TEST(Rooms, NoneIsDecidedBeforeThePlayerCanActOrClearedByWaiting) {
    // Counted in key frames: at 112 ms each, 45 take about 5 seconds and 535 about 60. Rooms with
    // shorter key frames get less time.
    constexpr int fiveSeconds = 45, aMinute = 535;
    auto play = readyForManyRooms();
    for (const Room& room : ROOMS) {
        SCOPED_TRACE(room.code);
        // The room must be chosen before the game starts, because the new game takes its rules
        // from it.
        play.profile().progress.setCurrentRoom(room.code);
        play.app().startNewGame();
        play.keyFrames(fiveSeconds);
        EXPECT_EQ(play.level().outcome(), C::OUTCOME_UNDECIDED);

        // Only rooms with a course are watched for the further minute. There a loss is accepted,
        // but a win without any input is not.
        if (play.game().rulebook().useCourse().empty()) continue;
        play.keyFrames(aMinute);
        EXPECT_NE(verdict(play.game(), room.code), Won);
    }
}

TEST(Rooms, TheirTextsTellTheTruthAboutAtomsAndLives) {
    // Only the number is captured, so it is always group 1. The patterns also match plurals, so
    // "with 12 atoms" gives 12 and both "life" and "lives" are found.
    const std::regex atoms(R"((?:with|against|each of the|There are) (\d+) atom)"),
        lives(R"((?:have|your) (\d+) li[fv]e)");
    auto play = readyForManyRooms();
    for (const Room& room : ROOMS) {
        play.profile().progress.setCurrentRoom(room.code);
        play.app().startNewGame();
        // Balls of any other look are in the same list but are not what the texts count.
        const auto isOrdinary = [](const auto& ball) {
            return ball->gfxAppearance() == C::GFX_BALL || ball->gfxAppearance() == C::GFX_BALL_BLUEWHITE;
        };
        // The match refers into this string, so it has to be a named one that lives as long as the
        // match is read.
        const std::string text(room.description);
        std::smatch number;
        // A text without such a number is passed over, and only the first match in a text is
        // compared.
        if (std::regex_search(text, number, atoms)) {
            EXPECT_EQ(std::stoi(number[1]), std::ranges::count_if(play.level().playArea().balls(), isOrdinary)) << text;
        }
        if (std::regex_search(text, number, lives)) {
            EXPECT_EQ(std::stoi(number[1]), play.game().lives()) << text;
        }
    }
}

}
