/*
 * Hands out shared pictures and makes them again only when what is held no longer fits the
 * request. Each request names its render scale, and a mismatch drops the cache's own reference;
 * whoever still holds the old picture keeps it alive. Sheets are kept by kind, drawn pictures by
 * name, chamber-sized layers by whether they are free, and lava by its glow.
 */
#include "game/PictureCache.h"

#include <utility>

#include "art/Lava.h"
#include "art/Sheet.h"
#include "art/StillFrames.h"
#include "game/Animation.h"
#include "platform/Bitmap.h"

std::shared_ptr<art::Sheet> PictureCache::sheet(C::Gfx kind, int renderScale) {
    const int floor = kind == C::GFX_STILL ? getStillGfxBgType() : 1;
    auto& sheet = sheets_[kind];
    if (sheet && sheet->renderScale() == renderScale) {
        // The sheet is shared, so the new floor also reaches those who were handed it earlier.
        sheet->setFloor(floor);
        return sheet;
    }
    sheet = std::make_shared<art::Sheet>(kind, renderScale, floor);
    // The loader asks for these. Every level opens with plain atoms in all phases of their turn, and its first wall
    // lays red and blue pending wall in the middle of a key frame.
    if (kind == C::GFX_BALL) sheet->drawAllFrames();
    if (kind == C::GFX_STILL)
        for (const EndColour colour : {EndColour::Red, EndColour::Blue}) sheet->frame(still::pendingWall(colour));
    return sheet;
}

std::shared_ptr<platform::Bitmap> PictureCache::layer(int renderScale) {
    const int width = C::GAME_WIDTH * renderScale;
    // Comparing widths is enough, as width and height grow by the same factor.
    std::erase_if(layers_, [width](const auto& layer) { return layer->width() != width; });
    // A count of 1 means that only this list holds the layer. The loop must take it by reference,
    // since a copy would raise the count to 2 and no layer would ever seem free.
    for (const auto& layer : layers_)
        if (layer.use_count() == 1) return layer;
    return layers_.emplace_back(std::make_shared<platform::Bitmap>(width, C::GAME_HEIGHT * renderScale));
}

std::shared_ptr<const platform::Bitmap> PictureCache::drawn(const std::string& name, int renderScale,
                                                            const std::function<platform::Bitmap()>& draw) {
    // Stores the new scale and compares the old one in a single step, so a change of scale empties
    // the whole map, not just this name.
    if (std::exchange(drawnScale_, renderScale) != renderScale) drawn_.clear();
    auto& kept = drawn_[name];
    // An entry that is already there wins and draw is not called, so two different pictures must
    // not share a name. If draw throws, the entry stays null and the next request tries again.
    if (!kept) kept = std::make_shared<const platform::Bitmap>(draw());
    return kept;
}

std::shared_ptr<const art::Lava> PictureCache::lava(int renderScale, int floor) {
    const double glow = art::glowOn(floor);
    // Compares the glow and not the floor, so two floors with equal glow share one lava.
    if (!lava_ || lava_->renderScale() != renderScale || lava_->glow() != glow)
        lava_ = std::make_shared<const art::Lava>(renderScale, glow);
    return lava_;
}

PictureCache::SharedLayer& PictureCache::zoneLayer(int renderScale) {
    const int width = C::GAME_WIDTH * renderScale;
    if (!zoneLayer_.bitmap || zoneLayer_.bitmap->width() != width) {
        zoneLayer_.bitmap = std::make_shared<platform::Bitmap>(width, C::GAME_HEIGHT * renderScale);
        // Nobody has painted the new bitmap yet, so the old token must not vouch for it.
        zoneLayer_.owner.reset();
    }
    return zoneLayer_;
}
