/*
 * Decides whether a room has been lost or won, and whether the atoms in its zones meet its goal.
 * Wins and losses are tables whose rows pair a room with a measure of the game and the range that
 * its count must fall in. A win needs all of the room's rows, while a single matching row is
 * enough for a loss. Zone goals are tested apart from the tables and are chosen by the mods in
 * play, not by a room code.
 */
#include <algorithm>
#include <limits>

#include "game/Game.h"
#include "game/Level.h"
#include "platform/Numbers.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Grid.h"
#include "rules/ModSet.h"
#include "rules/ZoneGoals.h"
#include "rules/ZoneKeys.h"
#include "stages/RoomsAndMissions.h"

namespace {

bool holdsIn(const Level& level, std::string_view zone, C::Gfx kind, int count = 1) {
    return C::isGivenNumberOrMoreOfBallAppearanceInHighlightedArea(level, zone, kind, count);
}

/// Something about a room's game that can be counted.
using Measure = int (*)(const Game&);

/// The bonus counts from the moment that the level has ended completed, although it is booked in no room.
int score(const Game& game) {
    const bool completed = game.currentLevel()->outcome() == C::OUTCOME_LEVEL_COMPLETED;
    // A resumed record may hold a score near the largest number, and the bonus must not carry it past.
    return platform::truncate(1.0 * game.roundedScore() + (completed ? game.endOfLevelBonus() : 0));
}

int lives(const Game& game) {
    return game.lives();
}

int livesLost(const Game& game) {
    return game.totals().totalLivesTaken();
}

int timeLeft(const Game& game) {
    return game.time();
}

int blackCells(const Game& game) {
    return game.numberOfBlackCells();
}

int deployments(const Game& game) {
    return game.roomRun().deployments();
}

int bounces(const Game& game) {
    return game.roomRun().bouncesOnEnds();
}

int normalWins(const Game& game) {
    // The yes or no becomes a count, so that a row can ask for it with exactly(1).
    return game.roomRun().wonByNormalMeans() ? 1 : 0;
}

int unfinishedPaintings(const Game& game) {
    // Zero stands for a finished painting, which is why the win rows ask for exactly(0).
    return game.currentLevel()->zones().isAllHighlightedCellsOfGivenColorBuiltOn(C::ZONE_PAINT) ? 0 : 1;
}

int blackOutsidePainting(const Game& game) {
    const Zones& zones = game.currentLevel()->zones();
    return zones.getNumberOfCellsWithBlackWallBuiltInThemThatIsntOfTheGivenHighlightedColor(C::ZONE_PAINT);
}

int blackOnPurple(const Game& game) {
    return game.currentLevel()->zones().getNumberOfBlackCellsInsideHighlight(C::ZONE_PURPLE);
}

int atomsOnRed(const Game& game) {
    return static_cast<int>(game.currentLevel()->zones().getBallsInsideHighlight(C::ZONE_RED).size());
}

int zonesWithTheWrongColour(const Game& game) {
    const Level& level = *game.currentLevel();
    // The two answers are added, so atLeast(1) holds as soon as either zone has an atom of the
    // other colour.
    return C::isOneOrMoreOfGivenBallAppearanceInHighlightedArea(level, C::ZONE_BLUE, C::GFX_BALL) +
           C::isOneOrMoreOfGivenBallAppearanceInHighlightedArea(level, C::ZONE_RED, C::GFX_BALL_BLUEWHITE);
}

// Both ends belong to the range. An open side is filled with the smallest or largest int, so the
// check needs no special case: atLeast(449) takes in 449, and atMost(1) takes in 1 but not 2.
struct Range {
    int least;
    int most;
};

constexpr Range atLeast(int least) {
    return {least, std::numeric_limits<int>::max()};
}

constexpr Range atMost(int most) {
    return {std::numeric_limits<int>::min(), most};
}

constexpr Range exactly(int count) {
    return {count, count};
}

struct Condition {
    std::string_view room;
    Measure measure;
    Range range;

