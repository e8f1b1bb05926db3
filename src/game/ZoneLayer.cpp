#include "game/ZoneLayer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "art/Pieces.h"
#include "game/Animation.h"
#include "game/DrawnPath.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "game/PictureCache.h"
#include "game/Zones.h"
#include "platform/Bitmap.h"
#include "rules/Geometry.h"

using platform::Colour;
using platform::PixelRect;

namespace {
/// Only the first digit of each channel shows, so keys that differ in the others name zones that look alike.
Colour tintOf(std::string_view key) {
    const Colour full = Colour::fromHex(key).value_or(Colour{});
    const auto coarse = [](int channel) { return static_cast<std::uint8_t>(channel / 16 * 17); };
    return {coarse(full.r), coarse(full.g), coarse(full.b), 0x44};
}

Colour edgeOf(Colour tint) {
    const auto halved = [](int channel) { return static_cast<std::uint8_t>(channel / 2); };
    return {halved(tint.r), halved(tint.g), halved(tint.b), 0x88};
}

PixelRect inPixels(const PixelRect& area, int renderScale) {
    return {area.x * renderScale, area.y * renderScale, area.width * renderScale, area.height * renderScale};
}

PixelRect areaOf(int cell) {
    return {C::columnOf(cell) * C::CELL_WIDTH, C::rowOf(cell) * C::CELL_HEIGHT, C::CELL_WIDTH, C::CELL_HEIGHT};
}

/// The strip that lies across one side of a cell.
struct Side {
    C::Direction direction;
    PixelRect strip;
};
constexpr Side sides[] = {
    {C::DIRECTION_NORTH, {0, -1, C::CELL_WIDTH, 2}},
    {C::DIRECTION_EAST, {C::CELL_WIDTH - 1, 0, 2, C::CELL_HEIGHT}},
    {C::DIRECTION_SOUTH, {0, C::CELL_HEIGHT - 1, C::CELL_WIDTH, 2}},
    {C::DIRECTION_WEST, {-1, 0, 2, C::CELL_HEIGHT}},
};
constexpr PixelRect dot{11, 7, 10, 10};

/// The cell and those around it, row by row.
template <typename Visit>
void forEachNear(int cell, Visit visit) {
    for (const int rows : {-1, 0, 1})
        for (const int columns : {-1, 0, 1}) {
            const int near = C::colRowToCellNumber(C::columnOf(cell) + columns, C::rowOf(cell) + rows);
            if (near != C::NO_CELL) visit(near);
        }
}

art::ZoneRole roleOf(const ZoneMeaning& meaning) {
    // A zone that wins the room for atoms of one colour and loses it for the other is a goal to the player.
    return meaning.goal ? art::ZoneRole::Goal : meaning.hazard ? art::ZoneRole::Hazard : art::ZoneRole::ByTint;
}

std::optional<art::LavaFlow> flowOf(const C::LavaKind* kind) {
    if (!kind) return std::nullopt;
    return kind->letter == '>'   ? art::LavaFlow::East
           : kind->letter == 'v' ? art::LavaFlow::South
                                 : art::LavaFlow::Still;
}

/// Each cell of flowing lava is painted again this often, whatever the frame rate, and still lava, whose crust heaves
/// slowly, half as often; the rows take turns, so that every frame carries an even share. The eye does not tell it
/// from painting all of it at every frame.
constexpr int lavaRepaintsPerSecond = 12, lavaGroups = 10;
constexpr double secondsPerLogicStep = 1.0 / 120;
}

ZoneLayer::ZoneLayer(int renderScale) : renderScale_(renderScale) {
    setScale(1.0 / renderScale);
    takesPointer = false;
    molten_.takesPointer = false;
    marks_.takesPointer = false;
    addChild(molten_);
    addChild(marks_);
}

