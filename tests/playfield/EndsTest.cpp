/*
 * Plays short scenes on a board and checks what becomes of the ends that build walls, and when
 * they can be sent out. The collision tests write a red wall already under way into a saved game,
 * resume it and step by key frames, so that each crash comes at a known moment;
 * keyFrameInWhichRedIsLost boils such a run down to one number. The deployment tests send ends out
 * through the player's input instead, and look at which of them took the field and what that cost.
 */
#include <gtest/gtest.h>

#include "playfield/Scenes.h"
#include "playfield/Wallbuilder.h"

namespace {

using enum EndColour;

/// 0 if it survives. A crash is seen in the key frame after it, since the end dies half-way between the two.
int keyFrameInWhichRedIsLost(const SavedGame& saved) {
    auto play = resume(saved);
    while (!fieldOf(play).noWallbuildersOut() && play.game().lives() == saved.lives) play.keyFrames();
    // The loop also ends when the red wall is finished, and then the lives are untouched.
    if (play.game().lives() == saved.lives) return 0;
    EXPECT_EQ(play.game().lives(), saved.lives - 1);
    EXPECT_TRUE(fieldOf(play).grid.cellsHolding(C::CONTENT_RED_WALL).empty());
    return play.level().keyFrameNumber();
}

TEST(Ends, BuildBothHalvesAndASpaceWithoutAtomsTurnsBlack) {
    auto play = resume(quietChamber(""));
    launchEnds(play, {10, 3}, Vertical);
    EXPECT_EQ(spotOfEnd(play, Red), (Spot{10, 2}));
    EXPECT_EQ(spotOfEnd(play, Blue), (Spot{10, 5}));

    // Red is at row 2 and reaches the top row in two key frames; the third completes its half.
    // Blue needs 14 to get from row 5 to row 19 and one more to finish: 15, the 3 here and the 12
    // below.
    play.keyFrames(3);
    EXPECT_TRUE(play.isBlack({10, 3}));
    EXPECT_EQ(play.contentAt({10, 4}), C::CONTENT_BLUE_WALL);
    EXPECT_FALSE(play.isBlack({0, 0}));

    play.keyFrames(12);
    EXPECT_TRUE(fieldOf(play).noWallbuildersOut());
    EXPECT_TRUE(play.isBlack({0, 0}));
    // The 2 are the black cells that hold the parked atom. The 11 columns are the wall's own,
    // column 10, and the ten to its left; the right side stays open because the parked atom is in
    // it.
    EXPECT_EQ(play.game().numberOfBlackCells(), 2 + 11 * C::ROWS);
}

// The last number of a case follows from the distance to the hit. From {8, 8} an atom steps to {9,
// 9} and then strikes the pending cell {10, 10}: 2. From {16, 9} it strikes the end at {15, 10} at
// once: 1. The shielded wall meets its later atom at {7, 10}, four steps from {3, 6}.
TEST(Ends, AtomsDestroyThemOrBounceAsTheModsSay) {
    const struct {
        const char* what;
        const char* mods;
        std::vector<Board::Atom> atoms;
        std::vector<Board::Wall> walls;
        int lostIn;
    } cases[] = {
        {"an atom hits the pending wall", "", {{{8, 8}, SE}}, {}, 2},
        {"the shield takes two hits in one key frame", "SHI", {{{8, 8}, SE}, {{12, 12}, NE}}, {}, 0},
        {"but not a later one", "SHI", {{{8, 8}, SE}, {{3, 6}, SE}}, {}, 4},
        {"an atom bounces away beside the wall", "", {{{4, 9}, SE}}, {{{4, 10}, {4, 10}}}, 0},
        {"and radiates", "RAD", {{{4, 9}, SE}}, {{{4, 10}, {4, 10}}}, 1},
        {"an atom hits the end itself", "", {{{16, 9}, SW}}, {}, 0},
        {"which is sensitive", "SEN", {{{16, 9}, SW}}, {}, 1},
        {"the end runs into an atom", "", {{{17, 10}}}, {{{17, 9}, {17, 9}}, {{17, 11}, {17, 11}}}, 3},
        {"after braking", "STO", {{{17, 10}}}, {{{17, 9}, {17, 9}}, {{17, 11}, {17, 11}}}, 4},
        {"an atom crosses just ahead", "", {{{17, 9}, SW}}, {}, 2},
    };
    for (const auto& each : cases) {
        const Board board{.atoms = each.atoms, .walls = each.walls, .mods = each.mods};
        EXPECT_EQ(keyFrameInWhichRedIsLost(withRedWallUnderWay(board)), each.lostIn) << each.what;
    }
}

TEST(Ends, LavaDestroysThemOnceTheirShieldIsGone) {
    for (const auto& [mods, lostIn] : {std::pair{"LAV", 4}, {"LAV-SHI", 6}}) {
        SavedGame saved = withRedWallUnderWay(quietChamber(mods));
        // Lava lies at columns 18 and 20 of the row in which the end travels. Without a shield the
        // first spot is fatal; with one the end gets past it and dies at the second, two cells and
        // so two key frames later. Three characters replace three, so the string keeps one for
        // each cell.
        saved.lavaString = std::string(C::CELLS, ' ').replace(Spot{18, 10}.cell(), 3, "S S");
        EXPECT_EQ(keyFrameInWhichRedIsLost(saved), lostIn) << mods;
    }
}

TEST(Ends, OfTwoThatBlockEachOtherOneGivesUp) {
    SavedGame saved = withRedWallUnderWay(quietChamber(""));
    // Puts the end of a second wall at column 16, face to face with the red end at column 15, so
    // neither can move on. The helper also checks that the two together cost just one life.
    write(saved, {16, 10}, "kBB");
    EXPECT_EQ(keyFrameInWhichRedIsLost(saved), 53);
}

TEST(Ends, BouncesOnThemAreCounted) {
    Board board = quietChamber("BOU");
    // Both atoms head for {15, 10}, one from above and one from below, and so strike the end in
    // the same key frame.
    board.atoms.insert(board.atoms.end(), {{{16, 9}, SW}, {{16, 11}, NW}});
    auto play = resume(withRedWallUnderWay(board));
    play.keyFrames();
    EXPECT_EQ(play.game().roomRun().bouncesOnEnds(), 2);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_BOUNCE_WALLBUILDER));
}