    bool holds(const Game& game) const {
        const int count = measure(game);
        return count >= range.least && count <= range.most;
    }
};

// clang-format off
/// A room is won when all of its rows hold. A room without a row is won the way that any level is.
constexpr Condition wins[] = {
    {"R22", score, atLeast(7'000)},
    {"R93", score, atLeast(8'500)},
    {"R8J", score, atLeast(10'000)},
    {"R9V", score, atLeast(11'000)},
    {"R9M", score, atLeast(15'000)},
    {"R3P", score, atLeast(16'000)},
    {"R67", score, atLeast(20'000)},
    {"R6K", score, atLeast(30'000)},
    {"R5L", score, atLeast(50'000)},
    {"R42", score, atLeast(60'000)},
    {"R89", normalWins, exactly(1)}, {"R89", lives, exactly(1)},
    {"R3M", normalWins, exactly(1)}, {"R3M", lives, exactly(1)},
    {"R5G", normalWins, exactly(1)}, {"R5G", lives, exactly(2)},
    {"R0Z", blackCells, exactly(281)},
    {"R18", blackCells, exactly(421)},
    {"R2Z", blackCells, exactly(433)},
    {"R7C", blackCells, exactly(420)},
    {"R1H", blackCells, {420, 448}},
    {"R7E", blackCells, atLeast(449)},
    {"R6L", blackCells, atLeast(449)},
    {"R1D", blackCells, atLeast(499)},
    {"R6V", blackCells, atLeast(505)},
    {"R9L", blackCells, atLeast(505)}, {"R9L", livesLost, atLeast(5)},
    {"R1Z", bounces, atLeast(3)}, {"R1Z", lives, atLeast(1)},
    {"R0S", bounces, atLeast(3)}, {"R0S", lives, atLeast(1)},
    {"R5W", bounces, atLeast(3)}, {"R5W", lives, atLeast(1)},
    {"R0I", timeLeft, exactly(0)},
    {"R6B", unfinishedPaintings, exactly(0)},
    {"R07", unfinishedPaintings, exactly(0)},
    {"R43", unfinishedPaintings, exactly(0)},
    {"R0U", unfinishedPaintings, exactly(0)},
    {"R2K", unfinishedPaintings, exactly(0)},
};

// One row that holds loses the room. R5G also has rows among the wins: it is won at exactly 2
// lives after a normal win and lost at 1 or fewer, so with 3 lives it is neither.
constexpr Condition losses[] = {
    {"R8F", score, atLeast(7'500)},
    {"R9H", score, atLeast(5'000)},
    {"R5G", lives, atMost(1)},
    {"R1P", deployments, atLeast(3)},
    {"R24", deployments, atLeast(3)},
    {"R1A", deployments, atLeast(13)},
    {"R1V", blackCells, atLeast(280)},
    {"R65", blackCells, atLeast(101)},
    {"R79", blackCells, atLeast(336)},
    {"R6B", blackOutsidePainting, atLeast(1)},
    {"R07", blackOutsidePainting, atLeast(1)},
    {"R43", blackOutsidePainting, atLeast(1)},
    {"R0U", blackOutsidePainting, atLeast(6)},
    {"R2K", blackOutsidePainting, atLeast(4)},
    {"R5I", blackOnPurple, atLeast(1)},
    {"R9A", blackOnPurple, atLeast(1)},
    {"R30", blackOnPurple, atLeast(1)},
    {"R2I", blackOnPurple, atLeast(1)},
};

// These rows stand apart from the other losses because a match here also makes hasRoomBeenLost
// call the level's gameOverWaitsOneKeyFrame.
constexpr Condition lossesToAnAtomInAZone[] = {
    {"R28", zonesWithTheWrongColour, atLeast(1)},
    {"R1S", atomsOnRed, atLeast(1)},
    {"R2N", atomsOnRed, atLeast(1)},
    {"R1K", atomsOnRed, atLeast(1)},
    {"R00", atomsOnRed, atLeast(1)},
    {"R4N", atomsOnRed, atLeast(1)},
};
// clang-format on

bool anyHolds(std::span<const Condition> conditions, const Game& game, std::string_view room) {
    return std::ranges::any_of(conditions, [&](const Condition& row) { return row.room == room && row.holds(game); });
}

}

bool RoomsAndMissions::hasRoomBeenLost(Game& game, std::string_view roomCode) {
    // This table comes first because its match has an effect on the level. No room is in both loss
    // tables, but if one were, testing the other table first could return before that call is
    // made.
    if (anyHolds(lossesToAnAtomInAZone, game, roomCode)) {
        game.currentLevel()->gameOverWaitsOneKeyFrame();
        return true;
    }
    return anyHolds(losses, game, roomCode);
}

bool RoomsAndMissions::hasRoomBeenWon(Game& game, std::string_view roomCode) {
    // Rooms without a row must be handled before all_of, which passes over the rows of other rooms
    // and would therefore be true for them at once. They need a normal win and a code that
    // findRoom knows.
    if (std::ranges::count(wins, roomCode, &Condition::room) == 0)
        return game.roomRun().wonByNormalMeans() && findRoom(roomCode);
    return std::ranges::all_of(wins, [&](const Condition& row) { return row.room != roomCode || row.holds(game); });
}

// The goals are picked by mods, so one call may test several of them. A goal that is not met falls
// through to the next, and the first one that is met settles the answer.
bool RoomsAndMissions::zoneGoalIsReached(const ModSet& mods, const Level& level) {
    constexpr C::Gfx red = C::GFX_BALL;
    constexpr C::Gfx blue = C::GFX_BALL_BLUEWHITE;
    const Spaces& spaces = level.playArea().grid.spaces;

    // The blue zone alone does not decide this goal: a red atom in the same area as a blue one
    // anywhere among the spaces holds it back.
    if (mods.has("R7H") &&
        C::isExactlyOneOfGivenBallAppearanceInHighlightedAreaAndNoOtherBallAppearance(level, C::ZONE_BLUE, blue) &&
        !spaces.isARedBallInTheSameAreaAsABlueBall()) {
        return true;
    }
    if (mods.has("R28") && holdsIn(level, C::ZONE_RED, red) && holdsIn(level, C::ZONE_BLUE, blue)) return true;

    // One blue atom in the blue zone is enough for these rooms. A red zone plays no part here,
    // though for all of them but R68 an atom on red is a loss in the table above.
    for (const std::string_view room : {"R68", "R1S", "R2N", "R1K", "R00", "R4N"}) {
        if (mods.has(room) && holdsIn(level, C::ZONE_BLUE, blue)) return true;
    }
    const auto holdsARedAtom = [&](std::string_view zone) { return holdsIn(level, zone, red); };
    // A red atom must be in every corner zone at the same time, as nothing is remembered between
    // calls.
    if (mods.has("R79") && std::ranges::all_of(C::ZONES_CORNER, holdsARedAtom)) return true;

    // Three red and three blue atoms in their zones are not enough until the spaces also report
    // that all balls are in their own space.
    return mods.has("R90") && holdsIn(level, C::ZONE_RED, red, 3) && holdsIn(level, C::ZONE_BLUE, blue, 3) &&
           spaces.areAllBallsInTheirOwnSpace();
}
