#include "platform/paint/Compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/paint/Raster.h"
#include "platform/paint/Resampler.h"
#include "platform/qt/Canvas.h"

namespace platform {
namespace {

constexpr int bitmapTileSize = 64, vectorTileSize = 256, oneTile = 1 << 13;
/// A large picture, such as the board, is laid in larger tiles: an area then crosses fewer of them, and each row of
/// it is copied in fewer pieces.
constexpr int largeTileSize = 128;
/// A small picture, such as an atom, stands on the nearest whole pixel, within half a pixel of its place: one piece
/// of each of its frames is resampled and kept for all that show it, and the few stay in the processor's caches.
/// (A quarter of a pixel kept sixteen of each, which came from memory every frame.) Larger pictures keep their exact
/// place.
constexpr int phasesAPixel = 1, mostPixelsOfASprite = 128 * 128;

bool isUprightRectangle(const Path& mask, const Matrix& matrix) {
    return matrix.isUpright() && mask.segments().size() == 5 && mask == Path::rect(mask.bounds());
}

PixelRect nearestPixels(const Rect& rect) {
    const double left = roundHalfUp(rect.x), top = roundHalfUp(rect.y);
    return PixelRect::around({left, top, roundHalfUp(rect.right()) - left, roundHalfUp(rect.bottom()) - top});
}

Rect paintedBoundsOfTree(const Node& node) {
    Rect box = node.paintedBounds();
    for (const Node* child : node.children()) {
        if (child->visible) box = box.united(child->matrix().mapBounds(paintedBoundsOfTree(*child)));
    }
    return node.glow && !box.isEmpty() ? box.grown(node.glow->blur * 1.5) : box;
}

/// Changes when anything changes that a glow is made from.
std::uint64_t fingerprint(const Node& node) {
    std::uint64_t hash = node.id();
    const auto mix = [&hash](std::uint64_t value) { hash = std::rotl((hash ^ value) * 0x9e3779b97f4a7c15, 29); };
    const auto mixReals = [&mix](std::initializer_list<double> values) {
        for (const double value : values) mix(std::bit_cast<std::uint64_t>(value));
    };
    mix(node.revision());
    if (const Bitmap* bitmap = node.shownBitmap()) mix(bitmap->revision());
    if (node.glow)
        mix(std::bit_cast<std::uint32_t>(node.glow->colour)), mixReals({node.glow->blur, node.glow->strength});
    for (const Node* child : node.children()) {
        if (!child->visible) continue;
        const Rect mask = child->mask ? child->mask->bounds() : Rect{};
        mixReals({child->x, child->y, child->scaleX, child->scaleY, child->rotation, child->alpha, 1.0 * child->grouped,
                  mask.x, mask.y, mask.width, mask.height});
        mix(fingerprint(*child));
    }
    return hash;
}

}

/// What a node inherits.
struct Compositor::Context {
    Matrix matrix;
    double alpha;
    PixelRect clip;
    /// Changes when the node or an ancestor takes another place among its siblings.
    std::uint64_t attachment;
};

/// What is remembered of a node's content, or of its layer.
struct Compositor::Entry {
    enum class Kind { Vector, Resampled, Glowing, Layer };

    /// What the raster was made from.
    struct Look {
        Kind kind;
        Matrix matrix;
        std::uint64_t revision;
        bool operator==(const Look&) const = default;
    };
    /// Where and how the raster is laid on the screen.
    struct Place {
        int x, y;
        double alpha;
        PixelRect bounds;
        std::uint64_t attachment;
        bool operator==(const Place&) const = default;
    };

