/*
 * Keeps one table of the coloured zones that belong to particular rooms, and serves it in two
 * ways. layRoomZones puts the zones of the active rooms on the board through lay, while
 * meaningOfZone reads the same rows to tell whether a colour key is a goal or a hazard. Both
 * filter with Rulebook::roomIsOn, so the board and the reported meaning follow the same set of
 * rooms. A room may own several rows, and several rooms may use the same key.
 */
#include "stages/RoomZones.h"

#include "game/Zones.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"
#include "stages/Courses.h"

namespace {

// A rectangle in board cells, counted from 0 at the top left. The board is 28 columns by 20 rows,
// so {24, 16, 4, 4} covers columns 24 to 27 and rows 16 to 19, the bottom right corner.
struct Area {
    int column;
    int row;
    // Width and height default to 1 so that a lone cell can be written as {5, 4}, as the R90 rows
    // do.
    int width = 1;
    int height = 1;
};

/// A zone is made of the marked cells of a map, of rectangles, or of both.
struct RoomZone {
    // Compared with the active rooms by code. A room with several colours or marks repeats its
    // code, as R79 does for its four corners.
    std::string_view room;
    // The colour key under which the cells are laid. Rows that share a key are merged by
    // meaningOfZone, even when they come from different rooms.
    std::string_view key;
    // May be left empty when the map gives the cells. Rectangles in one row may overlap: R30's
    // four edges share the corner cells and have the same key, so the order among them does not
    // matter.
    std::vector<Area> areas = {};
    // An empty map means that the row has rectangles only, and lay then skips the map step.
    StageMap map = {};
    // The character that selects this row's cells in the map. One map can serve several rows: R1S
    // reads COURSE_015 seven times with different marks. The painting and purple spot rows leave
    // it out and so depend on the default 'X'.
    char mark = 'X';
    /// An end that enters the zone ends the game.
    bool forbidden = false;
    /// The room is won with atoms in the zone (`zoneGoalIsReached`).
    bool goal = false;
};

/// In the order of laying: where zones overlap, the later one takes the cell.
std::vector<RoomZone> roomZones() {
    using namespace C;
    using namespace Courses;
    // clang-format off
    return {
        {.room = "R7H", .key = ZONE_BLUE, .areas = {{13, 8, 2, 4}}, .goal = true},
        {.room = "R28", .key = ZONE_BLUE, .areas = {{0, 9, 2, 2}}, .goal = true},
        {.room = "R28", .key = ZONE_RED, .areas = {{26, 9, 2, 2}}, .goal = true},
        {.room = "R68", .key = ZONE_BLUE, .areas = {{23, 8, 2, 2}}, .goal = true},
        {.room = "R79", .key = ZONES_CORNER[0], .areas = {{0, 0, 4, 4}}, .goal = true},
        {.room = "R79", .key = ZONES_CORNER[1], .areas = {{24, 0, 4, 4}}, .goal = true},
        {.room = "R79", .key = ZONES_CORNER[2], .areas = {{0, 16, 4, 4}}, .goal = true},
        {.room = "R79", .key = ZONES_CORNER[3], .areas = {{24, 16, 4, 4}}, .goal = true},
        {.room = "R1S", .key = ZONE_BLUE, .map = COURSE_015, .mark = 'b', .goal = true},
        {.room = "R1S", .key = ZONE_RED, .map = COURSE_015, .mark = 'r', .forbidden = true},
        {.room = "R1S", .key = ZONES_YELLOW[0], .map = COURSE_015, .mark = '1'},
        {.room = "R1S", .key = ZONES_YELLOW[1], .map = COURSE_015, .mark = '2'},
        {.room = "R1S", .key = ZONES_YELLOW[2], .map = COURSE_015, .mark = '3'},
        {.room = "R1S", .key = ZONES_YELLOW[3], .map = COURSE_015, .mark = '4'},
        {.room = "R1S", .key = ZONE_GREEN, .map = COURSE_015, .mark = 'g'},
        {.room = "R2N", .key = ZONE_BLUE, .map = COURSE_016, .mark = 'b', .goal = true},
        {.room = "R2N", .key = ZONE_RED, .map = COURSE_016, .mark = 'r', .forbidden = true},
        {.room = "R1K", .key = ZONE_BLUE, .map = COURSE_017, .mark = 'b', .goal = true},
        {.room = "R1K", .key = ZONE_RED, .map = COURSE_017, .mark = 'r', .forbidden = true},
        {.room = "R6B", .key = ZONE_PAINT, .map = PAINTING_001},
        {.room = "R07", .key = ZONE_PAINT, .map = PAINTING_002},
        {.room = "R43", .key = ZONE_PAINT, .map = PAINTING_003},
        {.room = "R90", .key = ZONE_RED, .map = COURSE_018, .mark = 'r', .goal = true},
        {.room = "R90", .key = ZONE_BLUE, .map = COURSE_018, .mark = 'b', .goal = true},
        // The map shows atoms in these cells, so it cannot mark them.
        {.room = "R90", .key = ZONE_RED, .areas = {{5, 4}, {11, 5}, {22, 4}}, .goal = true},
        {.room = "R90", .key = ZONE_BLUE, .areas = {{16, 14}, {5, 15}, {22, 15}}, .goal = true},
        {.room = "R00", .key = ZONE_RED, .areas = {{5, 6}, {26, 7, 1, 2}, {5, 9, 22, 1}}, .forbidden = true},
        {.room = "R00", .key = ZONE_BLUE, .areas = {{25, 4, 2, 2}}, .goal = true},
        {.room = "R4N", .key = ZONE_RED,
         .areas = {{5, 6}, {26, 7, 1, 2}, {5, 9, 22, 1}, {18, 0, 9, 1}, {18, 1, 1, 3}}, .forbidden = true},
        {.room = "R4N", .key = ZONE_BLUE, .areas = {{25, 4, 2, 2}}, .goal = true},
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

// Puts one row on the board. The goal flag is not passed on here; within this code only
// meaningOfZone reads it.
void lay(const RoomZone& zone, Zones& zones) {
    if (!zone.map.empty()) zones.highlightAreasUsingCourse(zone.map, zone.mark, zone.key);
    for (const Area& area : zone.areas) zones.highlightArea(area.column, area.row, area.width, area.height, zone.key);
    // The attribute is set once per row and by key, not per rectangle, so the five red areas of
    // R4N need a single call.
    if (zone.forbidden) zones.addAttributeToArea(C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER, zone.key);
}

}

// Combines the flags of every row that has this key and whose room is on. With R28 on, ZONE_RED is
// a goal; with R00 on it is a hazard; with both on it is both. A key without a matching row, or
// with rows that set neither flag such as the yellow ones of R1S, gives false for both.
ZoneMeaning meaningOfZone(const Rulebook& rules, std::string_view key) {
    // Built on the first call and then reused. This works because the rows do not depend on the
    // rules; the check for active rooms has to stay in the loop, or the answer of the first game
    // would stick.
    static const std::vector<RoomZone> zones = roomZones();
    ZoneMeaning meaning;
    for (const RoomZone& zone : zones) {
        // Keys are compared by their characters, so the caller's view need not point at the same
        // constant.
        if (zone.key != key || !rules.roomIsOn(zone.room)) continue;
        // The earlier value is kept with an or, since a later row for the same key may lack the
        // flag and must not clear it. For the same reason the loop does not stop at the first
        // match.
        meaning.goal = meaning.goal || zone.goal;
        meaning.hazard = meaning.hazard || zone.forbidden;
    }
    return meaning;
}

// Rooms can be on together, because a mod list may name another room: R2I and R0E list R30 and get
// its purple edge without rows of their own, and R1L gets the blue zone of R68 in the same way.
void layRoomZones(const Rulebook& rules, Zones& zones) {
    // The table is walked front to back, as its order decides overlaps. The temporary vector lives
    // until the loop ends, so the references into it stay valid.
    for (const RoomZone& zone : roomZones()) {
        if (rules.roomIsOn(zone.room)) lay(zone, zones);
    }
}
