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

Grid::Grid(const BoardRules& rulesInForce, BoardOwner* owner, int renderScale, platform::Chance& chance)
    : walls(*this, rulesInForce.shieldedWalls),
      rules(*this, rulesInForce),
      sensitiveWallbuilderEnds(rulesInForce.sensitiveWallbuilderEnds),
      drawBlackWall(rulesInForce.drawBlackWall),
      owner_(owner),
      chance_(&chance),
      renderScale_(renderScale),
      realLevel_(rulesInForce.realLevel) {
    cells.reserve(C::CELLS);
    for (int number = 0; number < C::CELLS; ++number) cells.emplace_back(number);
}

Grid::Grid(const Grid& other)
    : cells(other.cells),
      walls(*this, other.walls),
      spaces(other.spaces, *this),
      rules(*this, other.rules),
      sensitiveWallbuilderEnds(other.sensitiveWallbuilderEnds),
      drawBlackWall(other.drawBlackWall),
      blackStateChange(other.blackStateChange),
      teleportOccurred(other.teleportOccurred),
      gottaCheckIfBallsAreInsideASmallSpace(other.gottaCheckIfBallsAreInsideASmallSpace),
      medkitBallRemovalPendingDestroyedBecause(other.medkitBallRemovalPendingDestroyedBecause),
      bonusBallRemovalPendingDestroyedBecause(other.bonusBallRemovalPendingDestroyedBecause),
      freezeBallRemovalPendingDestroyedBecause(other.freezeBallRemovalPendingDestroyedBecause),
      owner_(nullptr),
      chance_(other.chance_),
      ownClockMs_(other.clockMs()),
      renderScale_(other.renderScale_),
      realLevel_(other.realLevel_),
      firstRandomEmptyCell_(other.firstRandomEmptyCell_),
      blackCells_(other.blackCells_),
      atomCells_(other.atomCells_),
      endCells_(other.endCells_),
      pendingWallCells_(other.pendingWallCells_),
      blackRows_(other.blackRows_) {}

Ball* Grid::getInhabitantIfBallDirect(int cell) const {
    return getCellContent(cell) == C::CONTENT_BALL ? static_cast<Ball*>(cells[cell].inhabitant) : nullptr;
}

Ball* Grid::getInhabitantIfBall(int cell, C::Direction direction) const {
    return getInhabitantIfBallDirect(C::getNumberOfCellNextToGivenCell(cell, direction));
}

std::vector<int> Grid::cellsHolding(C::Content content) const {
    std::vector<int> holding;
    if (const auto colour = colourOfWall(content)) {
        pendingWallCells_[*colour].forEach([&](int cell) { holding.push_back(cell); });
        return holding;
    }
    for (const Cell& cell : cells) {
        if (cell.currentContent() == content) holding.push_back(cell.number);
    }
    return holding;
}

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
    for (const C::Content wanted : {C::CONTENT_NOTHING, C::CONTENT_BLACK_WALL}) {
        for (int step = 0; step < C::CELLS; ++step) {
            const int cell = (scanStart + step) % C::CELLS;
            if (getCellContent(cell) == wanted) return cell;
        }
    }
    return 0;
}

bool Grid::hasFreeCorner(int cell) const {
    return std::ranges::any_of(C::DIAGONAL_DIRECTIONS, [&](C::Direction diagonal) {
        const C::MoveCells move = C::getDestinationCellAndPassthroughCells(cell, diagonal);
        return isEmpty(move.target) && isEmpty(move.verticalSide) && isEmpty(move.horizontalSide);
    });
}

int Grid::getClosestEmptyCellNumberNextToGivenCellNumber(int cell, int distance) const {
    const int middleColumn = C::columnOf(cell);
    const int middleRow = C::rowOf(cell);
    std::vector<int> empty;
    const auto consider = [&](int across, int down) {
        const int candidate = C::colRowToCellNumber(middleColumn + across, middleRow + down);
        if (isEmpty(candidate)) empty.push_back(candidate);
    };
    for (int ring = distance; ring < C::COLUMNS; ++ring) {
        for (int across = 1 - ring; across < ring; ++across) {
            consider(across, -ring);
            consider(across, ring);
        }
        for (int down = -ring; down <= ring; ++down) {
            consider(-ring, down);
            consider(ring, down);
        }
        if (!empty.empty()) return empty[chance_->below(empty.size())];
    }
    return cell;
}

