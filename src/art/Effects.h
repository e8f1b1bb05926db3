#pragma once

#include "platform/Bitmap.h"
#include "platform/Drawing.h"
#include "shared/EndColour.h"

/// What is left of a destroyed end, in game pixels around the origin.
namespace art {

/// The shape is 0 to 3.
platform::Drawing drawShard(EndColour colour, int shape);
/// With the origin in its middle, at this many pixels to a game pixel, so that it stays sharp as it swells.
platform::Bitmap paintSmokePuff(EndColour colour);
inline constexpr int smokePuffDetail = 2;

/// The frames of one of the three explosions.
struct ExplosionFrames {
    int born, final;
};
inline constexpr ExplosionFrames explosions[]{{1, 22}, {23, 40}, {41, 58}};
/// At half the size at which it is shown, with pieces of the end that was lost.
platform::Drawing drawExplosion(int frame, EndColour colour);
/// Every frame of an explosion keeps within this of its middle, each way.
inline constexpr double explosionReach = 40;

}
