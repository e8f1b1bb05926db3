/*
 * Keeps the content and the occupant of each board cell and answers what an atom meets there.
 * Content is written here through changeContent, which updates the counts, cell sets and row bits
 * kept beside the cells, so that common questions need no scan. The methods that move things in
 * and out build on it and look after the occupant pointer themselves. A number beyond the edge
 * reads as black wall in getCellContent, so questions about neighbours need no bounds test of
 * their own.
 */
#include "rules/Grid.h"

#include <algorithm>
#include <utility>

#include "playfield/Ball.h"
#include "rules/Rulebook.h"

namespace {

bool isPainted(C::Content content) {
    return content == C::CONTENT_BLACK_WALL || colourOfWall(content);
}

}

BoardRules BoardRules::of(const Rulebook& rulebook, bool realLevel) {
    return {.sensitiveWallbuilderEnds = rulebook.notFortifiedWallbuilders(),
            .drawBlackWall = rulebook.shouldWallsBeVisible(),
            .shieldedWalls = rulebook.pendingWallsAreShielded(),
            .enforceMinimumArea = rulebook.enforceMinimumArea(),
            .freezeAtoms = rulebook.canGetFreezeBalls(),
            .lonelyAtoms = rulebook.useMedkitBall() || rulebook.useBonusBall() || rulebook.useGeneralBall(),
            .realLevel = realLevel};
}

// The parts are handed this board while cells_ is still empty, so their constructors must not look
// at a cell.
Grid::Grid(const BoardRules& rulesInForce, BoardOwner* owner, platform::Chance& chance)
    : walls(*this, rulesInForce.shieldedWalls),
      rules(*this, rulesInForce),
      sensitiveWallbuilderEnds_(rulesInForce.sensitiveWallbuilderEnds),
      drawBlackWall_(rulesInForce.drawBlackWall),
      owner_(owner),
      chance_(&chance),
      realLevel_(rulesInForce.realLevel) {
    cells_.reserve(C::CELLS);
    // Each cell's number equals its index, which the other methods rely on when they pass
    // cell.number on.
    for (int number = 0; number < C::CELLS; ++number) cells_.emplace_back(number);
}

// The parts are rebuilt on this board from the other's state, as plain copies would still refer to
// the other board. The clock is read through clockMs(), because a board with an owner does not go
// by its own field.
Grid::Grid(const Grid& other)
    : cells_(other.cells_),
      walls(*this, other.walls),
      spaces(other.spaces, *this),
      rules(*this, other.rules),
      sensitiveWallbuilderEnds_(other.sensitiveWallbuilderEnds_),
      drawBlackWall_(other.drawBlackWall_),
      owner_(nullptr),
      chance_(other.chance_),
      ownClockMs_(other.clockMs()),
      realLevel_(other.realLevel_),
      firstRandomEmptyCell_(other.firstRandomEmptyCell_),
      blackCells_(other.blackCells_),
      atomCells_(other.atomCells_),
      endCells_(other.endCells_),
      pendingWallCells_(other.pendingWallCells_),
      blackRows_(other.blackRows_) {}

// The content test comes first for two reasons: it turns away numbers beyond the edge before
// cells_ is indexed, and it justifies the cast, as occupy() writes a thing's own content beside
// its pointer. Null also if the cell holds atom content without an occupant.
Ball* Grid::getInhabitantIfBallDirect(int cell) const {
    return getCellContent(cell) == C::CONTENT_BALL ? static_cast<Ball*>(cells_[cell].inhabitant_) : nullptr;
}

Ball* Grid::getInhabitantIfBall(int cell, C::Direction direction) const {
    return getInhabitantIfBallDirect(C::getNumberOfCellNextToGivenCell(cell, direction));
}

std::vector<int> Grid::cellsHolding(C::Content content) const {
    std::vector<int> holding;
    // Pending walls have a set for each colour; any other content is looked for in all cells.
    if (const auto colour = colourOfWall(content)) {
        pendingWallCells_[*colour].forEach([&](int cell) { holding.push_back(cell); });
        return holding;
    }
    for (const Cell& cell : cells_) {
        if (cell.currentContent() == content) holding.push_back(cell.number);
    }
    return holding;
}