    const Node* node = nullptr;
    std::uint64_t pass = 0, bitmapRevision = 0;
    std::optional<Look> look;
    Place place{};
    /// Where in the raster a large picture holds anything; beyond it every pixel is clear.
    PixelRect content;
    std::optional<Path> mask;
    Raster raster;
    ResamplingWeights weights;
};

Compositor::Compositor(std::shared_ptr<ResampledFrames> frames) : frames_(std::move(frames)) {}
Compositor::~Compositor() = default;

Compositor::Compositor(Once) : Compositor() {
    paintsOnce_ = true;
}

std::vector<PixelRect> Compositor::update(const Node& root, const Matrix& toScreen, const PixelRect& screen) {
    // Nothing has been assigned since the last look, so everything stands where it stood.
    const Seen seen{&root, toScreen, screen, displayChanges()};
    if (seen_ == seen) {
        ownRevisionsSeen_ = bitmapRevisionsOfThisThread();
        return {};
    }
    seen_ = seen;
    ++pass_;
    items_.clear();
    visit(root, {toScreen, 1, screen, 0});
    outer_.clear();
    for (std::size_t i = 0; i < items_.size(); i = items_[i].end) outer_.push_back({items_[i].bounds, i});
    std::erase_if(entries_, [this](const auto& entry) {
        if (entry.second->pass != pass_) damage_.add(entry.second->place.bounds);
        return entry.second->pass != pass_;
    });
    std::vector<PixelRect> damage = damage_.take();
    for (PixelRect& area : damage) area = area.intersected(screen);
    std::erase(damage, PixelRect{});
    ownRevisionsSeen_ = bitmapRevisionsOfThisThread();
    return damage;
}

void Compositor::donePainting() {
    // Only where every change since the update began is a revision that painting took here: a node assigned, or a
    // picture decoded meanwhile in the background, is looked for at the next update. Each count is read once, the
    // display's first, so that a change coming between the reads is not taken as seen.
    const std::uint64_t changes = displayChanges(), own = bitmapRevisionsOfThisThread();
    if (seen_ && changes - seen_->changes == own - ownRevisionsSeen_) {
        seen_->changes = changes;
        ownRevisionsSeen_ = own;
    }
}

void Compositor::visit(const Node& node, Context context) {
    bool needsLayer = node.grouped && context.alpha < 1;
    if (node.mask) {
        const Rect box = context.matrix.mapBounds(node.mask->bounds());
        const bool clipsOnly = isUprightRectangle(*node.mask, context.matrix);
        context.clip = context.clip.intersected(clipsOnly ? nearestPixels(box) : PixelRect::around(box));
        needsLayer |= !clipsOnly;
    }
    if (context.clip.isEmpty()) return;
    needsLayer  ? visitLayer(node, context)
    : node.glow ? visitContent(node, context, Content::GlowingTree)
                : visitInside(node, context);
}

void Compositor::visitInside(const Node& node, const Context& context) {
    visitContent(node, context, Content::Own);
    for (const Node* child : node.children()) {
        if (!child->visible || !(child->alpha > 0)) continue;
        visit(*child, {child->matrix().then(context.matrix), context.alpha * std::min<double>(child->alpha, 1.0),
                       context.clip, std::max(context.attachment, child->attachment())});
    }
}

void Compositor::visitLayer(const Node& node, const Context& context) {
    Entry& entry = entryFor(node, EntryOf::Layer);
    const std::size_t index = items_.size();
    items_.push_back({});
    const Context inside{context.matrix, 1, context.clip, context.attachment};
    node.glow ? visitContent(node, inside, Content::GlowingTree) : visitInside(node, inside);
    PixelRect bounds;
    for (std::size_t i = index + 1; i < items_.size(); ++i) bounds = bounds.united(items_[i].bounds);
    items_[index] = {bounds, &entry, items_.size()};

    const Entry::Look look{Entry::Kind::Layer, context.matrix, 0};
    const Entry::Place place{0, 0, context.alpha, bounds, context.attachment};
    // What moves within the layer reports its own damage.
    if (entry.look != look || entry.mask != node.mask.get() || entry.place.alpha != place.alpha) {
        damage_.add(entry.place.bounds, bounds);
        entry.look = look;
        entry.mask = node.mask;
        const Rect masked = node.mask ? context.matrix.mapBounds(node.mask->bounds()) : Rect{};
        entry.raster.reset(PixelRect::around(masked), vectorTileSize);
    }
    entry.place = place;
}

void Compositor::visitContent(const Node& node, const Context& context, Content content) {
    const bool withGlow = content == Content::GlowingTree;
    const Rect painted = withGlow ? paintedBoundsOfTree(node) : node.paintedBounds();
    if (painted.isEmpty()) return;
    const Bitmap* const bitmap = withGlow ? nullptr : node.shownBitmap();
    if (!PixelRect::around(context.matrix.mapBounds(painted)).grown(2).intersects(context.clip)) return;

    // Vector content is snapped to whole pixels: it stays crisp, and keeps its raster while it moves.
    const int x = roundHalfUp(context.matrix.tx), y = roundHalfUp(context.matrix.ty);
    Entry::Look look{withGlow ? Entry::Kind::Glowing
                     : bitmap ? Entry::Kind::Resampled
                              : Entry::Kind::Vector,
                     context.matrix, withGlow ? fingerprint(node) : node.revision()};
    look.matrix.tx = bitmap ? look.matrix.tx - x : 0;
    look.matrix.ty = bitmap ? look.matrix.ty - y : 0;
    if (bitmap && bitmap->rect().area() <= mostPixelsOfASprite) {
        look.matrix.tx = std::round(look.matrix.tx * phasesAPixel) / phasesAPixel;
        look.matrix.ty = std::round(look.matrix.ty * phasesAPixel) / phasesAPixel;
    }

    Entry& entry = entryFor(node, EntryOf::Content);
    const bool looksNew = entry.look != look;
    const bool isLarge = bitmap && bitmap->rect().area() > mostPixelsOfASprite;
    if (looksNew) {
        entry.look = look;
        entry.weights.forget();
        const PixelRect bounds = PixelRect::around(look.matrix.mapBounds(painted)).grown(bitmap ? 0 : 1);
        entry.raster.reset(bounds, withGlow  ? oneTile
                                   : isLarge ? largeTileSize
                                   : bitmap  ? bitmapTileSize
                                             : vectorTileSize);
    }
    const Entry::Place place{x, y, context.alpha, entry.raster.bounds().moved(x, y).intersected(context.clip),
                             context.attachment};
    if (looksNew || entry.place != place) {
        damage_.add(entry.place.bounds, place.bounds);
        entry.place = place;
    }
    if (bitmap && !looksNew && bitmap->revision() != entry.bitmapRevision) {
        for (const PixelRect& change : bitmap->changesSince(entry.bitmapRevision)) {
            const PixelRect reach = reachOf(change, look.matrix);
            entry.raster.invalidate(reach);
            damage_.add(reach.moved(x, y).intersected(place.bounds));
        }
    }
    // A picture of the level that is mostly clear, such as its zones: a damaged area need not look at its tiles there.
    if (isLarge && (looksNew || bitmap->revision() != entry.bitmapRevision)) {
        const PixelRect held = bitmap->knownContent(bitmap->rect());
        entry.content = held.isEmpty() ? PixelRect{} : reachOf(held, look.matrix);
    }
    entry.bitmapRevision = bitmap ? bitmap->revision() : 0;
    const PixelRect laid = isLarge ? entry.content.moved(x, y).intersected(place.bounds) : place.bounds;
    items_.push_back({laid, &entry, items_.size() + 1});
}

Compositor::Entry& Compositor::entryFor(const Node& node, EntryOf part) {
    std::unique_ptr<Entry>& entry = entries_[node.id() * 2 + (part == EntryOf::Layer)];
    if (!entry) entry = std::make_unique<Entry>();
    entry->node = &node;
    entry->pass = pass_;
    return *entry;
}

void Compositor::paint(Bitmap& target, const PixelRect& area, int x, int y) {
    paintItems(0, items_.size(), target, area, x, y);
}

Raster::Renderer Compositor::rendererOf(Entry& entry) {
    return [this, &entry](const PixelRect& tile, std::shared_ptr<Raster::Pixels> last, const PixelRect& stale) {
        return render(entry, tile, std::move(last), stale);
    };
}

void Compositor::paintOver(Colour behind, Bitmap& target, const PixelRect& area, int x, int y) {
    // Most items lie outside a small area: its edges are worked out once, and painting cannot move them.
    const int left = area.x, top = area.y, right = area.right(), bottom = area.bottom();
    const auto meets = [=](const Outer& outer) {
        return outer.bounds.x < right && outer.bounds.right() > left && outer.bounds.y < bottom &&
               outer.bounds.bottom() > top;
    };
    const auto first = std::ranges::find_if(outer_, meets);
    // Mostly the board lies under all of the area, and then the colour would only be painted over.
    const bool isCovered = [&] {
        if (first == outer_.end() || first->bounds.intersected(area) != area) return false;
        Entry& lowest = *items_[first->item].entry;
        return lowest.look->kind != Entry::Kind::Layer && lowest.place.alpha >= 1 &&
               lowest.raster.isOpaqueOver(area.moved(-lowest.place.x, -lowest.place.y), rendererOf(lowest));
    }();
    if (!isCovered) target.fill(area.moved(-x, -y), behind);
    for (auto outer = first; outer != outer_.end(); ++outer) {
        if (meets(*outer)) paintItem(outer->item, target, area, x, y);
    }
}

void Compositor::paintItems(std::size_t first, std::size_t end, Bitmap& target, const PixelRect& area, int x, int y) {
    for (std::size_t i = first; i < end; i = items_[i].end) {
        if (items_[i].bounds.intersects(area)) paintItem(i, target, area, x, y);
    }
}

void Compositor::paintItem(std::size_t index, Bitmap& target, const PixelRect& area, int x, int y) {
    const Item& item = items_[index];
    const PixelRect part = item.bounds.intersected(area);
    Entry& entry = *item.entry;
    const Entry::Place& place = entry.place;
    const Raster::Renderer renderer = rendererOf(entry);
    if (entry.look->kind != Entry::Kind::Layer) {
        entry.raster.paint(part.moved(-place.x, -place.y), target, place.x - x, place.y - y, place.alpha, renderer);
        return;
    }
    Bitmap layer(part.width, part.height);
    paintItems(index + 1, item.end, layer, part, part.x, part.y);
    if (entry.mask && !isUprightRectangle(*entry.mask, entry.look->matrix)) {
        Bitmap mask(part.width, part.height);
        entry.raster.paint(part, mask, -part.x, -part.y, 1, renderer);
        layer.keepThrough(mask);
    }
    target.blend(layer, part.x - x, part.y - y, place.alpha);
}

std::shared_ptr<Raster::Pixels> Compositor::render(Entry& entry, const PixelRect& area,
                                                   std::shared_ptr<Raster::Pixels> last, const PixelRect& stale) {
    const Node& node = *entry.node;
    const Matrix& matrix = entry.look->matrix;
    const bool isResampled = entry.look->kind == Entry::Kind::Resampled;
    const Bitmap* const source = node.shownBitmap();
    const ResampledFrames::Key key =
        isResampled ? ResampledFrames::Key{source->revision(), source->width(),    source->height(),
                                           area.width,         area.height,        matrix.a,
                                           matrix.d,           matrix.tx - area.x, matrix.ty - area.y}
                    : ResampledFrames::Key{};
    // Only sprites: the pieces of a large picture are seldom shown twice alike.
    const bool isShared = isResampled && matrix.isUpright() && source->rect().area() <= mostPixelsOfASprite;
    // A kept piece is what resampling would make, even where the picture is clear; and it is found far sooner than
    // its reach in the picture.
    if (isShared) {
        if (auto kept = frames_->find(key)) return kept;
    }
    const bool fits =
        last && last.use_count() == 1 && last->bitmap.width() == area.width && last->bitmap.height() == area.height;
    // A large picture, such as the board, changes a few cells at a time: only the stale part of a tile is resampled
    // again, and a pixel comes out the same in any piece.
    if (isResampled && !isShared && fits && stale != area) {
        Bitmap part = Bitmap::unfilled(stale.width, stale.height);
        resample(*source, matrix, part, stale.x, stale.y, &entry.weights);
        last->bitmap.copy(part, stale.x - area.x, stale.y - area.y);
        last->remade(stale.moved(-area.x, -area.y));
        return last;
    }
    if (isResampled && source->isKnownClear(reachOf(area, matrix.inverted()))) return nullptr;
    const Matrix toTile = matrix.then(Matrix::translation(-area.x, -area.y));
    // Resampling sets every pixel, so a new tile for it is not cleared first; elsewhere clearing costs nothing where
    // the last pixels were clear already. Pixels that another raster shares are left as they are.
    Bitmap tile = fits          ? std::move(last->bitmap)
                  : isResampled ? Bitmap::unfilled(area.width, area.height)
                                : Bitmap(area.width, area.height);
    if (fits && !isResampled) tile.clear();
    switch (entry.look->kind) {
    case Entry::Kind::Resampled: resample(*source, matrix, tile, area.x, area.y, &entry.weights); break;
    case Entry::Kind::Layer: tile.draw(Drawing().fill(*entry.mask, rgb(0xffffff)), toTile); break;
    case Entry::Kind::Vector: {
        Canvas canvas(tile, tile.rect(), toTile);
        node.paint(canvas);
        break;
    }
    case Entry::Kind::Glowing: {
        Compositor inside(frames_);
        inside.visitInside(node, {toTile, 1, tile.rect(), 0});
        inside.paint(tile, tile.rect(), 0, 0);
        tile.glow({node.glow->colour, node.glow->blur * std::hypot(matrix.a, matrix.b), node.glow->strength});
        break;
    }
    }
    // A kept piece is laid again and again.
    auto made = std::make_shared<Raster::Pixels>(std::move(tile), isShared || !paintsOnce_);
    if (isShared) frames_->keep(key, made);
    return made;
}

}
