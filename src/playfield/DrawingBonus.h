#pragma once

#include <optional>

/// Mod DRA rewards winding walls. This is one end's account of its turns and of the cells that its wall has won.
class DrawingBonus {
public:
    /// Starts a new account. An end that was never deployed, because it came with a saved board, earns nothing.
    void open();
    void noteMove(int fromCell, int toCell);
    /// Books a completed half. While the other half is still being built, its end takes the account over.
    void noteCompletion(int cellsGained, DrawingBonus* partnerStillOut);
    /// The cells to pay for when the end leaves; 0 for a wall that is too straight.
    int cellsEarned() const;

private:
    /// The difference between the cell numbers of the last move.
    std::optional<int> lastStride_;
    std::optional<double> movingTurns_;
    std::optional<double> betterHalfMovingTurns_;
    int pendingDrawingBonusCells_ = 0;
};
