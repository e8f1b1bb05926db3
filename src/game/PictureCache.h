#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shared/Constants.h"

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
    /// A picture that follows from its name alone, drawn when it is first asked for.
    std::shared_ptr<const platform::Bitmap> drawn(const std::string& name, int renderScale,
                                                  const std::function<platform::Bitmap()>& draw);
    /// Made at the first lava of a run, and again for another floor.
    std::shared_ptr<const art::Lava> lava(int renderScale, int floor);

    /// The zones of every level are painted into this one bitmap, so it shows what the level that painted it last
    /// laid out. That level holds the token named here; a level that finds another's token paints it afresh.
    struct SharedLayer {
        std::shared_ptr<platform::Bitmap> bitmap;
        std::weak_ptr<const int> owner;
    };
    SharedLayer& zoneLayer(int renderScale);

private:
    std::map<C::Gfx, std::shared_ptr<art::Sheet>> sheets_;
    std::vector<std::shared_ptr<platform::Bitmap>> layers_;
    int drawnScale_ = 0;
    std::map<std::string, std::shared_ptr<const platform::Bitmap>, std::less<>> drawn_;
    std::shared_ptr<const art::Lava> lava_;
    SharedLayer zoneLayer_;
};
