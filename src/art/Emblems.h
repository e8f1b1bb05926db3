#pragma once

#include "platform/Path.h"

/// Small outlines that several pictures share, centred on the origin and reaching about 1 from it.
namespace art::emblem {

platform::Path star(int points, double waist);
platform::Path bolt();
/// 0 a disc, 1 a diamond, 2 a triangle, 3 a square. Each end wears one, for players who confuse their colours.
platform::Path token(int shape);

platform::Path placed(const platform::Path& emblem, platform::Point centre, double radius);

}
