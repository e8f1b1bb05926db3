#pragma once

#include <optional>

#include "game/PictureCache.h"

/// What play keeps from game to game. The application object owns it, so a new run starts afresh.
struct Lasting {
    /// The game runs at double speed while the player holds this on.
    bool SPEED_UP = false;
    /// Off, a wall under construction is not painted.
    bool drawPendingWall = true;
    /// Only the first attract game of a run shows the title.
    bool actuallyDrawZorvaneText = true;

    PictureCache pictures;
    /// Which of the three explosions was shown last.
    std::optional<int> lastExplosion;
    /// The heading of a missile whose partner has yet to leave in the opposite direction.
    std::optional<int> lastLaunchAngle;
};
