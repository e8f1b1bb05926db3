/*
 * Settles what follows when black wall or a teleport changes the spaces: lone special atoms are
 * caught, deserted spaces are filled and cramped atoms are walled in. Changes only raise flags;
 * the work waits for the next stocktaking, which captures first, then fills, then enforces the
 * minimum area and finally informs the owner. Without an owner the board's cells still change, but
 * nobody is told and time never counts as frozen.
 */
#include "rules/SpaceRules.h"

#include <algorithm>
#include <bitset>

#include "playfield/Ball.h"
#include "rules/Grid.h"

namespace {

/// In cells that no atom stands in.
constexpr int minimumArea = 14;
constexpr int freezeTime = 150;
constexpr int deploymentsPerFreeze = 4;
constexpr platform::Millis generalsPause = 300;

// Returns a copy because the span from around() is good only until the next question, while
// callers turn these cells black or hand them on.
std::vector<int> emptyCellsAround(const Grid& grid, int cell) {
    std::vector<int> empty;
    for (const int other : grid.spaces.around(cell)) {
        if (grid.isEmpty(other)) empty.push_back(other);
    }
    return empty;
}

/// The atom in the cell, if it is of one of these kinds, still free, and alone in its space.
Ball* loneAtomIn(const Grid& grid, int cell, std::initializer_list<C::Gfx> kinds) {
    // Captures are looked for at every stocktaking, so the isCaptured() test below keeps an atom
    // from being caught twice.
    Ball* atom = grid.getInhabitantIfBallDirect(cell);
    if (!atom || std::ranges::find(kinds, atom->gfxAppearance()) == kinds.end()) return nullptr;
    return !atom->isCaptured() && grid.spaces.isAlone(cell) ? atom : nullptr;
}

}

SpaceRules::SpaceRules(Grid& grid, const BoardRules& rulesInForce)
    : grid_(grid),
      enforceMinimumArea_(rulesInForce.enforceMinimumArea),
      freezeAtoms_(rulesInForce.freezeAtoms),
      lonelyAtoms_(rulesInForce.lonelyAtoms) {}

// Pending flags and the general's waiting time come along, so the copy still has the same
// unsettled changes to deal with.
SpaceRules::SpaceRules(Grid& grid, const SpaceRules& other)
    : grid_(grid),
      enforceMinimumArea_(other.enforceMinimumArea_),
      freezeAtoms_(other.freezeAtoms_),
      lonelyAtoms_(other.lonelyAtoms_),
      actLikeTeleportOccurred_(other.actLikeTeleportOccurred_),
      generalMayTeleportAgainAfterThisTime_(other.generalMayTeleportAgainAfterThisTime_),
      blackStateChange_(other.blackStateChange_),
      teleportOccurred_(other.teleportOccurred_),
      gottaCheckIfBallsAreInsideASmallSpace_(other.gottaCheckIfBallsAreInsideASmallSpace_) {}

bool SpaceRules::isTimeFrozen() const {
    return grid_.owner() && grid_.owner()->timeIsFrozen();
}

void SpaceRules::makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack() {
    const std::vector<int> deserted = grid_.spaces.desertedCells();
    // Returning here spares the owner a report of an empty fill. Otherwise the list is complete
    // before the first cell turns black, and the owner hears of it once, after the last.
    if (deserted.empty()) return;

    for (const int cell : deserted) grid_.placeContentInCell(C::CONTENT_BLACK_WALL, cell);
    if (BoardOwner* owner = grid_.owner()) owner->spaceFilled(deserted);
}

void SpaceRules::checkForMinimumAreasAndTurnThemBlack() {
    if (!enforceMinimumArea_) return;

    // Walling in one space changes no other, so a space that passes need not be measured again for its other atoms.
    std::bitset<C::CELLS> passed;
    grid_.atomCells().forEach([&](int cell) {
        if (passed[cell]) return;
        // Filling the empty cells can cut atoms of one space off from each other, so captures are
        // looked for at once.
        if (isTooSmall(cell)) {
            wallIn(cell);
            checkIfCapturableBallsWereCaptured();
        } else {
            for (const int other : grid_.spaces.around(cell)) passed.set(other);
        }
    });
}