// Tries ten empty cells for one with a free corner, then settles for any empty cell. The exchange
// stands first so that the first call always uses up the flag; after that only a real level is
// choosy.
int Grid::getNumberOfRandomEmptyCell() {
    constexpr int candidates = 10;
    // The attract game is content to have its later atoms turn up anywhere.
    if (std::exchange(firstRandomEmptyCell_, false) || realLevel_) {
        for (int tried = 0; tried < candidates; ++tried) {
            const int cell = doGetNumberOfRandomEmptyCell();
            if (hasFreeCorner(cell)) return cell;
        }
    }
    return doGetNumberOfRandomEmptyCell();
}

int Grid::doGetNumberOfRandomEmptyCell() const {
    constexpr int guesses = 100;
    for (int guess = 0; guess < guesses; ++guess) {
        const int cell = chance_->below(C::CELLS);
        if (isEmpty(cell)) return cell;
    }
    // On a full board the atom takes the place of a wall.
    constexpr int scanStart = 101;
    // Reached after 100 failed guesses. The scan wraps round, so with 560 cells step 458 looks at
    // cell 559 and step 459 at cell 0. Black wall is considered only once no cell is empty; cell 0
    // is the answer if there is neither.
    for (const C::Content wanted : {C::CONTENT_NOTHING, C::CONTENT_BLACK_WALL}) {
        for (int step = 0; step < C::CELLS; ++step) {
            const int cell = (scanStart + step) % C::CELLS;
            if (getCellContent(cell) == wanted) return cell;
        }
    }
    return 0;
}

// An atom needs the target and both side cells empty to move diagonally, the same three that
// ballBounceCheck asks about. Cells beyond the edge count as black and so rule a corner out.
bool Grid::hasFreeCorner(int cell) const {
    return std::ranges::any_of(C::DIAGONAL_DIRECTIONS, [&](C::Direction diagonal) {
        const C::MoveCells move = C::getDestinationCellAndPassthroughCells(cell, diagonal);
        return isEmpty(move.target) && isEmpty(move.verticalSide) && isEmpty(move.horizontalSide);
    });
}

int Grid::getClosestEmptyCellNumberNextToGivenCellNumber(int cell, int distance) const {
    const std::vector<int> empty =
        C::nearestRingOf(cell, distance, [this](int candidate) { return isEmpty(candidate); });
    return empty.empty() ? cell : empty[chance_->below(empty.size())];
}

void Grid::changeContent(int cell, C::Content content) {
    Cell& place = cells_[cell];
    // Only black and pending wall count as painted, so an atom moving through empty cells does not
    // trouble the owner. This must be worked out before the old content is overwritten, as must
    // all the bookkeeping below.
    const bool looksChange = isPainted(content) || isPainted(place.content_);
    if (content == C::CONTENT_BLACK_WALL || place.isBlack()) {
        rules.blackWallChanged();
        spaces.blackWallChanged();
    }
    // Adds 1 when black wall comes, takes 1 away when it goes, and adds 0 when black is painted
    // over black.
    blackCells_ += (content == C::CONTENT_BLACK_WALL) - place.isBlack();
    const std::uint32_t column = std::uint32_t{1} << place.colNumber;
    std::uint32_t& row = blackRows_[place.rowNumber];
    // Column 3 is bit 8: set for black wall, cleared for anything else.
    row = content == C::CONTENT_BLACK_WALL ? row | column : row & ~column;
    atomCells_.put(cell, content == C::CONTENT_BALL);
    endCells_.put(cell, colourOfEnd(content).has_value());
    // The old colour is taken out before the new one is put in; the other way round, painting a
    // colour over itself would drop the cell from its set.
    if (const auto colour = colourOfWall(place.content_)) pendingWallCells_[*colour].put(cell, false);
    if (const auto colour = colourOfWall(content)) pendingWallCells_[*colour].put(cell, true);
    place.content_ = content;
    // Told last, so that an owner that looks at the board finds the new content.
    if (looksChange) cellLooksChanged(cell);
}

void Grid::vacate(Cell& cell) {
    changeContent(cell.number, C::CONTENT_NOTHING);
    cell.inhabitant_ = nullptr;
}

