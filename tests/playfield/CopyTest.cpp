/*
 * Checks that a play field can be copied in mid-play and that the copy then shares nothing with
 * its source: the copy plays on alone, and the source, played later with the same chance, does
 * exactly the same. StandIn serves as the owner in place of the level and logs what it is told,
 * while describe turns a field into text so that whole states compare as strings. Each copy is set
 * up in a fixed order: build it with its owner, tell the owner its field, give the grid its
 * chance, then play.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/Game.h"
#include "game/Host.h"
#include "game/Level.h"
#include "game/Steering.h"
#include "platform/Chance.h"
#include "playfield/Ball.h"
#include "playfield/Missile.h"
#include "playfield/Scenes.h"
#include "playfield/Wallbuilder.h"
#include "rules/GridRepresentator.h"

namespace {

/// Owns a play field away from any level: it keeps what the level would keep, carries out what the level would for
/// play, and writes down all that it is told, so that two fields can be compared by what they did.
class StandIn final : public PlayfieldOwner {
public:
    // Takes values from the level as it stands, so the field meets the same key frame number,
    // black cells, freeze and steering, while the count and the freeze then change here by the
    // field's own reports.
    explicit StandIn(const Level& level)
        : keyFrame_(level.keyFrameNumber()),
          blackCells_(level.game().numberOfBlackCells()),
          frozen_(level.game().freeze().isOn()),
          steering_(level.game().steering()) {}

    // Field and owner need each other: the field's constructor takes the owner, so the owner
    // learns of the field afterwards. Call this before any play, since generalPullsAtomsInto goes
    // through field_, and again for a copied StandIn, which still points at the first one's field.
    void plays(PlayArea& field) { field_ = &field; }
    void nextKeyFrame() { ++keyFrame_; }
    const std::string& told() const { return told_; }

    void cellLooksChanged(const Grid&, int) override {}
    int keyFrameNumber() const override { return keyFrame_; }
    // Time follows the key frame number, 1000 ms for each, so two fields at key frame 7 both read
    // 7000 however long the test takes.
    platform::Millis clockMs() const override { return 1000 * keyFrame_; }
    void shieldTookHit() override { note("shield hit"); }
    void wallBuilt() override { note("wall built"); }
    void spaceFilled(std::span<const int> cells) override { note("filled", static_cast<int>(cells.size())); }
    void cellWalledIn(int cell) override { note("walled in", cell); }
    void blackWallSettled(const Grid& grid, Adrenaline) override { blackCellsCounted(grid.countNumberOfBlackCells()); }
    bool timeIsFrozen() const override { return frozen_; }
    void freezeAtomCaught(int, int) override { frozen_ = true; }
    void generalPullsAtomsInto(std::vector<int> cells) override {
        field_->specialAtoms.teleportNonGeneralBallsIntoSomeOfTheseCells(std::move(cells));
    }

    void raise(C::AudioEvent event) override { note("sound", event); }
    // Sounds are written down but none is reported back as raised or playing, so the log cannot
    // steer play.
    bool isRaised(C::AudioEvent) const override { return false; }
    void withdraw(C::AudioEvent event) override { note("withdrawn", event); }
    bool isPlaying(C::AudioEvent) const override { return false; }
    bool bouncesAloud(bool insideSmallSpace) const override { return !insideSmallSpace; }
    const Stroke& stroke() const override { return stroke_; }
    Steering& steering() override { return steering_; }
    std::optional<std::span<const int>> pathAwaitingEnds() const override { return std::nullopt; }
    void endsDeployedOnPath() override {}
    std::optional<int>& lastLaunchAngle() override { return lastLaunchAngle_; }
    bool levelStarted() const override { return true; }
    bool levelWon() const override { return false; }
    bool zoneHas(int, C::HighlightAttribute) const override { return false; }
    int blackCells() const override { return blackCells_; }
    void blackCellsCounted(int count) override { note("black", blackCells_ = count); }
    void captureBegan() override { note("capture began"); }
    void captureGone() override { note("capture gone"); }
    void victoryWaitsOneKeyFrame() override { note("victory waits"); }
    void gameOverZoneEntered(bool) override { note("game over zone"); }
    void unfreezeSoundIn(int keyFrames) override { note("unfreeze in", keyFrames); }
    void lifeLost() override { note("life lost"); }
    void drawingBonusCleared() override {}
    void endDestroyedAt(EndColour colour, double, double) override { note("end destroyed", int(colour)); }
    void wallSucceededEffect(EndColour colour, bool) override { note("wall succeeded", int(colour)); }
    // Packs two values into one: a path of 12 cells hit at cell 215 logs 12215, unambiguous while
    // cell numbers stay below 1000.
    void wallFailedEffect(std::span<const int> path, int, int hitCell, EndColour, bool) override {
        note("wall failed", static_cast<int>(path.size()) * 1000 + hitCell);
    }
    void deploymentWeighed(double risk) override { note("weighed", static_cast<int>(risk * 1000)); }
    void deploymentCounted() override { note("deployed"); }
    void atomBouncedOnEnd() override { note("bounce on end"); }
    void drawingBonusEarned(int cells) override { note("drawing bonus", cells); }
    void bonusAtomCaught(bool) override { note("bonus"); }
    void livesGained(int lives) override { note("lives", lives); }
    void freezeAtomCameIn(int) override { note("freeze atom"); }
    void freezeEnded() override { frozen_ = false; }
    void freezeDeploymentSpent() override {}
    int freezeAtomsUsed() const override { return 0; }

private:
    // The key frame number leads each line, so the same event one key frame later makes two logs
    // differ.
    void note(const char* what, int value = 0) {
        told_ += std::to_string(keyFrame_) + ' ' + what + ' ' + std::to_string(value) + '\n';
    }

    PlayArea* field_ = nullptr;
    int keyFrame_;
    int blackCells_;
    bool frozen_;
    Steering steering_;
    Stroke stroke_;
    std::optional<int> lastLaunchAngle_;
    std::string told_;
};

/// All that a field's play depends on and shows: the board, and each atom, end and missile.
std::string describe(const PlayArea& field) {
    std::string text = GridRepresentator::doExport(field.grid) + '\n';
    const auto add = [&](auto... values) { ((text += std::to_string(values) + ' '), ...), text += '\n'; };
    for (const auto& ball : field.balls())
        add(ball->serial(), ball->cell(), ball->direction(), ball->gfxAppearance(), ball->timeStuck(),
            ball->isCaptured(), ball->isInAdrenalineTurboMode());
    for (const Wallbuilder* end : field.ends())
        add(int(end->colour), end->cell(), end->visible(), end->direction(), end->isBuilding());
    // Who stands in each cell, by its place in this field: a cell that names another field's atom or end is a fault.
    for (const Cell& cell : field.grid.cells()) {
        if (!cell.inhabitant()) continue;
        // Stays -1 for an inhabitant found in neither list of this field. Ends count from 1000 to
        // keep apart from atom serials below that.
        int who = -1;
        for (const auto& ball : field.balls())
            if (ball.get() == cell.inhabitant()) who = ball->serial();
        for (const Wallbuilder* end : field.ends())
            if (end == cell.inhabitant()) who = 1000 + int(end->colour);
        add(cell.number, who);
    }
    for (const EndColour colour : allEndColours)
        if (const Missile* missile = field.missile(colour))
            add(missile->visible, missile->x, missile->y, missile->angle());
    return text;
}

enum class Presses { None, TwoOfThem };

/// The play field's share of a key frame, in the level's order, perhaps with a press on two of them.
void playKeyFrames(PlayArea& field, StandIn& owner, int count, Presses presses = Presses::TwoOfThem) {
    for (int i = 0; i < count; ++i) {
        owner.nextKeyFrame();
        // i counts within this call, so the presses come in its third and 26th key frames. Fields
        // in the same state find the same cell empty and so get the same press.
        if (presses == Presses::TwoOfThem && (i == 2 || i == 25)) {
            const int cell = (i == 2 ? Spot{12, 10} : Spot{6, 15}).cell();
            if (field.grid.isEmpty(cell)) field.deployment.deployWallbuilders(cell, i == 2);
        }
        field.playKeyFrame(PlayArea::Logic::Running);
        field.updateAnimations({.keyFrameNow = true});
        field.interpolateBalls(1, 1);
        field.interpolateWallbuilders(1);
    }
}

class ACopiedPlayField : public testing::TestWithParam<const char*> {};

TEST_P(ACopiedPlayField, PlaysOnAloneAndAsTheOriginalWould) {
    auto play = Driver::playing(GetParam(), plainOptions());
    // Copied with the ends under way.
    launchEnds(play, {20, 8}, Horizontal);
    play.keyFrames(3);
    const PlayArea& live = fieldOf(play);
    const std::string liveBefore = describe(live);

    StandIn owner(play.level());
    // Already a copy: the live field reports to the level, so a field that the test plays by hand
    // needs an owner of its own.
    PlayArea original(live, owner);
    owner.plays(original);
    platform::SeededChance chance(7);
    original.grid.drawFrom(chance);
    ASSERT_EQ(describe(original), liveBefore);

    StandIn copyOwner = owner;
    PlayArea copy(original, copyOwner);
    copyOwner.plays(copy);
    // Copied before either field plays, so both generators go on to give the same series. A shared
    // one would hand the copy numbers that the original should get.
    platform::SeededChance copyChance = chance;
    copy.grid.drawFrom(copyChance);
    const std::string before = describe(original);
    ASSERT_EQ(describe(copy), before);

    // The copy goes first and alone: if its play reached an atom, a cell or the owner of its
    // source, the checks below would show it.
    playKeyFrames(copy, copyOwner, 60);
    EXPECT_NE(describe(copy), before) << "the copy should have played";
    EXPECT_EQ(describe(original), before);
    EXPECT_EQ(describe(live), liveBefore);
    EXPECT_EQ(owner.told(), "");

    // Now the original plays the same key frames with the same presses and must reach the same
    // state through the same reports.
    playKeyFrames(original, owner, 60);
    EXPECT_EQ(describe(original), describe(copy));
    EXPECT_EQ(owner.told(), copyOwner.told());
    EXPECT_NE(owner.told(), "");
}

/// Where nothing is left to chance, a copy played apart keeps step with the level's own field played by the game.
TEST(ACopiedPlayField, KeepsStepWithTheLevelsOwn) {
    Board board = quietChamber("");
    // Only the first element names its type; the bare braces after it rely on that.
    for (const Board::Atom atom : {Board::Atom{{8, 4}, NE}, {{20, 14}, SW}, {{16, 16}, NW}, {{13, 6}, SE}})
        board.atoms.push_back(atom);
    board.walls.push_back({{24, 12}, {24, 17}});
    auto play = resume(withRedWallUnderWay(board));
    const PlayArea& live = fieldOf(play);
    StandIn owner(play.level());
    PlayArea copy(live, owner);
    owner.plays(copy);
    platform::SeededChance chance(7);
    copy.grid.drawFrom(chance);
    const std::string atStart = describe(copy);

    for (int keyFrame = 1; keyFrame <= 80; ++keyFrame) {
        // One key frame at a time on both sides, without presses on either, so a failure names the
        // first key frame in which they part.
        play.keyFrames(1);
        playKeyFrames(copy, owner, 1, Presses::None);
        ASSERT_EQ(describe(copy), describe(live)) << "at key frame " << keyFrame;
    }
    EXPECT_EQ(owner.blackCells(), play.game().numberOfBlackCells());
    EXPECT_NE(describe(copy), atStart) << "the copy should have played";
    EXPECT_NE(owner.told(), "");
}

// Each string is a set of mods for one run of the parameterised test; a mod whose atoms carry
// state of their own is covered by adding it here.
INSTANTIATE_TEST_SUITE_P(Mods, ACopiedPlayField,
                         testing::Values("", "2WA-MIS-DSH-ADR", "GEN-SHI-SEN-BON-MED-FRZ", "RAD-HUG-TRB-STA"));

}
