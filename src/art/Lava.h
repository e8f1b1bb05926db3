#pragma once

#include <array>
#include <vector>

#include "platform/Bitmap.h"

/// Molten rock for the lava cells, laid over their zone's tint: pictures that tile across the chamber and loop in
/// time, and that the wall and floor under the lava show through.
namespace art {

enum class LavaFlow { Still, East, South };

/// How much of the melt's glow shows over floor 1 to 7: over the darker floors less of it, so that black wall and
/// floor stay apart under lava there too. Its dark flakes of crust show alike on every floor.
double glowOn(int floor);

class Lava {
public:
    /// Takes a moment, so it is made once for each render scale and floor.
    Lava(int renderScale, double glow);

    int renderScale() const { return renderScale_; }
    double glow() const { return glow_; }
    /// Paints an area of the layer, in render pixels, as the lava that lies there looks at that time. Each point of
    /// the chamber always shows the same place of the pattern, so cells of lava join, and lava that has flowed on to
    /// another cell shows what lies there.
    void paint(platform::Bitmap& layer, const platform::PixelRect& area, LavaFlow flow, double seconds) const;
    /// Darkens the lava a little along one side of a cell, 0 to 3 clockwise from north, where it has cooled against
    /// the bank.
    /// The cell's top left corner is at (x, y) in render pixels; only what lies in the clip is touched.
    void coolEdge(platform::Bitmap& layer, int side, int x, int y, const platform::PixelRect& clip) const;

private:
    void copyWrapped(platform::Bitmap& layer, const platform::Bitmap& tile, const platform::PixelRect& area, int shiftX,
                     int shiftY, double opacity) const;

    int renderScale_;
    double glow_;
    /// The crust of still lava at even steps of its loop, shown one fading into the next.
    std::vector<platform::Bitmap> crust_;
    /// Streaks slide on over flowing lava, two layers at different paces, so that it does not look like a belt.
    std::array<platform::Bitmap, 2> eastward_, southward_;
    /// Flowing lava carries its flakes of crust along with the slower streaks; on still lava they lie where they are.
    platform::Bitmap stillFlakes_;
    std::vector<platform::Bitmap> banks_;
};

}
