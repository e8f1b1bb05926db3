#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "art/Lava.h"
#include "art/Pieces.h"
#include "platform/Node.h"
#include "shared/Constants.h"

class DrawnPath;
class Zones;

/// The picture of a level's zones and of its drawn path: a translucent tint for each zone cell with darker edges where
/// the zone ends, and the path's dots. Every level paints into the same bitmap. Above it, in layers of their own,
/// lie the molten rock of lava and the patterns that say what each zone does.
class ZoneLayer : public platform::Picture {
public:
    explicit ZoneLayer(int renderScale);

    /// Repaints only the cells whose look has changed, unless another level painted the tints last.
    void render(const Zones& zones, const DrawnPath& path);
    /// Called at every logic step: the lava churns and flows, and shows it at render steps.
    void churn(bool renderStep);
    /// The player chose another floor while the level shows: the lava glows as it does on that floor.
    void showFloorChange();
    /// The lava's molten rock, through which what lies under it still shows.
    const platform::Picture& molten() const { return molten_; }
    /// Each kind of zone's pattern and its line along the zone's sides, above the tints.
    const platform::Picture& marks() const { return marks_; }

private:
    enum class Dot { None, Unfinished, Finished };
    struct Look {
        std::optional<platform::Colour> tint;
        art::ZoneRole role = art::ZoneRole::ByTint;
        std::optional<art::LavaFlow> lava;
        Dot dot = Dot::None;

        bool operator==(const Look&) const = default;
    };

    /// Takes the shared bitmap of the tints, and the layers above it, when there is first something to show.
    void makeLayers();
    void repaintAround(int cell);
    void paintCell(int cell, const platform::PixelRect& clip);
    void paintMolten(int cell, const platform::PixelRect& clip);
    void fill(const platform::PixelRect& area, const platform::PixelRect& clip, platform::Colour colour);
    /// Whether the cell's zone ends at that side: the neighbour there looks otherwise.
    bool endsAt(int cell, C::Direction side) const;
    /// The sides where the cell's zone ends, a bit each, clockwise from north.
    int openSidesOf(int cell) const;
    void paintMarks(int cell);
    const platform::Bitmap& marksFor(platform::Colour tint, art::ZoneRole role, int openSides);

    int renderScale_;
    /// Held by the shared bitmap while this level painted it last.
    std::shared_ptr<const int> token_ = std::make_shared<const int>();
    std::shared_ptr<platform::Bitmap> pixels_;
    /// Made when there is first lava to show.
    std::shared_ptr<const art::Lava> lava_;
    platform::Picture molten_;
    std::shared_ptr<platform::Bitmap> moltenPixels_;
    platform::Picture marks_;
    std::shared_ptr<platform::Bitmap> marksPixels_;
    /// By tint, role and open sides, made when first needed.
    std::map<std::tuple<std::uint32_t, art::ZoneRole, int>, std::shared_ptr<const platform::Bitmap>> marksPictures_;
    std::array<Look, C::CELLS> looks_{};
    std::vector<int> lavaCells_;
    /// Seconds of play, which the lava's look follows.
    double seconds_ = 0;
    std::int64_t groupsPainted_ = 0;
};