bool SpaceRules::isTooSmall(int cell) {
    if (grid_.spaces.thereIsConstructionInSameAreaAs(cell)) {
        // A space with an end in it is not judged yet. The flag makes the next stocktaking repeat
        // the fill and this check, even if no atom teleports meanwhile.
        actLikeTeleportOccurred_ = true;
        return false;
    }
    // The weight of 1 leaves out the atoms' own cells: 15 cells with one atom count as 14 and stay
    // open, but with two atoms they count as 13 and are walled in.
    return grid_.spaces.getNumberOfCellsInArea(cell, 1) < minimumArea;
}

void SpaceRules::wallIn(int cell) {
    for (const int empty : emptyCellsAround(grid_, cell)) {
        // The owner is told while the cell is still empty.
        if (BoardOwner* owner = grid_.owner()) owner->cellWalledIn(empty);
        grid_.placeContentInCell(C::CONTENT_BLACK_WALL, empty);
    }
}

void SpaceRules::checkIfCapturableBallsWereCaptured() {
    // The freeze comes first, so that an atom caught by the same wall counts as caught while time stands still.
    if (freezeAtoms_) {
        grid_.atomCells().forEach([&](int cell) {
            if (Ball* atom = loneAtomIn(grid_, cell, {C::GFX_BALL_FREEZE})) captureFreezeAtom(*atom, cell);
        });
    }
    if (lonelyAtoms_) {
        grid_.atomCells().forEach([&](int cell) {
            Ball* atom = loneAtomIn(grid_, cell, {C::GFX_BALL_MEDKIT, C::GFX_BALL_BONUS, C::GFX_BALL_GENERAL});
            if (!atom) return;
            // A general is not captured here; it goes on pulling at later stocktakings for as long
            // as it stays alone.
            if (atom->gfxAppearance() == C::GFX_BALL_GENERAL)
                pullAtomsToGeneral(cell);
            else
                atom->setAsCaptured(isTimeFrozen() ? Ball::CaughtIn::Freeze : Ball::CaughtIn::Play);
        });
    }
}

void SpaceRules::captureFreezeAtom(Ball& atom, int cell) {
    for (const int other : grid_.spaces.around(cell)) grid_.markFrozen(other);
    atom.setAsCaptured(Ball::CaughtIn::Freeze);
    if (BoardOwner* owner = grid_.owner()) owner->freezeAtomCaught(freezeTime, deploymentsPerFreeze);
}

void SpaceRules::pullAtomsToGeneral(int cell) {
    // The comparison is strict: after a pull at 1000 ms the limit is 1300, so 1300 is still too
    // early and 1301 is not.
    if (isTimeFrozen() || grid_.clockMs() <= generalMayTeleportAgainAfterThisTime_) return;
    std::vector<int> room = emptyCellsAround(grid_, cell);
    // Leaves before the pause is set, so a general without room can try again at the next
    // stocktaking.
    if (room.empty()) return;

    generalMayTeleportAgainAfterThisTime_ = grid_.clockMs() + generalsPause;
    if (BoardOwner* owner = grid_.owner()) owner->generalPullsAtomsInto(std::move(room));
}

void SpaceRules::doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(Adrenaline adrenaline) {
    checkIfCapturableBallsWereCaptured();

    if (teleportOccurred_ || actLikeTeleportOccurred_) {
        // Has to be cleared before the minimum-area check, which may raise it again for a space
        // with an end in it; clearing it afterwards would lose that reminder.
        actLikeTeleportOccurred_ = false;
        makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
        checkForMinimumAreasAndTurnThemBlack();
        // Set even if nothing was filled, so the owner is informed after each teleport that is
        // settled.
        blackStateChange_ = true;
        teleportOccurred_ = false;
    }

    if (blackStateChange_) {
        gottaCheckIfBallsAreInsideASmallSpace_ = true;
        if (BoardOwner* owner = grid_.owner()) owner->blackWallSettled(grid_, adrenaline);
        blackStateChange_ = false;
    }
}

// Captures and the report to the owner are certain to run; the fill runs only if a teleport or a
// postponed area check is pending.
void SpaceRules::takeStockAgain() {
    blackStateChange_ = true;
    doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(Adrenaline::Check);
}
