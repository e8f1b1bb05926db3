/*
 * Scores how much the two halves of a wall wind and pays for their cells only if they wind enough
 * together. The half completed first hands its turns and cells to the other end, whose account
 * then decides.
 */
#include "playfield/DrawingBonus.h"

namespace {

constexpr double turnsNeeded = 2.5;
constexpr double costOfGoingStraight = 0.333333;

}

void DrawingBonus::open() {
    lastStride_.reset();
    movingTurns_ = betterHalfMovingTurns_ = 0.0;
    pendingDrawingBonusCells_ = 0;
}

void DrawingBonus::noteMove(int fromCell, int toCell) {
    const int stride = toCell - fromCell;
    // Three turns and one straight move make 2.67, enough alone; a second straight move leaves
    // 2.33.
    if (lastStride_ && movingTurns_) *movingTurns_ += stride != *lastStride_ ? 1 : -costOfGoingStraight;
    lastStride_ = stride;
}

void DrawingBonus::noteCompletion(int cellsGained, DrawingBonus* partnerStillOut) {
    if (pendingDrawingBonusCells_ == 0 && partnerStillOut) {
        partnerStillOut->betterHalfMovingTurns_ = movingTurns_;
        partnerStillOut->pendingDrawingBonusCells_ += cellsGained;
    } else {
        pendingDrawingBonusCells_ += cellsGained;
    }
}

int DrawingBonus::cellsEarned() const {
    const bool winding =
        movingTurns_ && betterHalfMovingTurns_ && *movingTurns_ + *betterHalfMovingTurns_ >= turnsNeeded;
    return winding ? pendingDrawingBonusCells_ : 0;
}
