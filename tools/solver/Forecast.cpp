/*
 * Foretells a room key frame by key frame without playing the real game. Setup reads the rules and
 * zones that hold for the whole room; Forecast copies the changing state and keeps a pointer to
 * its Setup, which must therefore outlive it. Each advance moves the copy on through maze, move,
 * atoms and ends, in an order that affects the outcome, then settles whether it is doomed or won.
 * agreesWith holds the copy against the real game, so a caller can tell when the two have parted.
 */
#include "Forecast.h"

#include "game/Game.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"

namespace solver {

namespace {

Area blackOf(const Game& game) {
    // Whatever lies off the board counts as black from the start, beside the cells that the game
    // itself has blackened.
    Area black = ~Area::board();
    for (const Cell& cell : game.currentLevel()->playArea().grid.cells)
        if (cell.isBlack()) black.add(spotOf(cell.number));
    return black;
}

// The sign of the cross product: 1 or -1 for the two sides of the line, 0 for a point on it. With
// (column, row), the line (0,0) to (2,0) and the point (0,1) give 2 * 1 - 0 * 0 = 2, hence 1.
int side(Spot from, Spot to, Spot point) {
    const int cross = (columnOf(to) - columnOf(from)) * (rowOf(point) - rowOf(from)) -
                      (rowOf(to) - rowOf(from)) * (columnOf(point) - columnOf(from));
    return (cross > 0) - (cross < 0);
}

}

Area zoneOf(const Game& game, std::string_view key) {
    Area area;
    for (const int cell : game.currentLevel()->zones().getCellNumbersOfHighlightsWithGivenColor(key))
        area.add(spotOf(cell));
    return area;
}

// Members are initialised in the order of their declaration, so rulebook must be declared before
// all that is read from it, and level before startTime.
Setup::Setup(const Rulebook& rules, const Game& game)
    : rulebook(rules),
      level(game.currentLevel()->levelNumber),
      cellsNeeded(rulebook.getNumberOfClearedCellsNeededToCompleteALevel()),
      startTime(rulebook.getAmountOfTimeAtTheStartOfLevel(level)),
      sensitive(rulebook.notFortifiedWallbuilders()),
      brakes(rulebook.wallbuilderHasBreaks()),
      turbo(rulebook.turboWallbuilders()),
      oneEnd(!rulebook.canDeployMoreThanOneWallbuilderEndAtATime()),
      twoPairs(rulebook.useYellowGreenWallbuilder()),
      drawing(rulebook.drawingWalls()),
      crawling(rulebook.wallcrawlerMode()),
      shielded(rulebook.pendingWallsAreShielded()),
      immortal(!rulebook.isGameOverThroughLives(0)),
      solitary(rulebook.ballsMustBeInTheirOwnSpace()),
      grouping(rulebook.redBallsMustNotBeMixedWithBlueBalls()),
      minimumArea(rulebook.enforceMinimumArea()),
      freezing(rulebook.canGetFreezeBalls()),
      hugTeleports(rulebook.noHuggingAllowed()),
      stuckTeleports(rulebook.noStuckAllowed()),
      lava(zoneOf(game, C::ZONE_LAVA_STILL)),
      green(zoneOf(game, C::ZONE_GREEN)) {
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (game.currentLevel()->zones().hasAttribute(cell, C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER))
            deadly.add(spotOf(cell));
    for (std::size_t door = 0; door < yellow.size(); ++door) yellow[door] = zoneOf(game, C::ZONES_YELLOW[door]);
}

Forecast::Forecast(const Setup& room, const Game& game)
    : setup(&room),
      black(blackOf(game)),
      keyFrame(game.currentLevel()->keyFrameNumber()),
      time(game.time()),
      lives(game.lives()),
      livesLost(game.totals().totalLivesTaken()),
      blackCells(game.numberOfBlackCells()),
      deployments(game.roomRun().deployments()),
      bounces(game.roomRun().bouncesOnEnds()),
      score(game.roundedScore()),
      freezeTime(game.freeze().timeLeft()),
      freezeDeployments(game.freeze().deploymentsLeft()),
      spirit(spotOf(game.steering().spiritCell().value_or(0))),
      busyUntil(keyFrame),
      freezeAtomsUsed_(game.freeze().atomsUsed()),
      greenArmed_(game.roomRun().isGreenZoneArmed()) {
    // Atoms keep the order of the game's balls, for agreesWith compares them pair by pair.
    for (const auto& ball : game.currentLevel()->playArea().balls) {
        const C::Direction heading = ball->moveDirection;
        const bool eastward = heading == C::DIRECTION_NORTH_EAST || heading == C::DIRECTION_SOUTH_EAST;
        const bool southward = heading == C::DIRECTION_SOUTH_WEST || heading == C::DIRECTION_SOUTH_EAST;
        atoms_.at(atomCount_++) = {.spot = spotOf(ball->oldGridPosition),
                                   .kind = ball->gfxAppearance,
                                   .across = eastward ? east : west,
                                   .down = southward ? south : north,
                                   .timeStuck = ball->timeStuck,
                                   .captured = ball->isCaptured(),
                                   .stuck = ball->timeStuck > 0};
        occupied_.add(spotOf(ball->oldGridPosition));
    }
    // A door starts from the whole hundreds of its joker: 250 gives 2, which is shut; a missing or
    // negative one gives 0.
    for (std::size_t door = 0; door < doors_.size(); ++door)
        doors_[door] = std::max(0, game.roomRun().joker(static_cast<int>(door)).value_or(0) / 100);
}

bool Forecast::agreesWith(const Game& game) const {
    const auto& balls = game.currentLevel()->playArea().balls;
    const auto inPlace = [](const Atom& atom, const auto& ball) { return atom.spot == spotOf(ball->oldGridPosition); };
    // Headings, time and score are not compared. The last test uses != because its two sides ask
    // opposite questions.
    return lives == game.lives() && blackCells == game.numberOfBlackCells() &&
           std::ranges::equal(atoms(), balls, inPlace) &&
           endsOut() != game.currentLevel()->playArea().noWallbuildersOut();
}

void Forecast::advance(const Move* move) {
    if (endsOut()) {
        failOneCrashedEnd();
        if (setup->turbo) moveEnds();
    }
    if (setup->green.any()) runMaze();

    ++keyFrame;
    // Without a freeze 0 % 10 is 0 and time falls every key frame; at a freezeTime of 25 it stands
    // still, at 20 it falls.
    if (freezeTime % 10 == 0) --time;
    if (move && !setup->crawling) deploy(*move);
    moveAtoms();
    failOneCrashedEnd();
    // The wallcrawler sets out in its own turn.
    if (move && setup->crawling) deploy(*move);
    // With turbo, ends that were already out move a second time here.
    if (endsOut()) {
        busyUntil = keyFrame;
        moveEnds();
    }
    runSpecialAtoms();

    // Running out of time dooms even an immortal room.
    if ((lives <= 0 && !setup->immortal) || time <= 0) doomed = true;
    if (!won && blackCells > setup->cellsNeeded) won = isLevelWon();
}

bool Forecast::isLevelWon() const {
    if (blackCells <= setup->cellsNeeded || freezeTime > 0) return false;
    for (const Atom& atom : atoms()) {
        if (atom.captured) return false;
        // When only grouping applies, looking from the blue atoms is enough to find a space shared
        // with a red one.
        if (!setup->solitary && !(setup->grouping && atom.isBlue())) continue;
        const Area space = spaceOf(atom.spot);
        for (const Atom& other : atoms())
            if (&other != &atom && space.has(other.spot) && (setup->solitary || other.kind == C::GFX_BALL))
                return false;
    }
    return !setup->grouping || crossings() == 0;
}

// Counts the pairs of a red line and a blue line that cross, each line joining two atoms of one
// colour. Lines cross when each has the other's ends on different sides; an end that just touches
// the other line counts too, since 0 differs from 1.
int Forecast::crossings() const {
    const auto eachLine = [this](C::Gfx kind, const auto& visit) {
        for (std::size_t from = 0; from < atomCount_; ++from)
            for (std::size_t to = 0; to < from; ++to)
                if (atoms_[from].kind == kind && atoms_[to].kind == kind) visit(atoms_[from].spot, atoms_[to].spot);
    };
    int count = 0;
    eachLine(C::GFX_BALL, [&](Spot a, Spot b) {
        eachLine(C::GFX_BALL_BLUEWHITE,
                 [&](Spot c, Spot d) { count += side(a, b, c) != side(a, b, d) && side(c, d, a) != side(c, d, b); });
    });
    return count;
}

const Forecast::Atom* Forecast::find(C::Gfx kind) const {
    for (const Atom& atom : atoms())
        if (atom.kind == kind) return &atom;
    return nullptr;
}

void Forecast::runMaze() {
    // A door goes from 0 to 1 when an atom is in its yellow zone, and from 1 to 2 once the zone is
    // empty again. At 2 it stays.
    for (std::size_t door = 0; door < doors_.size(); ++door)
        if (doors_[door] == (setup->yellow[door].meets(occupied_) ? 0 : 1)) ++doors_[door];

    const Area inside = setup->green & occupied_;
    const bool lone = inside.size() == 1;
    // A lone occupied green spot is swapped for the first other green spot, if that is free.
    if (const Spot target = lone ? (setup->green - inside).first() : 0; lone && greenArmed_ && isFree(target)) {
        for (Atom& atom : std::span(atoms_.data(), atomCount_))
            if (inside.has(atom.spot)) atom.spot = target;
        occupied_ = occupied_ - inside;
        occupied_.add(target);
    }
    // Disarmed while one spot stays occupied, or the atom would be sent back on the next key
    // frame. Green zones with none or several occupied arm it again.
    greenArmed_ = !lone;
}

Area Forecast::shutDoors() const {
    Area shut;
    for (std::size_t door = 0; door < doors_.size(); ++door)
        if (doors_[door] == 2) shut = shut | setup->yellow[door];
    return shut;
}

}
