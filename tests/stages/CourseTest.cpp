/*
 * Checks the fixed courses in two ways: as maps, by counting their marks, and as played, by
 * starting games with a course's code among the mods and looking at the walls and balls that
 * appear. A map has one character for each cell, so a ball's cell number indexes it directly.
 * Later tests combine codes to pin down what happens when courses overlap or have their atoms
 * ignored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "stages/Courses.h"
#include "support/Driver.h"

namespace {

using namespace Courses;

int count(StageMap map, char mark) {
    return static_cast<int>(std::ranges::count(map, mark));
}

// Gives the level's own list and not a copy, so callers ask again after each new game instead of
// holding on to the reference. The order matters too, since several tests pick out an atom by its
// index.
const std::vector<std::unique_ptr<Ball>>& ballsOf(const Driver& play) {
    return play.level().playArea().balls();
}

TEST(Courses, LayTheirWallsAndAtomsAndLeaveNothingToTheFill) {
    struct Size {
        int atoms, walls;
    };
    // One entry for each course, in the order of COURSES. A new course needs its entry at the same
    // position, and the assertion below stops the test before a missing one could be read.
    constexpr Size sizes[] = {{7, 0},  {4, 36},  {4, 36},  {8, 427}, {6, 336}, {16, 356}, {4, 4},   {4, 58},
                              {4, 80}, {8, 48},  {3, 25},  {7, 70},  {14, 72}, {4, 30},   {2, 137}, {2, 18},
                              {2, 5},  {6, 328}, {1, 174}, {1, 138}, {6, 2},   {5, 4},    {4, 4}};
    ASSERT_EQ(COURSES.size(), std::size(sizes));
    auto play = Driver::atMainMenu({.withAssets = false});
    for (std::size_t row = 0; row < COURSES.size(); ++row) {
        const Course& course = COURSES[row];
        SCOPED_TRACE(course.name);
        ASSERT_EQ(course.map.size(), std::size_t{C::CELLS});
        EXPECT_EQ(count(course.map, 'X'), sizes[row].walls);
        EXPECT_EQ(count(course.map, 'O'), sizes[row].atoms);
        // Atom codes are parted by single spaces, so seven atoms have six spaces between them. A
        // map mark without a code, or a code without a mark, breaks the match.
        ASSERT_EQ(count(course.atomCodes, ' ') + 1, sizes[row].atoms);

        // The mods must be in place before the game starts, because the course is laid as the new
        // game is set up.
        play.profile().mods.applyMods(course.code);
        play.app().startNewGame();
        // The game must hold exactly the walls and atoms of the map, so an extra one placed by any
        // other step would show here.
        EXPECT_EQ(play.game().numberOfBlackCells(), sizes[row].walls);
        EXPECT_EQ(std::ssize(ballsOf(play)), sizes[row].atoms);
        for (const auto& ball : ballsOf(play)) EXPECT_EQ(course.map[ball->cell()], 'O');

        play.keyFrames();
        // After a key frame a count of 1 is still accepted, but 2 means that the atom is hemmed in
        // at its start.
        for (const auto& ball : ballsOf(play)) EXPECT_LT(ball->timeStuck(), 2) << "it starts where it cannot move";
    }
}

TEST(Courses, ZoneMapsHaveTheirSizes) {
    // Each entry names a map, one of its marks and the number of cells that carry it. A map may
    // use several marks: COURSE_015 has seven, covering 36 cells in all.
    const std::tuple<StageMap, char, int> zones[] = {{COURSE_015, 'b', 2},
                                                     {COURSE_015, 'r', 16},
                                                     {COURSE_015, 'g', 2},
                                                     {COURSE_015, '1', 4},
                                                     {COURSE_015, '2', 6},
                                                     {COURSE_015, '3', 4},
                                                     {COURSE_015, '4', 2},
                                                     {COURSE_016, 'b', 39},
                                                     {COURSE_016, 'r', 110},
                                                     {COURSE_017, 'b', 24},
                                                     {COURSE_017, 'r', 110},
                                                     {COURSE_018, 'b', 113},
                                                     {COURSE_018, 'r', 113},
                                                     {PAINTING_001, 'X', 92},
                                                     {PAINTING_002, 'X', 110},
                                                     {PAINTING_003, 'X', 54},
                                                     {PAINTING_004, 'X', 243},
                                                     {PAINTING_005, 'X', 105},
                                                     {PURPLE_SPOTS_FOR_ROOM_R6N, 'X', 92},
                                                     {PURPLE_SPOTS_FOR_ROOM_R1Q, 'X', 142}};
    for (const auto& [map, mark, cells] : zones) {
        EXPECT_EQ(map.size(), std::size_t{C::CELLS});
        EXPECT_EQ(count(map, mark), cells) << mark;
    }
}

TEST(Courses, TheAtomsOfZStartInEachOthersZones) {
    const auto play = Driver::inRoom("R90");
    EXPECT_EQ(play.atoms(), (std::vector<Spot>{{5, 4}, {5, 15}, {11, 5}, {16, 14}, {22, 4}, {22, 15}}));
    // Of the six atoms, three with the blue and white look must be inside the red highlight. The
    // blue highlight is checked only for holding three balls, whatever their look.
    const auto onRed = play.level().zones().getBallsInsideHighlight("ff0000");
    EXPECT_EQ(std::ranges::count(onRed, C::GFX_BALL_BLUEWHITE, &Ball::gfxAppearance), 3);
    EXPECT_EQ(play.level().zones().getBallsInsideHighlight("0000ff").size(), 3u);
}

TEST(Courses, AtomCodesGiveKindAndHeading) {
    auto play = Driver::playing("002");
    // The expected looks and headings are listed in the order in which the course creates its
    // atoms.
    const std::pair<C::Gfx, C::Direction> plus[] = {{C::GFX_BALL, C::DIRECTION_SOUTH_EAST},
                                                    {C::GFX_BALL_BLUEWHITE, C::DIRECTION_SOUTH_WEST},
                                                    {C::GFX_BALL_BLUEWHITE, C::DIRECTION_NORTH_EAST},
                                                    {C::GFX_BALL, C::DIRECTION_NORTH_WEST}};
    for (std::size_t atom = 0; atom < std::size(plus); ++atom)
        EXPECT_EQ(std::pair(ballsOf(play)[atom]->gfxAppearance(), ballsOf(play)[atom]->direction()), plus[atom]);

    // This course leaves some headings to chance, and one game shows a single heading for each
    // atom, so the sets gather them over twenty games. The first atom may only go south, the
    // fourth only north, and the second must be seen in all four directions.
    play.profile().mods.applyMods("014");
    std::set<C::Direction> southward, any, northward;
    for (int game = 0; game < 20; ++game) {
        play.app().startNewGame();
        southward.insert(ballsOf(play)[0]->direction());
        any.insert(ballsOf(play)[1]->direction());
        northward.insert(ballsOf(play)[3]->direction());
    }
    EXPECT_EQ(southward, (std::set{C::DIRECTION_SOUTH_WEST, C::DIRECTION_SOUTH_EAST}));
    EXPECT_EQ(northward, (std::set{C::DIRECTION_NORTH_WEST, C::DIRECTION_NORTH_EAST}));
    EXPECT_EQ(any.size(), 4u);
}

TEST(Courses, IgnoringTheirAtomsKeepsTheWalls) {
    const auto play = Driver::playing("004-IGN");
    // The 427 walls are those of the fourth course in the table above, but its eight atoms give
    // way to two others.
    EXPECT_EQ(play.game().numberOfBlackCells(), 427);
    EXPECT_EQ(play.atoms().size(), 2u);
}

TEST(Courses, TheSecondGatewayAddsNothingToTheFirst) {
    const auto play = Driver::playing("016-017");
    // Alone, the two courses have 18 and 5 walls and two atoms each. Together they still give 18
    // walls and two atoms, not 23 and four.
    EXPECT_EQ(play.game().numberOfBlackCells(), 18);
    EXPECT_EQ(play.atoms(), (std::vector<Spot>{{10, 16}, {13, 9}}));
    EXPECT_EQ(ballsOf(play).size(), 2u);
}

TEST(Courses, AnAtomThatALaterCourseWallsInMovesToTheNearestEmptyCell) {
    const auto play = Driver::playing("002-004");
    // Four atoms from the first course and eight from the second: none may be dropped because a
    // wall took its cell.
    EXPECT_EQ(ballsOf(play).size(), 12u);
    EXPECT_EQ(play.atoms().size(), 12u);
    for (const auto& ball : ballsOf(play)) EXPECT_NE(COURSES[3].map[ball->cell()], 'X');

    // The cave's rock covers the plus's first atom at (4, 2) and its last at (22, 17).
    const auto ringsFrom = [&](Spot start, std::size_t atom) {
        const int cell = ballsOf(play)[atom]->cell();
        // Distance is counted in square rings, the larger of the column and row offsets. From (4,
        // 2), a ball at (7, 3) would be max(3, 1) = 3 rings away.
        return std::max(std::abs(C::columnOf(cell) - start.column), std::abs(C::rowOf(cell) - start.row));
    };
    EXPECT_EQ(ringsFrom({4, 2}, 0), 3);
    EXPECT_EQ(ringsFrom({22, 17}, 3), 4);
}

}
