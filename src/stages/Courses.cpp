/*
 * Lays a predefined stage in one pass over the board's cells: an 'X' turns its cell into black
 * wall, and an 'O' uses up the next atom code and may get a ball. When the rulebook ignores course
 * balls, the walls are still laid.
 */
#include "stages/Courses.h"

#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"

namespace {

constexpr std::size_t atomCodeLength = 3;

void addBall(PlayArea& playArea, std::string_view atomCode, int cell) {
    Ball& ball = playArea.addBall(atomCode[0] == 'B' ? C::GFX_BALL_BLUEWHITE : C::GFX_BALL);
    if (atomCode[1] != '-') {
        const bool west = atomCode[2] == '-' ? playArea.grid.chance().next() < 0.5 : atomCode[2] == 'W';
        if (atomCode[1] == 'N')
            ball.setDirection(west ? C::DIRECTION_NORTH_WEST : C::DIRECTION_NORTH_EAST);
        else
            ball.setDirection(west ? C::DIRECTION_SOUTH_WEST : C::DIRECTION_SOUTH_EAST);
    }
    ball.updatePosition(cell);
}

}

void Courses::setupCourse(PlayArea& playArea, const Course& course) {
    const bool withAtoms = !playArea.rulebook().ignoreCourseBalls();
    std::size_t atom = 0;
    for (const Cell& cell : playArea.grid.cells()) {
        const char mark = course.map[cell.number];
        if (mark == 'X') playArea.grid.changeContent(cell.number, C::CONTENT_BLACK_WALL);
        if (mark != 'O' || !withAtoms) continue;

        // The count moves on even if the cell is already taken, so later codes stay with their own
        // 'O'. The third 'O' has atom 2 and reads three characters from offset 8.
        const std::string_view atomCode = course.atomCodes.substr(atom++ * (atomCodeLength + 1), atomCodeLength);
        // An earlier course may have put an atom here.
        if (cell.currentContent() != C::CONTENT_BALL) addBall(playArea, atomCode, cell.number);
    }
}
