#pragma once

#include "shared/Constants.h"

/// A missile as a saved game holds it.
struct MissileState {
    C::Gfx gfx = C::GFX_MISSILE_RED;
    bool inFlight = false;
    /// In game pixels.
    double x = 0;
    double y = 0;
    double theMaxTurn = 0;
    double angle = 0;
    double acceleration = 0;
    double valueModifier = 0;
    bool hasBounced = false;
};
