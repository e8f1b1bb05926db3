#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Node.h"
#include "platform/paint/Damage.h"
#include "platform/paint/Raster.h"
#include "platform/paint/ResampledFrames.h"

namespace platform {

/// Paints a display tree. It remembers how everything stood at the last update, which tells it what has changed.
class Compositor {
public:
    /// Shares the pieces that resampling made with others, such as one that paints inside a glow.
    explicit Compositor(std::shared_ptr<ResampledFrames> frames = std::make_shared<ResampledFrames>());
    /// For a tree painted once, as into a picture: its pieces are laid once, so they are not looked over row by row.
    enum class Once { Painted };
    explicit Compositor(Once);
    ~Compositor();

    /// Takes in the tree as it is now, and gives the areas of the screen that look different from the last time.
    /// The matrix maps the root's own coordinates to the screen. The tree, and the bitmaps it shows, must not change
    /// until painting is done.
    std::vector<PixelRect> update(const Node& root, const Matrix& toScreen, const PixelRect& screen);
    /// Painting changes bitmaps of its own, the window's pixels and new pieces, which the tree does not show: once the
    /// areas of the last update are painted, on the thread that updated, the next update need not look again for them
    /// alone.
    void donePainting();
    /// Lays an area of the screen over the target, whose corner lies at (x, y) of the screen.
    void paint(Bitmap& target, const PixelRect& area, int x, int y);
    /// Gives every pixel of the area in the target the screen's own, laid over the colour, whatever the target held.
    void paintOver(Colour behind, Bitmap& target, const PixelRect& area, int x, int y);

private:
    struct Context;
    struct Entry;
    /// A node's content, or a layer made of the items that follow it up to `end`.
    struct Item {
        /// Where it may paint anything.
        PixelRect bounds;
        Entry* entry;
        std::size_t end;
    };
    /// Where each item that no layer holds may paint, and which item it is, in a list of their own: every area of the
    /// screen looks them all over, and following `end` from item to item would wait on each in turn.
    struct Outer {
        PixelRect bounds;
        std::size_t item;
    };

    /// What one item paints of a node: its own content, or, under a glow, its whole tree at once.
    enum class Content { Own, GlowingTree };
    /// Each node keeps an entry for its content and one for a layer of its own.
    enum class EntryOf { Content, Layer };

    void visit(const Node& node, Context context);
    void visitInside(const Node& node, const Context& context);
    void visitLayer(const Node& node, const Context& context);
    void visitContent(const Node& node, const Context& context, Content content);
    Entry& entryFor(const Node& node, EntryOf part);
    void paintItems(std::size_t first, std::size_t end, Bitmap& target, const PixelRect& area, int x, int y);
    void paintItem(std::size_t index, Bitmap& target, const PixelRect& area, int x, int y);
    Raster::Renderer rendererOf(Entry& entry);
    std::shared_ptr<Raster::Pixels> render(Entry& entry, const PixelRect& area, std::shared_ptr<Raster::Pixels> last,
                                           const PixelRect& stale);

    /// What the last update looked at.
    struct Seen {
        const Node* root;
        Matrix toScreen;
        PixelRect screen;
        std::uint64_t changes;
        bool operator==(const Seen&) const = default;
    };

    std::optional<Seen> seen_;
    /// This thread's bitmap revisions as the display was last taken in, from which painting's own are told.
    std::uint64_t ownRevisionsSeen_ = 0;
    std::shared_ptr<ResampledFrames> frames_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries_;
    std::vector<Item> items_;
    std::vector<Outer> outer_;
    Damage damage_;
    std::uint64_t pass_ = 0;
    bool paintsOnce_ = false;
};

}