void ZoneLayer::render(const Zones& zones, const DrawnPath& path) {
    std::array<Look, C::CELLS> looks{};
    for (std::size_t cell = 0; cell < zones.cells().size(); ++cell)
        if (const Highlight& highlight = zones.cells()[cell]; highlight.enabled)
            looks[cell] = {tintOf(highlight.color),
                           highlight.lava() ? art::ZoneRole::ByTint : roleOf(zones.meaningOf(static_cast<int>(cell))),
                           flowOf(highlight.lava())};
    for (const int cell : path.cells()) looks[cell].dot = path.isFinished() ? Dot::Finished : Dot::Unfinished;
    lavaCells_.clear();
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (looks[cell].lava) lavaCells_.push_back(cell);

    looks_.swap(looks);
    // While pictures are not painted the looks alone are kept: no pixels are made, so no lava churns on them either.
    if (!platform::paintsPictures()) return;
    // The first render of a level, or one after another level painted the shared tints, starts from a clear layer.
    PictureCache::SharedLayer& shared = zvc->lasting().pictures.zoneLayer(renderScale_);
    if (shared.owner.lock() != token_) {
        shared.owner = token_;
        makeLayers();
        pixels_->clear();
        marksPixels_->clear();
        if (moltenPixels_) moltenPixels_->clear();
        const PixelRect all{0, 0, C::GAME_WIDTH, C::GAME_HEIGHT};
        for (int cell = 0; cell < C::CELLS; ++cell) paintCell(cell, all);
        for (const int cell : lavaCells_) paintMolten(cell, all);
        for (int cell = 0; cell < C::CELLS; ++cell)
            if (looks_[cell].tint) paintMarks(cell);
        return;
    }
    // Marks keep within their own cells, so each is drawn once however many of its neighbours changed.
    std::array<bool, C::CELLS> marksChange{};
    const auto repaint = [this, &marksChange](int cell) {
        repaintAround(cell);
        forEachNear(cell, [&marksChange](int near) { marksChange[near] = true; });
    };
    std::vector<int> banksMoved;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (looks_[cell] == looks[cell]) continue;
        repaint(cell);
        // The molten rock keeps clear of the edges, which follow the neighbours.
        for (const Side& side : sides) {
            const int neighbour = C::getNumberOfCellNextToGivenCell(cell, side.direction);
            if (neighbour != C::NO_CELL && looks_[neighbour].lava) banksMoved.push_back(neighbour);
        }
    }
    for (const int cell : banksMoved) repaint(cell);
    // Their lines follow the neighbours.
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (marksChange[cell]) paintMarks(cell);
}

void ZoneLayer::makeLayers() {
    if (pixels_) return;
    pixels_ = zvc->lasting().pictures.zoneLayer(renderScale_).bitmap;
    setBitmap(pixels_);
    marksPixels_ = zvc->lasting().pictures.layer(renderScale_);
    marksPixels_->clear();
    marks_.setBitmap(marksPixels_);
}

void ZoneLayer::repaintAround(int cell) {
    makeLayers();
    // Edges reach a pixel into the neighbours, and where they overlap the later cell's stays.
    const PixelRect clip = areaOf(cell).grown(1);
    fill(clip, clip, {});
    if (moltenPixels_) moltenPixels_->clear(inPixels(clip, renderScale_));
    forEachNear(cell, [this, &clip](int near) {
        paintCell(near, clip);
        if (looks_[near].lava) paintMolten(near, clip);
    });
}

/// The tint, the edges and the path's dot, as they are laid out for every zone.
void ZoneLayer::paintCell(int cell, const PixelRect& clip) {
    const Look& look = looks_[cell];
    const PixelRect area = areaOf(cell);
    if (look.tint) {
        fill(area, clip, *look.tint);
        for (const Side& side : sides) {
            if (endsAt(cell, side.direction)) fill(side.strip.moved(area.x, area.y), clip, edgeOf(*look.tint));
        }
    }
    const Dot shown = look.dot;
    if (shown != Dot::None) fill(dot.moved(area.x, area.y), clip, platform::rgb(0x000000));
    if (shown == Dot::Finished) fill(dot.grown(-3).moved(area.x, area.y), clip, platform::rgb(0xffffff));
}

void ZoneLayer::churn(bool renderStep) {
    seconds_ += secondsPerLogicStep;
    if (!renderStep || lavaCells_.empty() || !moltenPixels_) return;
    const auto due = static_cast<std::int64_t>(seconds_ * lavaRepaintsPerSecond * lavaGroups);
    groupsPainted_ = std::max(groupsPainted_, due - lavaGroups);
    for (; groupsPainted_ < due; ++groupsPainted_) {
        const bool stillLavaToo = groupsPainted_ / lavaGroups % 2 == 0;
        for (const int cell : lavaCells_) {
            if (C::rowOf(cell) % lavaGroups != groupsPainted_ % lavaGroups) continue;
            if (looks_[cell].lava == art::LavaFlow::Still && !stillLavaToo) continue;
            paintMolten(cell, areaOf(cell));
        }
    }
}

void ZoneLayer::showFloorChange() {
    lava_.reset();
    if (!moltenPixels_) return;
    const PixelRect all{0, 0, C::GAME_WIDTH, C::GAME_HEIGHT};
    for (const int cell : lavaCells_) paintMolten(cell, all);
}