void Grid::changeContent(int cell, C::Content content) {
    Cell& place = cells[cell];
    const bool looksChange = isPainted(content) || isPainted(place.content_);
    if (content == C::CONTENT_BLACK_WALL || place.isBlack()) {
        blackStateChange = true;
        gottaCheckIfBallsAreInsideASmallSpace = true;
        spaces.blackWallChanged();
    }
    blackCells_ += (content == C::CONTENT_BLACK_WALL) - place.isBlack();
    const std::uint32_t column = std::uint32_t{1} << place.colNumber;
    std::uint32_t& row = blackRows_[place.rowNumber];
    row = content == C::CONTENT_BLACK_WALL ? row | column : row & ~column;
    atomCells_.put(cell, content == C::CONTENT_BALL);
    endCells_.put(cell, colourOfEnd(content).has_value());
    if (const auto colour = colourOfWall(place.content_)) pendingWallCells_[*colour].put(cell, false);
    if (const auto colour = colourOfWall(content)) pendingWallCells_[*colour].put(cell, true);
    place.content_ = content;
    if (looksChange) cellLooksChanged(cell);
}

void Grid::vacate(Cell& cell) {
    changeContent(cell.number, C::CONTENT_NOTHING);
    cell.inhabitant = nullptr;
}

void Grid::enter(MovingThing& thing, Cell& cell) {
    changeContent(cell.number, thing.typeContent);
    cell.inhabitant = &thing;
    thing.desiredX = cell.left(renderScale_);
    thing.desiredY = cell.top(renderScale_);
    thing.oldGridPosition = cell.number;
}

void Grid::placeContentInCell(C::Content content, int cell) {
    changeContent(cell, content);
    cells[cell].inhabitant = nullptr;
}

void Grid::removeFromCell(C::Content content, int cell) {
    if (cells[cell].currentContent() == content) vacate(cells[cell]);
}

void Grid::placeInCell(MovingThing& thing, int cell) {
    enter(thing, cells[cell]);
    thing.oldX = thing.desiredX;
    thing.oldY = thing.desiredY;
}

void Grid::moveFromCell(MovingThing& thing, int from, int to) {
    // The cell may have become pending wall, or another atom may have moved into it already.
    if (cells[from].inhabitant == &thing) removeFromCell(thing.typeContent, from);
    thing.oldX = thing.desiredX;
    thing.oldY = thing.desiredY;
    enter(thing, cells[to]);
}

void Grid::forgetBalls(bool turboOnly) {
    atomCells_.forEach([&](int cell) {
        const Ball* ball = getInhabitantIfBallDirect(cell);
        if (!turboOnly || (ball && ball->isInAdrenalineTurboMode())) vacate(cells[cell]);
    });
}

bool Grid::makesBallBounce(Ball& ball, C::Content content) const {
    if (content == C::CONTENT_NOTHING) return false;
    if (content == C::CONTENT_BLACK_WALL) {
        ball.bumpedIntoWall = true;
    } else if (content == C::CONTENT_BALL) {
        ball.bumpedIntoAtom = true;
    } else if (colourOfEnd(content) && !sensitiveWallbuilderEnds) {
        ball.bumpedIntoWallbuilder = true;
    } else {
        return walls.isShieldedPendingWall(content);
    }
    return true;
}

C::BallBehaviour Grid::ballBounceCheck(Ball& ball, C::Content target, C::Content verticalSide,
                                       C::Content horizontalSide) const {
    const bool vertical = makesBallBounce(ball, verticalSide);
    const bool horizontal = makesBallBounce(ball, horizontalSide);
    if (vertical != horizontal) return C::BALL_BEHAVIOUR_BOUNCE;
    return vertical || makesBallBounce(ball, target) ? C::BALL_BEHAVIOUR_BOUNCE_STRAIGHT_ON : C::BALL_BEHAVIOUR_MOVE;
}

void Grid::cellLooksChanged(int cell) const {
    if (owner_) owner_->cellLooksChanged(*this, cell);
}

void Grid::takeStockAgain() {
    blackStateChange = true;
    rules.doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(false);
}

std::array<bool, C::NEIGHBOURS> Grid::getCellNeighbourDataOnIfTheyAreBlackOrNot(int cell) const {
    std::array<bool, C::NEIGHBOURS> black{};
    for (int neighbour = 0; neighbour < C::NEIGHBOURS; ++neighbour) {
        black[neighbour] = isBlack(C::getNumberOfCellNextToGivenCell(cell, C::NEIGHBOUR_DIRECTIONS[neighbour]));
    }
    return black;
}
