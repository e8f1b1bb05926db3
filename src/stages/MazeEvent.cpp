#include <algorithm>

#include "game/Game.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/ZoneKeys.h"
#include "stages/Courses.h"
#include "stages/RoomsAndMissions.h"

namespace {

constexpr std::string_view mazeRoom = "R1S";

// What a yellow zone's joker holds once it has been touched. The jokers are saved with the game; the zones are not.
constexpr int entered = 100;
constexpr int left = 200;

bool holdsAnAtom(const PlayArea& field, const std::vector<int>& cells) {
    return std::ranges::any_of(cells, [&](int cell) { return field.getBallInCell(cell) != nullptr; });
}

/// A yellow zone is a door that shuts behind an atom. Tells whether it has shut.
bool watchDoor(const std::vector<int>& cells, RoomRun& run, const PlayArea& field, int index) {
    std::optional<int> joker = run.joker(index);
    const bool occupied = holdsAnAtom(field, cells);
    if (!joker && occupied) joker = entered;
    if (joker == entered && !occupied) joker = left;
    if (!joker) return false;
    run.setJoker(index, *joker);
    return joker != entered;
}

/// The jump changes the colour of the atom's squares, as on a chessboard, which no bounce can do.
void jump(const std::vector<int>& cells, Ball& ball) {
    if (cells.size() != 2) return;

    // The atom is still drawn on its way into the zone.
    ball.jumpOnBoard(ball.cell() == cells[0] ? cells[1] : cells[0]);
}

void watchJump(const std::vector<int>& cells, RoomRun& run, PlayArea& field) {
    std::vector<Ball*> inside;
    for (const int cell : cells)
        if (Ball* ball = field.getBallInCell(cell)) inside.push_back(ball);
    const bool loneAtom = inside.size() == 1;
    if (loneAtom && run.isGreenZoneArmed()) jump(cells, *inside.front());
    run.armGreenZone(!loneAtom);
}

}

std::optional<RoomsAndMissions::Maze> RoomsAndMissions::mazeOf(const Level& level, std::string_view roomCode) {
    if (roomCode != mazeRoom) return std::nullopt;
    Maze maze;
    for (std::size_t door = 0; door < maze.doors.size(); ++door)
        maze.doors[door] = level.zones().getCellNumbersOfHighlightsWithGivenColor(C::ZONES_YELLOW[door]);
    maze.jump = level.zones().getCellNumbersOfHighlightsWithGivenColor(C::ZONE_GREEN);
    return maze;
}

std::vector<int> RoomsAndMissions::playMaze(const Maze& maze, RoomRun& run, PlayArea& field) {
    std::vector<int> shut;
    for (int door = 0; door < static_cast<int>(maze.doors.size()); ++door) {
        const std::vector<int>& cells = maze.doors[static_cast<std::size_t>(door)];
        if (!cells.empty() && watchDoor(cells, run, field, door)) shut.push_back(door);
    }
    watchJump(maze.jump, run, field);
    return shut;
}

void RoomsAndMissions::roomEvent(Game& game, std::string_view roomCode) {
    Level& level = *game.currentLevel();
    const auto maze = mazeOf(level, roomCode);
    if (!maze) return;
    // A door that has shut turns red, and is no longer a door.
    const std::vector<int> shut = playMaze(*maze, game.roomRun(), level.playArea());
    for (const int door : shut)
        level.zones().highlightAreasUsingCourse(Courses::COURSE_015, static_cast<char>('1' + door), C::ZONE_RED);
    if (!shut.empty()) level.renderHighlights();
}
