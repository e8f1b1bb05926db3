#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Chance.h"
#include "rules/BoardOwner.h"
#include "rules/Cell.h"
#include "rules/CellSet.h"
#include "rules/Geometry.h"
#include "rules/PendingWalls.h"
#include "rules/SpaceRules.h"
#include "rules/Spaces.h"
#include "shared/EndColour.h"

class Ball;
class MovingThing;

/// The board of one level: what stands where, and what an atom runs into.
class Grid {
    /// Indexed by cell number. First, as its parts stand on it.
    std::vector<Cell> cells_;

public:
    /// Without an owner the board plays on unseen and unheard. Where new atoms start and where stuck ones jump to is
    /// drawn from `chance`.
    Grid(const BoardRules& rulesInForce, BoardOwner* owner, platform::Chance& chance);
    /// The copy has no owner, and stays in the key frame in which it was copied. Its cells still name the atoms and
    /// ends of the original: it can tell what stands where and which spaces there are, but what moves or captures them
    /// acts on the original's, until a copy of the play field names its own in them. It draws from the same chance
    /// until it is given its own.
    Grid(const Grid& other);
    Grid& operator=(const Grid&) = delete;

    /// Indexed by cell number.
    const std::vector<Cell>& cells() const { return cells_; }
    const Cell& cell(int number) const { return cells_[number]; }
    /// Hits on the walls under construction, their shields, and their completion or loss.
    PendingWalls walls;
    /// Who shares a space with whom.
    Spaces spaces{*this};
    /// The fill, the minimum area and the captures.
    SpaceRules rules;

    /// Ends bounce no atom, and count as pending wall when one touches them.
    bool sensitiveWallbuilderEnds() const { return sensitiveWallbuilderEnds_; }
    bool drawBlackWall() const { return drawBlackWall_; }

    /// Black wall for any number that is not a cell's.
    C::Content getCellContent(int cell) const {
        return C::isOnBoard(cell) ? cells_[cell].currentContent() : C::CONTENT_BLACK_WALL;
    }
    bool isBlack(int cell) const { return getCellContent(cell) == C::CONTENT_BLACK_WALL; }
    bool isEmpty(int cell) const { return getCellContent(cell) == C::CONTENT_NOTHING; }
    bool holdsAtom(int cell) const { return getCellContent(cell) == C::CONTENT_BALL; }
    Ball* getInhabitantIfBallDirect(int cell) const;
    Ball* getInhabitantIfBall(int cell, C::Direction direction) const;
    int countNumberOfBlackCells() const { return blackCells_; }
    /// The cells that hold an atom.
    const CellSet& atomCells() const { return atomCells_; }
    /// The cells that hold an end.
    const CellSet& endCells() const { return endCells_; }
    /// The black cells of a row, a bit for each column from the lowest.
    std::uint32_t blackColumnsInRow(int row) const { return blackRows_[row]; }
    /// Ascending.
    std::vector<int> cellsHolding(C::Content content) const;

    /// Where a new atom starts: if possible, a cell from which it can move.
    int getNumberOfRandomEmptyCell();
    /// A random empty cell of the nearest square ring that has one, from that distance outward; else the cell itself.
    int getClosestEmptyCellNumberNextToGivenCellNumber(int cell, int distance) const;

    /// The cell keeps its occupant. Tells the owner when the looks change, and takes note of black wall.
    void changeContent(int cell, C::Content content);
    /// The cell loses its occupant.
    void placeContentInCell(C::Content content, int cell);
    /// Empties the cell only if it holds that content.
    void removeFromCell(C::Content content, int cell);
    /// The thing writes its content into the cell and stands in it.
    void occupy(MovingThing& thing, int cell);
    /// The thing moves out of the cell, unless it has become pending wall or another atom has moved into it already.
    void leave(const MovingThing& thing, int cell);
    /// Empties the cells of the atoms that are about to move: all of them, or only those in turbo mode.
    void forgetAllBalls();
    void forgetTurboBalls();

    /// Both also mark on the atom what it bumped into.
    bool makesBallBounce(Ball& ball, C::Content content) const;
    C::BallBehaviour ballBounceCheck(Ball& ball, C::Content target, C::Content verticalSide,
                                     C::Content horizontalSide) const;

    /// Tells the owner that the cell may look different, though its content has not changed.
    void cellLooksChanged(int cell) const;
    /// From here on the board draws from this chance, which must outlive it.
    void drawFrom(platform::Chance& chance) { chance_ = &chance; }
    /// What the board, and all that plays on it, draws from.
    platform::Chance& chance() const { return *chance_; }
    /// The owner's clock; a board without an owner keeps its own, which stands where it was copied until it is set.
    platform::Millis clockMs() const { return owner_ ? owner_->clockMs() : ownClockMs_; }
    void setClock(platform::Millis now) { ownClockMs_ = now; }
    /// Whom the board tells what it does not settle by itself; none for a board that plays unseen.
    BoardOwner* owner() const { return owner_; }
    /// From here on the board tells this owner, and reads its clock.
    void ownedBy(BoardOwner* owner) { owner_ = owner; }
    /// Takes stock as though black wall had come or gone, as after the board has been painted afresh.
    void takeStockAgain();
    /// The cell lies in the space of a captured freeze atom.
    void markFrozen(int cell) { cells_[cell].frozen_ = true; }
    /// The space that one freeze atom leaves behind must not pay for the next. Marks are dropped as their cells close.
    bool aFrozenSpaceIsStillOpen();
    /// A copy of the play field names its own atoms and ends in the cells.
    void renameInhabitants(const std::function<MovingThing*(const MovingThing*)>& copyOf);

    /// Indexed by C::Neighbour. Beyond the edge everything is black.
    std::array<bool, C::NEIGHBOURS> getCellNeighbourDataOnIfTheyAreBlackOrNot(int cell) const;

private:
    int doGetNumberOfRandomEmptyCell() const;
    bool hasFreeCorner(int cell) const;

    void vacate(Cell& cell);

    const bool sensitiveWallbuilderEnds_;
    const bool drawBlackWall_;
    BoardOwner* owner_;
    platform::Chance* chance_;
    platform::Millis ownClockMs_ = 0;
    const bool realLevel_;
    bool firstRandomEmptyCell_ = true;
    // Kept up by every change of content, for the questions that would otherwise look at every cell.
    int blackCells_ = 0;
    CellSet atomCells_, endCells_;
    PerEnd<CellSet> pendingWallCells_;
    std::array<std::uint32_t, C::ROWS> blackRows_{};
};
