#pragma once

#include <span>
#include <string_view>

#include "stages/StageMap.h"

class PlayArea;

/// A predefined stage, laid when its code is among the game's mods.
struct Course {
    std::string_view code;
    std::string_view name;
    /// One code for each 'O' of the map, joined by blanks: 'R' or 'B', then a diagonal. A '-' leaves that half of the
    /// diagonal to chance.
    std::string_view atomCodes;
    StageMap map;
};

namespace Courses {

/// Course 1 comes first.
extern const std::span<const Course> COURSES;

/// Courses whose maps also hold their rooms' zones: 'r' red, 'b' blue, 'g' green, '1' to '4' yellow.
extern const StageMap COURSE_015, COURSE_016, COURSE_017, COURSE_018;
/// In these maps 'X' marks a zone cell, not a wall.
extern const StageMap PAINTING_001, PAINTING_002, PAINTING_003, PAINTING_004, PAINTING_005;
extern const StageMap PURPLE_SPOTS_FOR_ROOM_R6N, PURPLE_SPOTS_FOR_ROOM_R1Q;

/// Lays the course's walls and atoms on a play field that is being made.
void setupCourse(PlayArea& playArea, const Course& course);

}
