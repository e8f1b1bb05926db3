#pragma once

#include <vector>

class Level;

/// Mod DRA: the path that the player draws from wall to wall, for the ends to build along.
class DrawnPath {
public:
    explicit DrawnPath(Level& level) : level_(level) {}

    enum class Pen { Down, Moving };
    void drawWall(int column, int row, Pen pen);
    void drawWallComplete();
    /// It takes two of these to discard a path.
    void drawWallAbort();
    void finishedDeployingWallbuilders();

    /// Cell numbers in drawing order; each is a side neighbour of the one before.
    const std::vector<int>& cells() const { return cells_; }
    /// The path reaches a wall and may be built.
    bool isFinished() const { return finished_; }
    /// The path has been released and waits for its ends.
    bool isPendingDeployment() const { return pendingDeployment_; }

private:
    void begin(int column, int row);
    void extendTo(int column, int row);
    enum class Order { ColumnsFirst, RowsFirst };
    bool continuePathTo(int column, int row, Order order);
    bool putInDrawPath(int column, int row);
    bool isBlack(int column, int row) const;
    void discard();

    Level& level_;
    std::vector<int> cells_;
    bool finished_ = false;
    bool abortArmed_ = false;
    /// While set, only a press can begin a path.
    bool hasBegun_ = false;
    bool pendingDeployment_ = false;
};
