#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "art/Lava.h"
#include "platform/Node.h"
#include "shared/Constants.h"

class DrawnPath;
class Zones;

/// The picture of a level's zones and of its drawn path.
class ZoneLayer : public platform::Picture {
public:
    explicit ZoneLayer(int renderScale);

    /// Repaints only the cells whose look has changed.
    void render(const Zones& zones, const DrawnPath& path);
    /// Called at every logic step: the lava churns and flows, and shows it at render steps.
    void churn(bool renderStep);
    /// Each kind of zone's pattern and its line along the zone's sides, above the tints.
    const platform::Picture& marks() const { return marks_; }

private:
    enum class Dot { None, Unfinished, Finished };
    struct Look {
        std::optional<platform::Colour> tint;
        std::optional<art::LavaFlow> lava;
        Dot dot = Dot::None;

        bool operator==(const Look&) const = default;
    };

    void repaintAround(int cell);
    void paintCell(int cell, const platform::PixelRect& clip);
    void paintLava(int cell, const platform::PixelRect& clip);
    void paintDot(int cell, const platform::PixelRect& clip);
    void fill(const platform::PixelRect& area, const platform::PixelRect& clip, platform::Colour colour);
    /// Whether the cell's zone ends at that side: the neighbour there looks otherwise.
    bool endsAt(int cell, C::Direction side) const;
    /// The sides where the cell's zone ends, a bit each, clockwise from north.
    int openSidesOf(int cell) const;
    void paintMarks(int cell);
    const platform::Bitmap& marksFor(platform::Colour tint, int openSides);

    int renderScale_;
    /// Made when there is first something to show.
    std::shared_ptr<platform::Bitmap> pixels_;
    /// Made when there is first lava to show.
    std::shared_ptr<const art::Lava> lava_;
    platform::Picture marks_;
    std::shared_ptr<platform::Bitmap> marksPixels_;
    /// By tint and open sides, made when first needed.
    std::map<std::pair<std::uint32_t, int>, std::shared_ptr<const platform::Bitmap>> marksPictures_;
    std::array<Look, C::CELLS> looks_{};
    std::vector<int> lavaCells_;
    /// Seconds of play, which the lava's look follows.
    double seconds_ = 0;
    std::int64_t groupsPainted_ = 0;
};