void Grid::occupy(MovingThing& thing, int cell) {
    changeContent(cell, thing.typeContent());
    cells_[cell].inhabitant_ = &thing;
}

void Grid::placeContentInCell(C::Content content, int cell) {
    changeContent(cell, content);
    cells_[cell].inhabitant_ = nullptr;
}

void Grid::removeFromCell(C::Content content, int cell) {
    if (cells_[cell].currentContent() == content) vacate(cells_[cell]);
}

// Say atom A goes from cell 40 to 41 but B has entered 40 first: the occupant is then B, and A's
// leaving changes nothing. If the cell was turned into wall meanwhile, removeFromCell finds other
// content and keeps it.
void Grid::leave(const MovingThing& thing, int cell) {
    if (cells_[cell].inhabitant_ == &thing) removeFromCell(thing.typeContent(), cell);
}

void Grid::forgetAllBalls() {
    // vacate takes the cell out of atomCells_ during the walk, so forEach must bear the removal of
    // the cell it is visiting.
    atomCells_.forEach([&](int cell) { vacate(cells_[cell]); });
}

void Grid::forgetTurboBalls() {
    atomCells_.forEach([&](int cell) {
        const Ball* ball = getInhabitantIfBallDirect(cell);
        if (ball && ball->isInAdrenalineTurboMode()) vacate(cells_[cell]);
    });
}

bool Grid::makesBallBounce(Ball& ball, C::Content content) const {
    if (content == C::CONTENT_NOTHING) return false;
    if (content == C::CONTENT_BLACK_WALL) {
        ball.bumpedInto(Ball::Bump::Wall);
    } else if (content == C::CONTENT_BALL) {
        ball.bumpedInto(Ball::Bump::Atom);
    } else if (colourOfEnd(content) && !sensitiveWallbuilderEnds_) {
        ball.bumpedInto(Ball::Bump::End);
    } else {
        // Shielded pending wall turns the atom back without a mark for a bump. Ends also get here
        // when they are sensitive.
        return walls.isShieldedPendingWall(content);
    }
    return true;
}

C::BallBehaviour Grid::ballBounceCheck(Ball& ball, C::Content target, C::Content verticalSide,
                                       C::Content horizontalSide) const {
    // Both sides are asked before they are compared, so that each can leave its mark on the atom.
    // One blocked side gives a plain bounce, whatever the target holds. The target is asked only
    // if both sides are free.
    const bool vertical = makesBallBounce(ball, verticalSide);
    const bool horizontal = makesBallBounce(ball, horizontalSide);
    if (vertical != horizontal) return C::BALL_BEHAVIOUR_BOUNCE;
    return vertical || makesBallBounce(ball, target) ? C::BALL_BEHAVIOUR_BOUNCE_STRAIGHT_ON : C::BALL_BEHAVIOUR_MOVE;
}

void Grid::cellLooksChanged(int cell) const {
    if (owner_) owner_->cellLooksChanged(*this, cell);
}

void Grid::takeStockAgain() {
    rules.takeStockAgain();
}

std::array<bool, C::NEIGHBOURS> Grid::getCellNeighbourDataOnIfTheyAreBlackOrNot(int cell) const {
    std::array<bool, C::NEIGHBOURS> black{};
    for (int neighbour = 0; neighbour < C::NEIGHBOURS; ++neighbour) {
        black[neighbour] = isBlack(C::getNumberOfCellNextToGivenCell(cell, C::NEIGHBOUR_DIRECTIONS[neighbour]));
    }
    return black;
}

// Stops at the first marked cell that is still open, so marks on closed cells after it stay until
// a later call gets that far.
bool Grid::aFrozenSpaceIsStillOpen() {
    for (Cell& cell : cells_) {
        if (cell.frozen_ && !cell.isBlack()) return true;
        cell.frozen_ = false;
    }
    return false;
}

void Grid::renameInhabitants(const std::function<MovingThing*(const MovingThing*)>& copyOf) {
    // The contents stay as they are; only the pointers change, and cells without an occupant are
    // not asked about.
    for (Cell& cell : cells_)
        if (cell.inhabitant_) cell.inhabitant_ = copyOf(cell.inhabitant_);
}
