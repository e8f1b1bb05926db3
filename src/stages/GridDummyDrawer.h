#pragma once

class Grid;

/// Stamps black wall on a fresh board, before anything else is placed on it.
namespace GridDummyDrawer {

struct Stamps {
    /// The title the first time in a run, a random stage after that.
    bool titleOrMap = false;
    bool randomMap = false;
    bool helpfulStart = false;
    /// The thickness of the frame at the top and the bottom.
    int frameRows = 0;
    /// The thickness of the frame at the left and the right.
    int frameColumns = 0;
};

void stamp(Grid& grid, const Stamps& stamps);

}
