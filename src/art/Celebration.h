#pragma once

#include "platform/Drawing.h"

namespace art {

/// A trophy in a burst of rays and confetti.
platform::Drawing drawVictoryBanner(platform::Size size);

}
