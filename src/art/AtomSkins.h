#pragma once

#include "platform/Drawing.h"
#include "shared/Constants.h"

namespace art {

/// An atom's surface laid out like a map of the world: 360 by 180 degrees, with an emblem in the middle.
platform::Drawing drawAtomSkin(C::Gfx kind);

}