TEST(Ends, InTurboTheyAlsoMoveBetweenKeyFrames) {
    auto play = resume(quietChamber("TRB"));
    launchEnds(play, {14, 10}, Horizontal);
    play.keyFrames(3);
    // The end is at column 13 after the launch and moves two cells in each key frame: 13 - 6 = 7.
    EXPECT_EQ(spotOfEnd(play, Red), (Spot{7, 10}));
}

TEST(Deployment, PlacesOnlyTheEndsThatHaveRoom) {
    auto play = resume(quietChamber("LIM"));
    // Neither half has room: {26, 0} is black and {26, 1} holds the parked atom. launchEnds would
    // wait in vain here, as nothing is deployed.
    play.deploy({26, 0}, Vertical);
    play.keyFrames();
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_DEPLOY_FAIL_NO_ROOM));
    EXPECT_EQ(play.game().lives(), 5);

    launchEnds(play, {27, 15}, Horizontal);
    EXPECT_FALSE(fieldOf(play).end(Blue)->visible()) << "it must not wrap round into the next row";
    EXPECT_EQ(play.game().lives(), 4) << "under LIM each end costs a life";

    // Red is still on its way along row 15, so only blue leaves, and only one life is paid.
    launchEnds(play, {3, 5}, Horizontal);
    EXPECT_EQ(spotOfEnd(play, Blue), (Spot{5, 5}));
    EXPECT_EQ(play.game().lives(), 3);

    play.deploy({10, 10}, Vertical);
    play.keyFrames();
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_DEPLOY_FAIL_ALL_BUSY));
}

TEST(Deployment, TheSecondPairGoesOutOnceTheFirstIsWhole) {
    auto play = resume(quietChamber("2WA"));
    launchEnds(play, {27, 15}, Horizontal);
    // Red is busy, so blue goes out alone. Yellow does not step in for red: the second pair waits
    // until both ends of the first are out.
    launchEnds(play, {3, 5}, Horizontal);
    EXPECT_TRUE(fieldOf(play).end(Blue)->visible());
    EXPECT_FALSE(fieldOf(play).end(Yellow)->visible());

    launchEnds(play, {13, 10}, Horizontal);
    EXPECT_EQ(spotOfEnd(play, Yellow), (Spot{12, 10}));
    EXPECT_EQ(spotOfEnd(play, Green), (Spot{15, 10}));
}

TEST(Deployment, ASingleEndFollowsTheStroke) {
    Driver::Options options = plainOptions();
    // This replaces the function that plainOptions sets, so the render scale is left alone here.
    options.configure = [](Profile& profile) { profile.set(setting::deployOnDown, false); };
    auto play = Driver::resuming(quietChamber("ONE"), options);
    play.waitForInputGate();
    play.drag(play.centreOf(Spot{10, 10}), play.centreOf(Spot{5, 10}));
    play.keyFrames(3);
    EXPECT_EQ(play.contentAt({10, 10}), C::CONTENT_RED_WALL);
    EXPECT_EQ(play.contentAt({9, 10}), C::CONTENT_RED_WALL);
    EXPECT_FALSE(fieldOf(play).end(Blue)->visible());
}

}