/// Within the edges that the cell shows, so that they stay as they are, and one body across the cells of a run.
void ZoneLayer::paintMolten(int cell, const PixelRect& clip) {
    if (!lava_) lava_ = zvc->lasting().pictures.lava(renderScale_, getStillGfxBgType());
    if (!moltenPixels_) {
        moltenPixels_ = zvc->lasting().pictures.layer(renderScale_);
        moltenPixels_->clear();
        molten_.setBitmap(moltenPixels_);
    }
    const Look& look = looks_[cell];
    const PixelRect area = areaOf(cell);
    PixelRect inside = area;
    int banks = 0;
    for (std::size_t index = 0; index < std::size(sides); ++index) {
        const Side& side = sides[index];
        if (!endsAt(cell, side.direction)) continue;
        banks |= 1 << index;
        const PixelRect strip = side.strip.moved(area.x, area.y);
        if (side.direction == C::DIRECTION_NORTH)
            inside = {inside.x, strip.bottom(), inside.width, inside.bottom() - strip.bottom()};
        if (side.direction == C::DIRECTION_SOUTH) inside.height = strip.y - inside.y;
        if (side.direction == C::DIRECTION_WEST)
            inside = {strip.right(), inside.y, inside.right() - strip.right(), inside.height};
        if (side.direction == C::DIRECTION_EAST) inside.width = strip.x - inside.x;
    }
    const PixelRect part = inside.intersected(clip);
    if (part.isEmpty()) return;
    const int s = renderScale_;
    const PixelRect pixels = inPixels(part, s);
    lava_->paint(*moltenPixels_, pixels, *look.lava, seconds_);
    for (int side = 0; side < 4; ++side)
        if (banks >> side & 1) lava_->coolEdge(*moltenPixels_, side, area.x * s, area.y * s, pixels);
    // The path's dot shows through.
    if (look.dot != Dot::None) moltenPixels_->clear(inPixels(dot.grown(1).moved(area.x, area.y).intersected(part), s));
}

bool ZoneLayer::endsAt(int cell, C::Direction side) const {
    const int neighbour = C::getNumberOfCellNextToGivenCell(cell, side);
    return neighbour != C::NO_CELL && looks_[neighbour].tint != looks_[cell].tint;
}

int ZoneLayer::openSidesOf(int cell) const {
    int open = 0;
    for (std::size_t side = 0; side < std::size(sides); ++side)
        if (endsAt(cell, sides[side].direction)) open |= 1 << side;
    return open;
}

void ZoneLayer::paintMarks(int cell) {
    const Look& look = looks_[cell];
    const PixelRect area = areaOf(cell);
    const int s = renderScale_;
    marksPixels_->clear({area.x * s, area.y * s, area.width * s, area.height * s});
    if (!look.tint) return;
    marksPixels_->blend(marksFor(*look.tint, look.role, openSidesOf(cell)), area.x * s, area.y * s);
    // The drawn path's dots stay clear of them.
    if (look.dot != Dot::None) {
        const PixelRect hole = dot.grown(1).moved(area.x, area.y);
        marksPixels_->clear({hole.x * s, hole.y * s, hole.width * s, hole.height * s});
    }
}

const platform::Bitmap& ZoneLayer::marksFor(Colour tint, art::ZoneRole role, int openSides) {
    const art::Rgb rgb = std::uint32_t{tint.r} << 16 | std::uint32_t{tint.g} << 8 | tint.b;
    auto& place = marksPictures_[{rgb, role, openSides}];
    // Every level of the run draws the same few, so the run keeps them.
    if (!place) {
        place = zvc->lasting().pictures.drawn(
            "zone marks " + std::to_string(rgb) + "/" + std::to_string(static_cast<int>(role)) + "/" +
                std::to_string(openSides),
            renderScale_, [&] {
                platform::Bitmap marks(C::CELL_WIDTH * renderScale_, C::CELL_HEIGHT * renderScale_);
                marks.draw(art::drawZoneMarks(rgb, role, openSides), platform::Matrix::scaling(renderScale_));
                return marks;
            });
    }
    return *place;
}

void ZoneLayer::fill(const PixelRect& area, const PixelRect& clip, Colour colour) {
    const PixelRect part = area.intersected(clip);
    if (part.isEmpty()) return;
    const int s = renderScale_;
    pixels_->fill({part.x * s, part.y * s, part.width * s, part.height * s}, colour);
}
