/*
 * Plays a level ahead on a quiet copy of its own and mirrors what the solver asks about in plain
 * fields. A move becomes gestures, each gesture is played as a step of the copied level, and the
 * fields are then read anew, so they are right only after that reading. Copies own separate levels
 * but share one setup, which must outlive them. A rehearsal once doomed stays doomed, whatever is
 * played on it. The comparisons tell whether a rehearsal still follows the real game, or whether
 * two rehearsals have come to the same state.
 */
#include "Rehearsal.h"

#include <cstdlib>

#include "Moves.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/QuietLevel.h"
#include "game/SavedGame.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"
#include "support/RoomWin.h"

namespace solver {

namespace {

int side(Spot from, Spot to, Spot point) {
    // The sign of the cross product: from (0, 0) to (4, 0), the point (2, 3) gives 4 * 3 - 0 * 2 =
    // 12, so 1. A point on the line gives 0.
    const int cross = (columnOf(to) - columnOf(from)) * (rowOf(point) - rowOf(from)) -
                      (rowOf(to) - rowOf(from)) * (columnOf(point) - columnOf(from));
    return (cross > 0) - (cross < 0);
}

// Whatever is not north, east or south becomes W, a 0 too, so a pause must be sorted out before
// the call.
char letterOf(int step) {
    return step == north ? 'N' : step == east ? 'E' : step == south ? 'S' : 'W';
}

/// A joker of the maze's doors once the atom that entered has left: the door is red.
constexpr int doorShut = 200;

}

Area zoneOf(const Game& game, std::string_view key) {
    Area area;
    for (const int cell : game.currentLevel()->zones().getCellNumbersOfHighlightsWithGivenColor(key))
        area.add(spotOf(cell));
    return area;
}

// Members are initialised in the order in which the class declares them: the rulebook has to come
// before those that ask it, and the level before the start time.
Setup::Setup(const Rulebook& rules, const Game& game)
    : rulebook(rules),
      level(game.currentLevel()->levelNumber),
      cellsNeeded(rulebook.getNumberOfClearedCellsNeededToCompleteALevel()),
      startTime(rulebook.getAmountOfTimeAtTheStartOfLevel(level)),
      oneEnd(!rulebook.canDeployMoreThanOneWallbuilderEndAtATime()),
      twoPairs(rulebook.useYellowGreenWallbuilder()),
      drawing(rulebook.drawingWalls()),
      crawling(rulebook.wallcrawlerMode()),
      solitary(rulebook.ballsMustBeInTheirOwnSpace()),
      grouping(rulebook.redBallsMustNotBeMixedWithBlueBalls()),
      lava(zoneOf(game, C::ZONE_LAVA_STILL)),
      green(zoneOf(game, C::ZONE_GREEN)) {
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (game.currentLevel()->zones().hasAttribute(cell, C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER))
            deadly.add(spotOf(cell));
    // The index of a door here is also the number of its joker, by which the shut doors are found.
    for (std::size_t door = 0; door < yellow.size(); ++door) yellow[door] = zoneOf(game, C::ZONES_YELLOW[door]);
}

Rehearsal::Rehearsal(const Setup& room, const Game& game, std::optional<std::uint64_t> ownChance)
    : setup(&room),
      level_(std::make_unique<QuietLevel>(*game.currentLevel(), ownChance)),
      livesTakenBefore_(game.totals().totalLivesTaken()) {
    // Reading the level sets the busy time only while ends are out, so it is given its first value
    // by hand afterwards.
    look();
    busyUntil = keyFrame;
}

// The level is held by a unique pointer, so the copy is written out by hand: the level is copied
// whole, and play on one rehearsal leaves the other alone. A new field must be added here too, or
// copies lose its value.
Rehearsal::Rehearsal(const Rehearsal& other)
    : setup(other.setup),
      black(other.black),
      keyFrame(other.keyFrame),
      time(other.time),
      lives(other.lives),
      livesLost(other.livesLost),
      blackCells(other.blackCells),
      deployments(other.deployments),
      bounces(other.bounces),
      score(other.score),
      freezeTime(other.freezeTime),
      spirit(other.spirit),
      busyUntil(other.busyUntil),
      doomed(other.doomed),
      won(other.won),
      medkitCame(other.medkitCame),
      teleporting(other.teleporting),
      level_(std::make_unique<QuietLevel>(*other.level_)),
      livesTakenBefore_(other.livesTakenBefore_),
      atoms_(other.atoms_),
      occupied_(other.occupied_),
      endsOut_(other.endsOut_),
      looked_(other.looked_) {}

// A rehearsal moved from has no level left: it may only be assigned to or destroyed.
Rehearsal::Rehearsal(Rehearsal&&) noexcept = default;
Rehearsal& Rehearsal::operator=(Rehearsal&&) noexcept = default;

Rehearsal& Rehearsal::operator=(const Rehearsal& other) {
    // The copy is made in full before it is moved in, so assigning a rehearsal to itself works,
    // and a copy that throws leaves this one as it was.
    return *this = Rehearsal(other);
}

Rehearsal::~Rehearsal() = default;

void Rehearsal::look() {
    const PlayArea& field = level_->playArea();
    // Black wall comes and goes by whole spaces and walls, which the count follows.
    if (!looked_ || level_->blackCells() != blackCells) {
        Area board;
        for (int row = 0; row < C::ROWS; ++row) {
            // One bit a column, the lowest for column 0: black at columns 0 and 3 gives 1 + 8 = 9.
            std::uint32_t columns = 0;
            for (int column = 0; column < C::COLUMNS; ++column)
                columns |= static_cast<std::uint32_t>(field.grid.cell(row * C::COLUMNS + column).isBlack()) << column;
            board.setRow(row, columns);
        }
        // All that lies off the board counts as black.
        black = board | ~Area::board();
        looked_ = true;
    }
    occupied_ = {};
    teleporting.reset();
    // Atoms are matched with their last spots by index. Those beyond the old count have no last
    // spot, so they cannot seem to have jumped; at the first reading that is all of them.
    const std::size_t before = atoms_.size();
    atoms_.resize(field.balls().size());
    for (std::size_t index = 0; index < atoms_.size(); ++index) {
        const Ball& ball = *field.balls()[index];
        const Spot spot = spotOf(ball.cell());
        const Atom was = atoms_[index];
        atoms_[index] = {spot, ball.gfxAppearance(), ball.isCaptured(), ball.timeStuck() > 0,
                         ball.capturedWhileFrozen()};
        occupied_.add(spot);
        // Stays set once a medkit has been seen, even after it has gone.
        medkitCame |= ball.gfxAppearance() == C::GFX_BALL_MEDKIT;
        const bool jumped =
            std::abs(columnOf(spot) - columnOf(was.spot)) > 1 || std::abs(rowOf(spot) - rowOf(was.spot)) > 1;
        // A step of more than one cell in a row or column since the last reading is a jump: from
        // column 5 to 6 is none, from 5 to 7 is one. The kind must be the same, or a different
        // atom at that index would pass for one that jumped. Where several jump, the last one's
        // spot is kept.
        if (index < before && was.kind == ball.gfxAppearance() && jumped) teleporting = spot;
    }
    keyFrame = level_->keyFrameNumber();
    time = level_->timeLeft();
    lives = level_->livesLeft();
    livesLost = livesTakenBefore_ + level_->livesTaken();
    blackCells = level_->blackCells();
    deployments = level_->roomRun().deployments();
    bounces = level_->roomRun().bouncesOnEnds();
    score = platform::roundHalfUp(level_->score());
    freezeTime = level_->freeze().timeLeft();
    // Without a spirit this is the spot of cell 0, not a mark for none.
    spirit = spotOf(level_->steeringNow().spiritCell().value_or(0));
    endsOut_ = !field.noWallbuildersOut();
    // Ends up as the last key frame at which an end was seen out.
    if (endsOut_) busyUntil = keyFrame;
    doomed |= level_->isGameOverPending() || level_->outcome() == C::OUTCOME_GAME_OVER;
    won = level_->levelWon();
}

void Rehearsal::play(const Gesture* gesture) {
    // Taken before the step, since reading the level overwrites it.
    const int before = keyFrame;
    stepQuietly(*level_, gesture);
    look();
    // Play that stands still for good, as a level that has ended, goes nowhere.
    doomed |= keyFrame == before;
}

// Turns a move into what the hand does. A crawl takes a gesture for each key frame of the way and
// the step out of it; other moves take a single gesture, whatever the number of corners.
std::vector<Gesture> Rehearsal::gesturesFor(const Move& move) const {
    std::vector<Gesture> gestures;
    if (setup->crawling) {
        // Where the hand lets go, the gesture is none.
        for (const int step : Crawl(*this).stepsTo(move.corners[0], move.step))
            gestures.push_back(step ? Gesture{{}, letterOf(step)} : Gesture{});
        return gestures;
    }
    Gesture& gesture = gestures.emplace_back();
    // A drawn wall is told by its corners alone; otherwise the letter says which way the ends run.
    if (!setup->drawing) gesture.direction = letterOf(move.step);
    for (const Spot corner : std::span(move.corners).first(static_cast<std::size_t>(move.cornerCount)))
        gesture.spots.push_back({columnOf(corner), rowOf(corner)});
    return gestures;
}

// Without a move one play without a gesture passes. With one, its gestures are played to the last,
// so a crawl may take many key frames before control returns.
void Rehearsal::advance(const Move* move) {
    if (!move) return play(nullptr);
    // The counts from before the whole move, not before its last gesture, since the ends may go
    // out at any of them.
    const int deploymentsBefore = deployments, blackBefore = blackCells;
    for (const Gesture& gesture : gesturesFor(*move)) play(&gesture);
    // A move that sends out no end is no move.
    doomed |= deployments == deploymentsBefore && !endsOut_ && blackCells == blackBefore;
}

bool Rehearsal::canDeploy() const {
    // A freeze forbids a press only when it has no deployments left; the count does not matter
    // while no freeze runs.
    if (won || doomed || (freezeTime > 0 && level_->freeze().deploymentsLeft() <= 0)) return false;
    if (!endsOut_) return true;
    if (setup->drawing || setup->crawling || setup->oneEnd) return false;
    const PlayArea& field = level_->playArea();
    // An end that does not exist and one that is not visible both count as in.
    const auto out = [&](EndColour colour) {
        const Wallbuilder* end = field.end(colour);
        return end && end->visible();
    };
    // With one pair, a press is possible as soon as either end is in.
    if (!setup->twoPairs) return !out(EndColour::Red) || !out(EndColour::Blue);
    // With two pairs, exactly one must be out, and one end is enough for a pair to be out. Red
    // alone out allows a press; red and yellow out together do not.
    return (out(EndColour::Red) || out(EndColour::Blue)) != (out(EndColour::Yellow) || out(EndColour::Green));
}

// The atoms must stand in the same cells in the same order, and be as many. Time and score are not
// compared.
bool Rehearsal::agreesWith(const Game& game) const {
    const Level& real = *game.currentLevel();
    const auto& balls = real.playArea().balls();
    const auto inPlace = [](const Atom& atom, const auto& ball) { return atom.spot == spotOf(ball->cell()); };
    // The last test joins opposites, ends out here and no ends out there, so they agree where the
    // two values differ.
    return keyFrame == real.keyFrameNumber() && lives == game.lives() && blackCells == game.numberOfBlackCells() &&
           std::ranges::equal(atoms(), balls, inPlace) && endsOut_ != real.playArea().noWallbuildersOut();
}

// The cheap counts come first, so that most of the work is spared where they differ. Deployments
// and bounces are left out: states reached by different numbers of them can still be the same. The
// score is taken from the level, as the field is rounded: 99.6 and 100.2 would both read 100.
bool Rehearsal::sameAs(const Rehearsal& other) const {
    if (keyFrame != other.keyFrame || blackCells != other.blackCells || black != other.black || lives != other.lives ||
        livesLost != other.livesLost || time != other.time || endsOut_ != other.endsOut_ ||
        level_->score() != other.level_->score())
        return false;
    // The freeze's counts, and the wait of a freeze atom that has yet to be caught.
    SavedGame freeze, otherFreeze;
    // The freeze is written into blank saved games to get at its counts; only the four below are
    // compared.
    level_->freeze().saveInto(freeze);
    other.level_->freeze().saveInto(otherFreeze);
    if (freeze.freezeBallsUsed != otherFreeze.freezeBallsUsed || freeze.freezeTimeLeft != otherFreeze.freezeTimeLeft ||
        freeze.freezeBallShouldBeRemovedAfterThisManyKeyFrames !=
            otherFreeze.freezeBallShouldBeRemovedAfterThisManyKeyFrames ||
        freeze.freezeBallWallbuilderDeploymentsLeft != otherFreeze.freezeBallWallbuilderDeploymentsLeft)
        return false;
    const PlayArea &mine = level_->playArea(), &theirs = other.level_->playArea();
    if (mine.specialAtoms.waitsToBringIn(C::GFX_BALL_MEDKIT) !=
            theirs.specialAtoms.waitsToBringIn(C::GFX_BALL_MEDKIT) ||
        mine.specialAtoms.waitsToBringIn(C::GFX_BALL_FREEZE) != theirs.specialAtoms.waitsToBringIn(C::GFX_BALL_FREEZE))
        return false;
    // Walls that are still being built, and the ends that build them.
    for (int cell = 0; cell < C::CELLS; ++cell) {
        // The black area alone would not show a wall half built or a frozen cell.
        const Cell &one = mine.grid.cell(cell), &another = theirs.grid.cell(cell);
        if (one.currentContent() != another.currentContent() || one.isFrozen() != another.isFrozen()) return false;
    }
    const auto endsAlike = [](const Wallbuilder* one, const Wallbuilder* another) {
        return one->colour == another->colour && one->visible() == another->visible() &&
               one->position().x == another->position().x && one->position().y == another->position().y;
    };
    if (!std::ranges::equal(mine.ends(), theirs.ends(), endsAlike)) return false;
    // Atoms in the same cells still part ways later if their directions or stuck times differ, so
    // more is asked here than when checking against the real game.
    const auto atomsAlike = [](const auto& one, const auto& another) {
        return one->gfxAppearance() == another->gfxAppearance() && one->cell() == another->cell() &&
               one->direction() == another->direction() && one->isCaptured() == another->isCaptured() &&
               one->timeStuck() == another->timeStuck();
    };
    return std::ranges::equal(mine.balls(), theirs.balls(), atomsAlike);
}

int Rehearsal::crossings() const {
    // Visits each pair of atoms of a kind once, since the second index stays below the first:
    // three atoms give three lines.
    const auto eachLine = [this](C::Gfx kind, const auto& visit) {
        for (std::size_t from = 0; from < atoms_.size(); ++from)
            for (std::size_t to = 0; to < from; ++to)
                if (atoms_[from].kind == kind && atoms_[to].kind == kind) visit(atoms_[from].spot, atoms_[to].spot);
    };
    int count = 0;
    // Two lines cross where each has its ends on different sides of the other. The line (0, 0) to
    // (4, 4) and the line (0, 4) to (4, 0) give 1 and -1, then -1 and 1, so they count. An end
    // that just touches the other line has side 0, which differs from 1 and -1; lines that lie
    // along each other give 0 throughout and do not count.
    eachLine(C::GFX_BALL, [&](Spot a, Spot b) {
        eachLine(C::GFX_BALL_BLUEWHITE,
                 [&](Spot c, Spot d) { count += side(a, b, c) != side(a, b, d) && side(c, d, a) != side(c, d, b); });
    });
    return count;
}

// The first in the list where there are several, and null where there is none. The next reading
// rewrites the atoms, so the pointer should not be kept past it.
const Rehearsal::Atom* Rehearsal::find(C::Gfx kind) const {
    for (const Atom& atom : atoms())
        if (atom.kind == kind) return &atom;
    return nullptr;
}

Area Rehearsal::shutDoors() const {
    Area shut;
    for (std::size_t door = 0; door < setup->yellow.size(); ++door)
        if (level_->roomRun().joker(static_cast<int>(door)) == doorShut) shut = shut | setup->yellow[door];
    return shut;
}

}
