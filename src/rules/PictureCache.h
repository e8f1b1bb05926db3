#pragma once

#include <map>
#include <memory>
#include <vector>

#include "rules/Constants.h"

namespace art {
class Lava;
class Sheet;
}
namespace platform {
class Bitmap;
}

/// The pictures that are costly to make, kept for the whole run at the render scale that was last asked for.
class PictureCache {
public:
    /// The still sheet comes with the entered profile's floor.
    std::shared_ptr<art::Sheet> sheet(C::Gfx kind, int renderScale);
    /// A bitmap as large as the chamber that nobody else holds. It may still show what its last holder drew.
    std::shared_ptr<platform::Bitmap> layer(int renderScale);
    /// Made at the first lava of a run.
    std::shared_ptr<const art::Lava> lava(int renderScale);

private:
    std::map<C::Gfx, std::shared_ptr<art::Sheet>> sheets_;
    std::vector<std::shared_ptr<platform::Bitmap>> layers_;
    std::shared_ptr<const art::Lava> lava_;
};
