#include <tuple>

#include "game/Game.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "rules/ZoneKeys.h"
#include "stages/Courses.h"
#include "stages/RoomsAndMissions.h"

namespace {

constexpr std::string_view mazeRoom = "R1S";

// What a yellow zone's joker holds once it has been touched. The jokers are saved with the game; the zones are not.
constexpr int entered = 100;
constexpr int left = 200;

/// A yellow zone is a door that shuts behind an atom.
void watchYellowZone(Game& game, int index) {
    Level& level = *game.currentLevel();
    Zones& zones = level.zones();
    const std::string_view key = C::ZONES_YELLOW[index];
    if (zones.getCellNumbersOfHighlightsWithGivenColor(key).empty()) return;

    RoomRun& run = game.roomRun();
    std::optional<int> joker = run.joker(index);
    const bool occupied = !zones.getBallsInsideHighlight(key).empty();
    if (!joker && occupied) joker = entered;
    if (joker == entered && !occupied) joker = left;
    if (!joker) return;
    run.setJoker(index, *joker);
    if (joker == entered) return;

    zones.highlightAreasUsingCourse(Courses::COURSE_015, static_cast<char>('1' + index), C::ZONE_RED);
    level.renderHighlights();
}

/// The jump changes the colour of the atom's squares, as on a chessboard, which no bounce can do.
void jumpWithinGreenZone(const Zones& zones, Ball& ball) {
    const std::vector<int> cells = zones.getCellNumbersOfHighlightsWithGivenColor(C::ZONE_GREEN);
    if (cells.size() != 2) return;

    // The atom is still drawn on its way into the zone.
    const std::tuple motion{ball.oldX, ball.oldY, ball.desiredX, ball.desiredY};
    ball.onlyUpdatePositionIfTargetCellHasContentNothing = true;
    ball.updatePosition(ball.oldGridPosition == cells[0] ? cells[1] : cells[0]);
    ball.onlyUpdatePositionIfTargetCellHasContentNothing = false;
    std::tie(ball.oldX, ball.oldY, ball.desiredX, ball.desiredY) = motion;
}

void watchGreenZone(Game& game) {
    const Zones& zones = game.currentLevel()->zones();
    const std::vector<Ball*> inside = zones.getBallsInsideHighlight(C::ZONE_GREEN);
    const bool loneAtom = inside.size() == 1;
    if (loneAtom && game.roomRun().isGreenZoneArmed()) jumpWithinGreenZone(zones, *inside.front());
    game.roomRun().armGreenZone(!loneAtom);
}

}

void RoomsAndMissions::roomEvent(Game& game, std::string_view roomCode) {
    if (roomCode != mazeRoom) return;
    for (int index = 0; index < static_cast<int>(C::ZONES_YELLOW.size()); ++index) watchYellowZone(game, index);
    watchGreenZone(game);
}
