/*
 * Drives a running game with pointer strokes and keys and checks where walls grow, what turns
 * black and what it scores. Two ways of steering are covered: a drawn path that the wallbuilder
 * ends follow, and a spirit that moves along walls and builds a red wall once it leaves them. Both
 * helpers that start the input wait for the input gate first. Growth is counted in key frames, so
 * the expected spots follow from how many have passed.
 */
#include <gtest/gtest.h>

#include "playfield/Scenes.h"
#include "playfield/Wallbuilder.h"

namespace {

using platform::Key;

constexpr int pointsPerCell = 7;
constexpr int artisticPointsPerCell = 20;

/// It cuts off the top left corner: 13 cells of wall around 21 more.
const Spots staircase{{6, 0}, {6, 1}, {5, 1}, {5, 2}, {4, 2}, {4, 3}, {3, 3},
                      {3, 4}, {2, 4}, {2, 5}, {1, 5}, {1, 6}, {0, 6}};

// The pointer must be on the first cell before the press, because the stroke begins where the
// button goes down. The closing key frames let the ends set off, so a caller finds them already on
// their way.
void draw(Driver& play, const Spots& path) {
    play.waitForInputGate();
    play.moveTo(play.centreOf(path.front()));
    play.press();
    for (const Spot spot : path) play.moveTo(play.centreOf(spot));
    play.release();
    play.keyFrames();
}

void finishBuilding(Driver& play) {
    play.waitUntil([&] { return fieldOf(play).noWallbuildersOut(); });
}

TEST(DrawnWalls, AreBuiltFromBothEndsAndAWindingOneEarnsABonus) {
    auto play = resume(quietChamber("DRA"));
    draw(play, staircase);
    EXPECT_EQ(spotOfEnd(play, EndColour::Red), (Spot{6, 1}));
    EXPECT_EQ(spotOfEnd(play, EndColour::Blue), (Spot{1, 6}));
    finishBuilding(play);
    // The staircase accounts for 13 + 21 = 34 cells; the other 2 are black without it and earn
    // nothing. The score is thus 34 * (7 + 20) = 918.
    EXPECT_EQ(play.game().numberOfBlackCells(), 2 + 34);
    EXPECT_EQ(play.game().score(), 34 * (pointsPerCell + artisticPointsPerCell));

    const double score = play.game().score();
    draw(play, {{0, 19}, {27, 19}});
    finishBuilding(play);
    // The score runs on from the first wall, hence the difference. A straight line earns the 7
    // points a cell but no artistic ones.
    EXPECT_EQ(play.game().score() - score, C::COLUMNS * pointsPerCell);
}

TEST(DrawnWalls, ASingleEndTakesTheWholePathAndKeepsToItAfterResuming) {
    auto play = resume(quietChamber("DRA-ONE"));
    draw(play, staircase);
    play.keyFrames(3);
    EXPECT_FALSE(fieldOf(play).end(EndColour::Blue)->visible());
    play.restartAndResume();
    finishBuilding(play);
    for (const Spot spot : staircase) EXPECT_TRUE(play.isBlack(spot));
    EXPECT_EQ(play.game().numberOfBlackCells(), 2 + 34);
}

Driver crawlingFrom(Spot spot, std::vector<Board::Wall> walls = {}) {
    Board board = quietChamber("WAL");
    board.walls.insert(board.walls.end(), walls.begin(), walls.end());
    SavedGame saved = board.saved();
    saved.redWallcrawlerSpiritCellNumber = spot.cell();
    auto play = resume(saved);
    play.waitForInputGate();
    return play;
}

void hold(Driver& play, Key key, int keyFrames) {
    play.keyDown({key});
    play.keyFrames(keyFrames);
    play.keyUp({key});
}

std::optional<Spot> spirit(const Driver& play) {
    const auto cell = play.game().steering().spiritCell();
    return cell ? std::optional(spotOf(*cell)) : std::nullopt;
}

TEST(Wallcrawler, RoamsAlongAWallBuildsWhenItLeavesItAndIsSteeredByKeys) {
    auto play = crawlingFrom({3, 0});
    hold(play, Key::Right, 3);
    play.keyFrames(2);
    EXPECT_EQ(spirit(play), (Spot{6, 0}));
    // Three key frames moved it three cells, and the two after the key came up moved it no
    // further.
    EXPECT_TRUE(play.contentAt({6, 0}) == C::CONTENT_NOTHING && fieldOf(play).noWallbuildersOut());

    hold(play, Key::Down, 2);
    EXPECT_EQ(play.contentAt({6, 0}), C::CONTENT_RED_WALL);
    EXPECT_FALSE(spirit(play));
    hold(play, Key::Up, 2);
    // Two key frames down and two more with Up held make four rows, from row 0 to row 4.
    EXPECT_EQ(spotOfEnd(play, EndColour::Red), (Spot{6, 4})) << "it cannot turn back into its own wall";

    hold(play, Key::Left, 1);
    play.restartAndResume();
    finishBuilding(play);
    // The turn in row 4 closes off columns 0 to 6 of rows 0 to 4, which makes 35 cells.
    EXPECT_EQ(play.game().numberOfBlackCells(), 2 + 7 * 5);
    EXPECT_EQ(spirit(play), (Spot{0, 4}));
}

TEST(Wallcrawler, AStrokeCarriesItToTheFaceOfAWallAndAHeldOneOutIntoTheOpen) {
    auto play = crawlingFrom({5, 10}, {{{3, 8}, {12, 12}}});
    // The stroke lies in row 15 while the spirit is in row 10, so its direction counts and not its
    // place. Once released it leaves the spirit in column 12, the last of the wall.
    play.drag(play.centreOf(Spot{15, 15}), play.centreOf(Spot{20, 15}), 30);
    play.keyFrames(12);
    EXPECT_EQ(spirit(play), (Spot{12, 10}));

    play.moveTo(play.centreOf(Spot{15, 15}));
    play.press();
    play.moveTo(play.centreOf(Spot{20, 15}));
    play.keyFrames(3);
    EXPECT_EQ(play.contentAt({13, 10}), C::CONTENT_RED_WALL);
}

TEST(Wallcrawler, RunningIntoAnAtomLeavesTheSpiritWhereTheEndWas) {
    auto play = crawlingFrom({0, 1});
    hold(play, Key::Right, 1);
    finishBuilding(play);
    EXPECT_EQ(play.game().lives(), 4);
    play.keyFrames(2);
    EXPECT_EQ(spirit(play), (Spot{25, 1}));
    EXPECT_EQ(play.contentAt({10, 1}), C::CONTENT_NOTHING);
}

}
