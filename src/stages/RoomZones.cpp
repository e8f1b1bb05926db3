#include "stages/RoomZones.h"

#include "game/Zones.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"
#include "stages/Courses.h"

namespace {

struct Area {
    int column;
    int row;
    int width = 1;
    int height = 1;
};

/// A zone is made of the marked cells of a map, of rectangles, or of both.
struct RoomZone {
    std::string_view room;
    std::string_view key;
    std::vector<Area> areas = {};
    StageMap map = {};
    char mark = 'X';
    /// An end that enters the zone ends the game.
    bool forbidden = false;
};

/// In the order of laying: where zones overlap, the later one takes the cell.
std::vector<RoomZone> roomZones() {
    using namespace C;
    using namespace Courses;
    // clang-format off
    return {
        {"R7H", ZONE_BLUE, {{13, 8, 2, 4}}},
        {"R28", ZONE_BLUE, {{0, 9, 2, 2}}},
        {"R28", ZONE_RED, {{26, 9, 2, 2}}},
        {"R68", ZONE_BLUE, {{23, 8, 2, 2}}},
        {"R79", ZONES_CORNER[0], {{0, 0, 4, 4}}},
        {"R79", ZONES_CORNER[1], {{24, 0, 4, 4}}},
        {"R79", ZONES_CORNER[2], {{0, 16, 4, 4}}},
        {"R79", ZONES_CORNER[3], {{24, 16, 4, 4}}},
        {.room = "R1S", .key = ZONE_BLUE, .map = COURSE_015, .mark = 'b'},
        {.room = "R1S", .key = ZONE_RED, .map = COURSE_015, .mark = 'r', .forbidden = true},
        {.room = "R1S", .key = ZONES_YELLOW[0], .map = COURSE_015, .mark = '1'},
        {.room = "R1S", .key = ZONES_YELLOW[1], .map = COURSE_015, .mark = '2'},
        {.room = "R1S", .key = ZONES_YELLOW[2], .map = COURSE_015, .mark = '3'},
        {.room = "R1S", .key = ZONES_YELLOW[3], .map = COURSE_015, .mark = '4'},
        {.room = "R1S", .key = ZONE_GREEN, .map = COURSE_015, .mark = 'g'},
        {.room = "R2N", .key = ZONE_BLUE, .map = COURSE_016, .mark = 'b'},
        {.room = "R2N", .key = ZONE_RED, .map = COURSE_016, .mark = 'r', .forbidden = true},
        {.room = "R1K", .key = ZONE_BLUE, .map = COURSE_017, .mark = 'b'},
        {.room = "R1K", .key = ZONE_RED, .map = COURSE_017, .mark = 'r', .forbidden = true},
        {.room = "R6B", .key = ZONE_PAINT, .map = PAINTING_001},
        {.room = "R07", .key = ZONE_PAINT, .map = PAINTING_002},
        {.room = "R43", .key = ZONE_PAINT, .map = PAINTING_003},
        {.room = "R90", .key = ZONE_RED, .map = COURSE_018, .mark = 'r'},
        {.room = "R90", .key = ZONE_BLUE, .map = COURSE_018, .mark = 'b'},
        // The map shows atoms in these cells, so it cannot mark them.
        {"R90", ZONE_RED, {{5, 4}, {11, 5}, {22, 4}}},
        {"R90", ZONE_BLUE, {{16, 14}, {5, 15}, {22, 15}}},
        {.room = "R00", .key = ZONE_RED, .areas = {{5, 6}, {26, 7, 1, 2}, {5, 9, 22, 1}}, .forbidden = true},
        {"R00", ZONE_BLUE, {{25, 4, 2, 2}}},
        {.room = "R4N", .key = ZONE_RED,
         .areas = {{5, 6}, {26, 7, 1, 2}, {5, 9, 22, 1}, {18, 0, 9, 1}, {18, 1, 1, 3}}, .forbidden = true},
        {"R4N", ZONE_BLUE, {{25, 4, 2, 2}}},
        {.room = "R0U", .key = ZONE_PAINT, .map = PAINTING_004},
        {.room = "R5I", .key = ZONE_PURPLE, .areas = {{0, 19, 28, 1}}, .forbidden = true},
        {.room = "R9A", .key = ZONE_PURPLE, .areas = {{0, 7, 1, 6}, {0, 13, 28, 7}}, .forbidden = true},
        {.room = "R30", .key = ZONE_PURPLE,
         .areas = {{0, 0, 28, 1}, {0, 19, 28, 1}, {0, 0, 1, 20}, {27, 0, 1, 20}}, .forbidden = true},
        {.room = "R2K", .key = ZONE_PAINT, .map = PAINTING_005},
        {.room = "R6N", .key = ZONE_PURPLE, .map = PURPLE_SPOTS_FOR_ROOM_R6N, .forbidden = true},
        {.room = "R1Q", .key = ZONE_PURPLE, .map = PURPLE_SPOTS_FOR_ROOM_R1Q, .forbidden = true},
    };
    // clang-format on
}

void lay(const RoomZone& zone, Zones& zones) {
    if (!zone.map.empty()) zones.highlightAreasUsingCourse(zone.map, zone.mark, zone.key);
    for (const Area& area : zone.areas) zones.highlightArea(area.column, area.row, area.width, area.height, zone.key);
    if (zone.forbidden) zones.addAttributeToArea(C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER, zone.key);
}

}

void layRoomZones(const Rulebook& rules, Zones& zones) {
    for (const RoomZone& zone : roomZones()) {
        if (rules.roomIsOn(zone.room)) lay(zone, zones);
    }
}
