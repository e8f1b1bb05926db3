/*
 * Sets up boards with one special atom or a few and checks how they are captured, destroyed or set
 * off, how missiles fly, and in what order things are painted. An atom is captured by parking it
 * in a pocket at the left edge and building a wall across the opening. The special kinds also
 * serve to tell atoms apart, since lookups by kind return the first match and the parked atom of
 * the quiet chamber is an ordinary one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/Animation.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "game/PlayfieldView.h"
#include "playfield/Ball.h"
#include "playfield/Missile.h"
#include "playfield/Scenes.h"
#include "playfield/Wallbuilder.h"

namespace {

/// A vertical wall here shuts the atom of `addPocket` in.
Spot doorOfPocket(int row) {
    return {3, row};
}

/// Three columns by three rows at the left edge, open to the right, with an atom parked in the middle.
void addPocket(Board& board, int row, C::Gfx kind) {
    park(board, {1, row}, kind);
    // The bars reach to column 3, one further than the pocket, so that the wall built in the
    // doorway ends against them. For row 5 they lie in rows 3 and 7, and the door closes rows 4 to
    // 6. The row must be at least 2.
    for (const int side : {row - 2, row + 2}) board.walls.push_back({{0, side}, {3, side}});
}

Driver capturing(const char* mods, C::Gfx kind) {
    Board board = quietChamber(mods);
    addPocket(board, 5, kind);
    auto play = resume(board);
    // Returns when the wall stands, while the capture is still in progress; the tests wait for its
    // outcome themselves.
    play.buildWall(doorOfPocket(5), Vertical);
    return play;
}

TEST(SpecialAtoms, ACapturedMedkitGivesALifeAndItsSpace) {
    auto play = capturing("MED", C::GFX_BALL_MEDKIT);
    // The capture takes about a second: it is heard before 900 ms, but the life and the black
    // space come only between 900 and 1200 ms.
    play.wait(900);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_CAPTURE_MEDKIT_ATOM));
    EXPECT_EQ(play.game().lives(), 5);
    play.wait(300);
    EXPECT_EQ(play.game().lives(), 6);
    EXPECT_TRUE(play.isBlack({1, 5}));
    EXPECT_EQ(play.level().capturesInProgress(), 0);
}

TEST(SpecialAtoms, ACapturedBonusAtomPaysEvenAfterResuming) {
    auto play = capturing("BON", C::GFX_BALL_BONUS);
    // The capture has begun but not paid yet, so it has to come back with the saved game.
    play.restartAndResume();
    play.wait(1200);
    EXPECT_GT(play.game().score(), 10'000);
    EXPECT_FALSE(spotOfAtom(play, C::GFX_BALL_BONUS));
}

TEST(SpecialAtoms, TheMedkitComesWhenAQuarterOfTheNeedIsBlack) {
    auto play = resume(quietChamber("MED"));
    // Blackens columns 0 to 4, which makes 102 cells with the 2 of the parked atom. The next wall
    // adds 20, and the quarter lies between 102 and 122.
    play.buildWall({4, 10}, Vertical);
    play.keyFrames(2);
    EXPECT_FALSE(spotOfAtom(play, C::GFX_BALL_MEDKIT));
    play.buildWall({5, 10}, Vertical);
    play.keyFrames(2);
    EXPECT_TRUE(spotOfAtom(play, C::GFX_BALL_MEDKIT));
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_BALL_APPEAR));
}

TEST(SpecialAtoms, WeakOnesAreDestroyedByBuildingWorkAndLeaveItStanding) {
    const struct {
        Board::Atom atom;
        C::AudioEvent sound;
    } cases[] = {
        {{{8, 9}, SE, C::GFX_BALL_BONUS}, C::AUDIO_EVENT_BALL_DISAPPEAR_PENDING_WALL},
        {{{17, 9}, SW, C::GFX_BALL_BONUS}, C::AUDIO_EVENT_BALL_DISAPPEAR_WALLBUILDER},
    };
    for (const auto& each : cases) {
        Board board = quietChamber("BON");
        board.atoms.push_back(each.atom);
        auto play = resume(withRedWallUnderWay(board));
        play.keyFrames(2);
        // Only the parked atom is left. The score stays at 0 because being destroyed is not being
        // captured.
        EXPECT_EQ(play.atoms().size(), 1u);
        EXPECT_TRUE(play.raised(each.sound));
        EXPECT_EQ(play.contentAt({15, 10}), C::CONTENT_RED_WALL);
        EXPECT_EQ(play.game().score(), 0);
    }
}

TEST(SpecialAtoms, AWeakOneBouncesOffAWallThatCompletesAsItHits) {
    Board board = quietChamber("BON");
    board.atoms.push_back({{8, 9}, SE, C::GFX_BALL_BONUS});
    // Black right in front of the end, so the wall completes in the first key frame, the same one
    // in which the atom reaches it.
    board.walls.push_back({{16, 10}, {16, 10}});
    auto play = resume(withRedWallUnderWay(board));
    play.keyFrames();
    EXPECT_EQ(spotOfAtom(play, C::GFX_BALL_BONUS), (Spot{9, 8}));
}

TEST(SpecialAtoms, AWeakOneThatIsDestroyedDoesNotTakeAPushedAtomWithIt) {
    // The atom at (8, 8) is held up once, and then pushed towards the cell in which the bonus atom meets the wall.
    const Board board{.atoms = {{{6, 6}, SE}, {{6, 8}, SE}, {{8, 8}, SW}, {{10, 8}, SW, C::GFX_BALL_BONUS}},
                      .walls = {},
                      .mods = "BON"};
    SavedGame saved = board.saved();
    write(saved, {9, 10}, "RRRi");
    auto play = resume(saved);
    play.keyFrames(2);
    // There is no parked atom on this board, so these are the three ordinary atoms; only the bonus
    // atom is gone.
    EXPECT_EQ(play.atoms(), (Spots{{6, 6}, {8, 8}, {8, 10}}));
}

TEST(SpecialAtoms, ALargeFillEarnsAFreezeAtomForAWhile) {
    auto play = resume(quietChamber("FRZ"));
    play.buildWall({1, 10}, Vertical);
    play.keyFrames(2);
    EXPECT_FALSE(spotOfAtom(play, C::GFX_BALL_FREEZE)) << "20 cells were filled, of the 28 needed";
    // Fills columns 2 and 3, which is 40 cells. The cells of the wall itself do not count towards
    // the 28, or the first wall would have been enough with its 20 and the 20 of column 0.
    play.buildWall({4, 10}, Vertical);
    play.keyFrames(295);
    EXPECT_TRUE(spotOfAtom(play, C::GFX_BALL_FREEZE));
    play.keyFrames(10);
    EXPECT_FALSE(spotOfAtom(play, C::GFX_BALL_FREEZE));
}

TEST(SpecialAtoms, AFreezeHoldsTheAtomsForFourDeploymentsAndDoublesAMedkit) {
    Board board = quietChamber("FRZ-MED");
    addPocket(board, 5, C::GFX_BALL_FREEZE);
    addPocket(board, 12, C::GFX_BALL_MEDKIT);
    board.atoms.push_back({{10, 3}, SE, C::GFX_BALL_BLUEWHITE});
    // Keeps the moving atom away from the building work on the left. The gap in rows 18 and 19
    // joins the two sides, since a left side without atoms would turn black as a whole.
    board.walls.push_back({{8, 0}, {8, 17}});
    auto play = resume(board);
    play.buildWall(doorOfPocket(5), Vertical);
    const auto frozenAt = spotOfAtom(play, C::GFX_BALL_BLUEWHITE);

    // This wall is the first deployment under the freeze, and columns 0 and 1 are the second and
    // third. They are short, as the bar of the upper pocket stops them at row 3.
    play.buildWall(doorOfPocket(12), Vertical);
    for (const int column : {0, 1}) play.buildWall({column, 1}, Vertical);
    play.wait(1000);
    // 5 lives and 2 for the medkit, which gives only 1 without a freeze.
    EXPECT_EQ(play.game().lives(), 7);
    EXPECT_EQ(spotOfAtom(play, C::GFX_BALL_BLUEWHITE), frozenAt);

    // The fourth deployment, with which the freeze runs out.
    play.buildWall({2, 1}, Vertical);
    play.keyFrames(2);
    EXPECT_NE(spotOfAtom(play, C::GFX_BALL_BLUEWHITE), frozenAt);
    EXPECT_FALSE(spotOfAtom(play, C::GFX_BALL_FREEZE));
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_TIME_UNFREEZE));
}

TEST(SpecialAtoms, ALoneGeneralCallsThreeQuartersOfTheOthers) {
    Board board = quietChamber("GEN");
    addPocket(board, 5, C::GFX_BALL_GENERAL);
    for (const int column : {10, 14, 18}) park(board, {column, 10});
    auto play = resume(board);
    play.buildWall(doorOfPocket(5), Vertical);
    play.keyFrames();
    // The others are four: three parked here and the one of the quiet chamber. Three quarters of
    // them join the general in its pocket, whose columns are 0 to 2.
    EXPECT_EQ(std::ranges::count_if(play.atoms(), [](Spot atom) { return atom.column < 3; }), 1 + 3);
    EXPECT_EQ(play.atoms().size(), 5u);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_BALL_TELEPORT_GENERAL));
}

TEST(SpecialAtoms, AdrenalineRacesInCompanyAndSetsTheOthersRacingWhenAlone) {
    for (const bool alone : {false, true}) {
        Board board{.atoms = {{{1, 1}, SE, C::GFX_BALL_ADRENALINE}, {{15, 1}, SE}}, .walls = {}, .mods = "ADR"};
        // A full column of black from top to bottom leaves each atom alone in its space.
        if (alone) board.walls.push_back({{13, 0}, {13, 19}});
        auto play = resume(board);
        play.keyFrames(4);
        // Both start in row 1. In four key frames an ordinary atom makes 4 steps and gets to row
        // 5, a racing one makes 7 and gets to row 8.
        EXPECT_EQ(spotOfAtom(play, C::GFX_BALL_ADRENALINE)->row, alone ? 5 : 8);
        EXPECT_EQ(spotOfAtom(play, C::GFX_BALL)->row, alone ? 8 : 5);
    }
}

TEST(SpecialAtoms, TheDashAtomLeapsAtAWallInPlainViewAndRunsAtOneRoundACorner) {
    const auto dashingFrom = [](Spot spot, C::Direction heading) {
        Board board = quietChamber("DSH");
        board.atoms.push_back({spot, heading, C::GFX_BALL_DASH});
        auto play = resume(withRedWallUnderWay(board));
        play.keyFrames(2);
        return play;
    };
    {
        // The diagonal from {1, 1} runs clear down to the pending cell {10, 10}, so the atom leaps
        // and the wall is lost within two key frames.
        const auto play = dashingFrom({1, 1}, SE);
        EXPECT_TRUE(play.raised(C::AUDIO_EVENT_BALL_TELEPORT_DASH));
        EXPECT_EQ(play.game().lives(), 4);
    }
    // Heading south-west it would first meet the left edge at row 7, so no wall is in view. It
    // runs instead: three steps in two key frames, from {6, 1} to {3, 4}.
    const auto play = dashingFrom({6, 1}, SW);
    EXPECT_EQ(spotOfAtom(play, C::GFX_BALL_DASH), (Spot{3, 4}));
    EXPECT_EQ(play.game().lives(), 5);
}

Driver firingMissiles() {
    Board board = quietChamber("MIS");
    board.atoms.push_back({{6, 1}, SE, C::GFX_BALL_MISSILE});
    auto play = resume(board);
    // From row 18 red has nearly the whole column to climb and stays a target, while blue starts
    // in the bottom row and is soon done, which leaves its missile without one.
    launchEnds(play, {3, 18}, Vertical);
    return play;
}

TEST(Missiles, LeaveInOppositeDirectionsAndStunTheEndThatTheyStrike) {
    auto play = firingMissiles();
    const auto angleOf = [&](EndColour colour) { return fieldOf(play).missile(colour)->state().angle; };
    EXPECT_NEAR(std::abs(angleOf(EndColour::Red) - angleOf(EndColour::Blue)), 180, 5);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_MISSILE_DUAL_LAUNCH));

    play.waitUntil([&] { return play.raised(C::AUDIO_EVENT_MISSILE_EXPLODE_WALLBUILDER); }, 2000);
    const Spot struckAt = spotOfEnd(play, EndColour::Red);
    // The stun lasts ten key frames; in the eleventh the end moves up one row.
    play.keyFrames(10);
    EXPECT_EQ(spotOfEnd(play, EndColour::Red), struckAt);
    play.keyFrames();
    EXPECT_EQ(spotOfEnd(play, EndColour::Red).row, struckAt.row - 1);
}

TEST(Missiles, OneWithoutATargetFliesOnAfterResumingBouncesOnceAndExplodes) {
    auto play = firingMissiles();
    play.keyFrames(2);
    ASSERT_FALSE(fieldOf(play).end(EndColour::Blue)->visible());
    // A copy, because the restart replaces the game that the missile belongs to. The missile is
    // looked up afresh afterwards for the same reason.
    const MissileState before = fieldOf(play).missile(EndColour::Blue)->state();
    play.restartAndResume();
    const Missile& missile = *fieldOf(play).missile(EndColour::Blue);
    EXPECT_EQ(missile.state().x, before.x);

    play.waitUntil([&] { return play.raised(C::AUDIO_EVENT_MISSILE_BOUNCE); }, 3000);
    EXPECT_TRUE(missile.visible);
    // It turns straight back. The bounce does not end its flight, but the next wall that it meets
    // does.
    EXPECT_NEAR(std::abs(missile.state().angle - before.angle), 180, 1e-9);
    play.waitUntil([&] { return !missile.visible; }, 3000);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_MISSILE_EXPLODE_WALL));
}

/// How many pictures of the play field are painted before the first node that passes the test: the higher it lies,
/// the more.
int heightOf(const Driver& play, const std::function<bool(const platform::Node&)>& isIt) {
    // Walks the tree in painting order, a node before its children, and stops at the first match.
    // The result is -1 if nothing matches.
    int painted = 0;
    const std::function<bool(const platform::Node&)> reaches = [&](const platform::Node& node) {
        if (isIt(node)) return true;
        ++painted;
        return std::ranges::any_of(node.children(), [&](const platform::Node* child) { return reaches(*child); });
    };
    return reaches(play.level().playfieldView()) ? painted : -1;
}

/// The picture of an atom or a missile, which stands where the thing is drawn.
int heightOfPictureAt(const Driver& play, double x, double y) {
    return heightOf(play, [&](const platform::Node& node) {
        // The coordinates are compared exactly, so they must be those at which the thing was last
        // drawn. Children are checked for before the first one is looked at.
        return node.x == x && node.y == y && !node.children().empty() &&
               dynamic_cast<const Animation*>(node.children().front());
    });
}

int heightOfAtom(const Driver& play, C::Gfx kind) {
    // An atom of the kind must be on the board, and the first one found is taken.
    const Ball& atom = *fieldOf(play).firstBallOfKind(kind);
    return heightOfPictureAt(play, atom.position().x, atom.position().y);
}

TEST(DisplayOrder, WhatComesLaterLiesOnTopOfTheHeadsUpDisplayAndOfMissiles) {
    {
        Board board = quietChamber("MED");
        // Stuck in the top row, under the score, it brings the heads-up display above the atoms.
        board.atoms.push_back({{12, 0}, SE, C::GFX_BALL_BLUEWHITE});
        board.walls.push_back({{12, 1}, {12, 1}});
        auto play = resume(board);
        play.waitUntil([&] { return fieldOf(play).isHudWanted(); }, 5000);
        play.keyFrames();
        // Brings the medkit in directly, without blackening the quarter that it otherwise takes.
        fieldOf(play).specialAtoms.useMedkitBall(C::BALL_DESTROYED_NOT);
        // Lets a frame or so pass, so that the new atom has its picture before the heights are
        // read.
        play.wait(20);
        const int hud = heightOf(play, [&](const platform::Node& node) { return &node == &play.game().hud(); });
        EXPECT_LT(heightOfAtom(play, C::GFX_BALL_BLUEWHITE), hud);
        EXPECT_LT(hud, heightOfAtom(play, C::GFX_BALL_MEDKIT)) << "a medkit that comes after the display is raised";
    }
    auto play = firingMissiles();
    ASSERT_TRUE(fieldOf(play).missile(EndColour::Red)->visible);
    // The missile is already in flight, as asserted above, so the bonus atom is the later arrival
    // and must lie on top.
    fieldOf(play).specialAtoms.useBonusBall(C::BALL_DESTROYED_NOT);
    play.wait(20);
    const Missile& missile = *fieldOf(play).missile(EndColour::Red);
    const int flying = heightOfPictureAt(play, missile.x, missile.y);
    EXPECT_LT(heightOfAtom(play, C::GFX_BALL_MISSILE), flying);
    EXPECT_LT(flying, heightOfAtom(play, C::GFX_BALL_BONUS)) << "a bonus atom that comes while a missile flies";
}

}
