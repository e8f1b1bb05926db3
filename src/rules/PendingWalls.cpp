/*
 * Decides what happens to walls under construction when an atom runs into them. A hit either uses
 * up a colour's shield or records where the wall was destroyed; the cells change only when
 * turnBlack or clearAway is called.
 */
#include "rules/PendingWalls.h"

#include "rules/Grid.h"

PendingWalls::PendingWalls(Grid& grid, bool shielded) : shieldedWalls(shielded), grid_(grid) {}

PendingWalls::PendingWalls(Grid& grid, const PendingWalls& other)
    : shieldedWalls(other.shieldedWalls),
      pretendShieldDoesntBounce(other.pretendShieldDoesntBounce),
      hitOnKeyFrameNumber(other.hitOnKeyFrameNumber),
      grid_(grid),
      destroyedOrigin_(other.destroyedOrigin_),
      keyFrameWithoutOwner_(other.keyFrameNumber()) {}

// A board without an owner has no running clock, so it uses the number taken when it was copied.
int PendingWalls::keyFrameNumber() const {
    return grid_.owner() ? grid_.owner()->keyFrameNumber() : keyFrameWithoutOwner_;
}

bool PendingWalls::isShieldedPendingWall(C::Content content) const {
    if (!shieldedWalls || pretendShieldDoesntBounce) return false;
    const auto colour = colourOfWall(content) ? colourOfWall(content) : colourOfEnd(content);
    return colour && shieldHolds(*colour);
}

// A shield that was used up still holds for the rest of that key frame. After a hit in frame 40,
// another in 40 does no harm, but one in 41 destroys the wall.
bool PendingWalls::shieldHolds(EndColour colour) const {
    return hasIntactShield(colour) || hitOnKeyFrameNumber[colour] == keyFrameNumber();
}

// Gathers cells by colour first, so one move hits each colour at most once, even when it touches
// several of its cells. A wall cell takes precedence over an end.
void PendingWalls::redBlueYellowGreenWallDestructionCheck(const C::MoveCells& move) {
    PerEnd<std::optional<int>> wallCell, endCell;
    for (const int cell : {move.target, move.verticalSide, move.horizontalSide}) {
        const C::Content content = grid_.getCellContent(cell);
        if (const auto colour = colourOfWall(content); colour && !wallCell[*colour]) wallCell[*colour] = cell;
        if (const auto colour = colourOfEnd(content); colour && grid_.sensitiveWallbuilderEnds())
            endCell[*colour] = cell;
    }
    for (const EndColour colour : allEndColours) {
        if (const auto cell = wallCell[colour] ? wallCell[colour] : endCell[colour]) hit(colour, *cell);
    }
}

void PendingWalls::hit(EndColour colour, int cell) {
    // Must be tested before shieldHolds, which is also true for an intact shield and would leave
    // the hit unrecorded.
    if (hasIntactShield(colour)) {
        hitOnKeyFrameNumber[colour] = keyFrameNumber();
        redrawCellsDueToShieldHit(colour);
    } else if (!shieldHolds(colour)) {
        destroyedOrigin_[colour] = cell;
    }
}

void PendingWalls::redrawCellsDueToShieldHit(EndColour colour) {
    if (BoardOwner* owner = grid_.owner()) owner->shieldTookHit();
    const C::Content wall = wallContent(colour);
    for (const int cell : grid_.cellsHolding(wall)) grid_.cellLooksChanged(cell);
}

void PendingWalls::forgetHits(EndColour colour) {
    destroyedOrigin_[colour].reset();
    hitOnKeyFrameNumber[colour].reset();
}

// The cells are replaced before the owner is told, so it finds the finished wall on the board.
void PendingWalls::turnBlack(EndColour colour) {
    replaceWith(colour, C::CONTENT_BLACK_WALL);
    if (grid_.owner()) grid_.owner()->wallBuilt();
}

void PendingWalls::clearAway(EndColour colour) {
    replaceWith(colour, C::CONTENT_NOTHING);
}

void PendingWalls::replaceWith(EndColour colour, C::Content content) {
    for (const int cell : grid_.cellsHolding(wallContent(colour))) grid_.placeContentInCell(content, cell);
}
