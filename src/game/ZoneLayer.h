#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/Node.h"
#include "rules/Constants.h"

class DrawnPath;
class Zones;

/// The picture of a level's zones and of its drawn path.
class ZoneLayer : public platform::Picture {
public:
    explicit ZoneLayer(int renderScale);

    /// Repaints only the cells whose look has changed.
    void render(const Zones& zones, const DrawnPath& path);

private:
    enum class Dot { None, Unfinished, Finished };
    struct Look {
        std::optional<platform::Colour> tint;
        bool lava = false;
        Dot dot = Dot::None;

        bool operator==(const Look&) const = default;
    };

    void repaintAround(int cell);
    void paintCell(int cell, const platform::PixelRect& clip);
    void fill(const platform::PixelRect& area, const platform::PixelRect& clip, platform::Colour colour);

    int renderScale_;
    /// Made when there is first something to show.
    std::shared_ptr<platform::Bitmap> pixels_;
    platform::Bitmap flame_;
    std::array<Look, C::CELLS> looks_{};
};
