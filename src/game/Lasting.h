#pragma once

/// What play keeps from game to game. The application object owns it, so a new run starts afresh.
struct Lasting {
    /// The game runs at double speed while the player holds this on.
    bool SPEED_UP = false;
    /// Off, a wall under construction is not painted.
    bool drawPendingWall = true;
};
