/*
 * Plays hand-made boards for a set number of key frames and checks where the atoms stand, what is
 * heard and which spaces close or win. A Board holds the atoms, walls and mods; resume starts a
 * game from it, keyFrames moves the game on and buildWall divides a space. Cells are given as
 * column and row, with rows counted downwards. Table cases each get a game of their own, so
 * nothing carries over between them.
 */
#include <gtest/gtest.h>

#include "app/storage/Profile.h"
#include "playfield/Ball.h"
#include "playfield/Scenes.h"

namespace {

Board boardOf(std::vector<Board::Atom> atoms, std::vector<Board::Wall> walls = {}) {
    Board board;
    board.atoms = std::move(atoms);
    board.walls = std::move(walls);
    return board;
}

TEST(Atoms, BounceOffWallsEdgesAndEachOther) {
    // An atom moves one cell diagonally per key frame, so NE from (5, 5) leads to (6, 4). A wall
    // straight above turns it to SE, hence (6, 6), while one on the diagonal alone sends it back
    // to (4, 6). Of two atoms bound for one cell, the first in the list gets it and the other
    // stays put for that key frame.
    const struct {
        const char* what;
        Board board;
        Spots next;
    } cases[] = {
        {"nothing in the way", boardOf({{{5, 5}, NE}}), {{6, 4}}},
        {"a wall above", boardOf({{{5, 5}, NE}}, {{{5, 4}, {5, 4}}}), {{6, 6}}},
        {"the edge at its side", boardOf({{{27, 5}, NE}}), {{26, 4}}},
        {"the tip of a wall", boardOf({{{5, 5}, NE}}, {{{6, 4}, {6, 4}}}), {{4, 6}}},
        {"a corner", boardOf({{{27, 0}, NE}}), {{26, 1}}},
        {"head on", boardOf({{{5, 5}, SE}, {{6, 6}, NW}}), {{4, 4}, {7, 7}}},
        {"from the side, which pushes the other on", boardOf({{{5, 5}, SE}, {{6, 6}, NE}}), {{4, 4}, {7, 7}}},
        {"two for one cell", boardOf({{{5, 5}, SE}, {{7, 5}, SW}}), {{6, 6}, {7, 5}}},
    };
    for (const auto& each : cases) {
        auto play = resume(each.board);
        play.keyFrames();
        EXPECT_EQ(play.atoms(), each.next) << each.what;
    }
}

TEST(Atoms, AreDrawnWhereTheyStandAndLeaveNothingBehind) {
    auto play = resume(boardOf({{{5, 5}, SE}}));
    const Ball& atom = *play.level().playArea().balls().front();
    const int scale = play.level().renderScale();
    // The middle of the cell at which the atom is drawn now, on a stage at a scale of one.
    const auto middle = [&] {
        return std::pair{static_cast<int>(atom.position().x) / scale + C::CELL_WIDTH / 2,
                         static_cast<int>(atom.position().y) / scale + C::CELL_HEIGHT / 2};
    };
    const auto [startX, startY] = middle();
    const platform::Bitmap before = play.picture(896, 480);
    play.keyFrames(4);
    const auto [nowX, nowY] = middle();
    // The atom must be well clear of its start, so that one pixel shows it arriving and the other
    // shows it gone.
    ASSERT_GT(nowX - startX, 2 * C::CELL_WIDTH);
    const platform::Bitmap after = play.picture(896, 480);
    EXPECT_NE(after.pixel(nowX, nowY), before.pixel(nowX, nowY));
    EXPECT_NE(after.pixel(startX, startY), before.pixel(startX, startY));
}

TEST(Atoms, OneThatLeavesACellDoesNotWipeOutAnotherThatHasJustMovedIn) {
    // The second atom finds (6, 4) taken by the first and ends in (8, 6), which the third leaves
    // for (9, 7). Were the third to clear its old cell after that, the second would be gone from
    // the board.
    auto play = resume(boardOf({{{5, 5}, NE}, {{7, 5}, NW}, {{8, 6}, NW}}));
    play.keyFrames();
    EXPECT_EQ(play.atoms(), (Spots{{6, 4}, {8, 6}, {9, 7}}));
}

// The outcome was worked out by a separate simulation of the rules. Any slip in the order of pushes, roll-backs and
// turns of stuck atoms shows within a few key frames.
TEST(Atoms, ACrowdHasOneRightOutcome) {
    const std::vector<std::string> start{"d  b c  ", " a  X  d", "c d  b  ", "  X a  c", " b   d  ", "a  c  b "};
    const std::vector<std::string> end{"        ", "cbadXdad", "     c  ", "adX   c ", " ba  b  ", " c      "};
    SavedGame saved = boardOf({}, {{{8, 0}, {8, 6}}, {{0, 6}, {8, 6}}}).saved();
    for (int row = 0; row < std::ssize(start); ++row) write(saved, {0, row}, start[row]);
    saved.numberOfBalls = 15;
    saved.modStr = "90P-P20";

    auto play = resume(saved);
    play.keyFrames(400);
    const std::string board = play.game().snapshot().board;
    // The last CELLS characters of the snapshot are the cells row by row, so row 2 starts 2 *
    // COLUMNS into them.
    for (int row = 0; row < std::ssize(end); ++row)
        EXPECT_EQ(board.substr(board.size() - C::CELLS + row * C::COLUMNS, end[row].size()), end[row]);
}

TEST(Atoms, TeleportOutOfAJamWhenTheirModsSaySo) {
    // FRE lets an atom go without a neighbour, HUG needs one that touches it, and with BLT in
    // front the plain kind stays while the blue-white one goes.
    const struct {
        const char* mods;
        C::Gfx kind;
        bool touchesAnother;
        bool teleports;
    } cases[] = {
        {"", C::GFX_BALL, true, false},         {"FRE", C::GFX_BALL, false, true},
        {"HUG", C::GFX_BALL, false, false},     {"HUG", C::GFX_BALL, true, true},
        {"BLT-FRE", C::GFX_BALL, false, false}, {"BLT-FRE", C::GFX_BALL_BLUEWHITE, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mods);
        Board board;
        board.mods = each.mods;
        park(board, {10, 10}, each.kind);
        if (each.touchesAnother) park(board, {11, 10});
        auto play = resume(board);
        // The jam must last ten key frames: after nine the atom is still there.
        play.keyFrames(9);
        EXPECT_EQ(play.contentAt({10, 10}), C::CONTENT_BALL);
        play.keyFrames();
        EXPECT_EQ(play.contentAt({10, 10}) != C::CONTENT_BALL, each.teleports);
        EXPECT_EQ(play.raised(C::AUDIO_EVENT_BALL_TELEPORT), each.teleports);
        EXPECT_EQ(play.atoms().size(), board.atoms.size());
    }
}

TEST(Atoms, OneThatTeleportsLeavesAnAfterImageIfThePlayerLikesFades) {
    Board board;
    board.mods = "FRE";
    park(board, {10, 10});
    const auto leftBehind = [&](bool fades) {
        auto play = Driver::resuming(
            board, {.configure = [fades](Profile& profile) { profile.set(setting::doFadeAtoms, fades); }});
        play.keyFrames(10);
        EXPECT_NE(play.contentAt({10, 10}), C::CONTENT_BALL);
        // Until the atom is seen to have left.
        play.frames(8);
        return play.picture(896, 480).pixel(10 * C::CELL_WIDTH + C::CELL_WIDTH / 2,
                                            10 * C::CELL_HEIGHT + C::CELL_HEIGHT / 2);
    };
    EXPECT_NE(leftBehind(true), leftBehind(false));
}

TEST(Atoms, ThoseInASmallSpaceBounceInSilence) {
    for (const int width : {2, 3}) {
        // The wall fills the columns from width on, so two free columns count as a small space and
        // three do not.
        auto play = resume(boardOf({{{0, 5}, SW}}, {{{width, 0}, {27, 19}}}));
        play.keyFrames();
        EXPECT_EQ(play.raised(C::AUDIO_EVENT_BOUNCE_WALL), width == 3);
    }
}

TEST(Atoms, TheAttractGameGainsOneEveryHundredKeyFrames) {
    const Driver idle(plainOptions());
    PlayArea& field = idle.app().dummyGame()->currentLevel()->playArea();
    // Calls the method directly instead of playing the game, and the field keeps count across
    // calls: 4900 add 49 to the first atom, the next hundred add five, and a further thousand add
    // none.
    const auto atomsAfter = [&](int keyFrames) {
        while (keyFrames-- > 0) field.ifItsTimeAddAnotherBallForTheDummyGameUpToTheSetMax();
        return field.getCurrentAmountOfBalls();
    };
    EXPECT_EQ(atomsAfter(0), 1);
    EXPECT_EQ(atomsAfter(4900), 50);
    EXPECT_EQ(atomsAfter(100), 55);
    EXPECT_EQ(atomsAfter(1000), 55);
}

TEST(Spaces, OneBelowTheMinimumAreaClosesInOnItsAtom) {
    // The parked atom's two black cells and its own are not counted.
    for (const auto& [width, closes] : {std::pair{4, true}, {5, false}}) {
        // The walls shut off columns 0 to width - 1 in rows 0 to 3: 16 cells, of which 13 count,
        // or 20, of which 17 count. The minimum therefore lies above 13 and not above 17.
        Board board = quietChamber("MIN");
        park(board, {1, 1});
        board.walls.push_back({{0, 4}, {width, 4}});
        auto play = resume(board);
        play.buildWall({width, 1}, Vertical);
        EXPECT_EQ(play.isBlack({0, 3}), closes);
        EXPECT_EQ(play.contentAt({1, 1}), C::CONTENT_BALL);
    }
}

TEST(Spaces, SolitaryConfinementIsWonWhenNoTwoAtomsShareOne) {
    Board board = quietChamber("00P-SOL");
    park(board, {3, 10});
    auto play = resume(board);
    play.buildWall({10, 15}, Horizontal);
    EXPECT_FALSE(play.level().levelWon());
    play.buildWall({10, 5}, Vertical);
    EXPECT_TRUE(play.level().levelWon());
}

TEST(Spaces, GroupsAreSeparatedOnlyIfNoAtomStandsBetweenTwoOfTheOtherColour) {
    // Both rows leave the blue-white atom in the strip between the two walls. Row 1 is also the
    // row of the atom at (2, 1), so being walled off from it is not enough.
    for (const auto& [row, separated] : {std::pair{1, false}, {10, true}}) {
        Board board = quietChamber("00P-GRP");
        park(board, {2, 1});
        park(board, {13, row}, C::GFX_BALL_BLUEWHITE);
        auto play = resume(board);
        play.buildWall({8, 10}, Vertical);
        EXPECT_FALSE(play.level().levelWon());
        play.buildWall({18, 10}, Vertical);
        EXPECT_EQ(play.level().levelWon(), separated);
    }
}

}
