#pragma once

#include <functional>
#include <vector>

#include "platform/paint/Compositor.h"

namespace platform {

/// The stage as a window of some size shows it: scaled to fit, centred on black, and not cut off at its edges.
class Screen {
public:
    /// Gets the pixels for an area of the window; they begin at the bitmap's corner.
    using Sink = std::function<void(const Bitmap& pixels, const PixelRect& area)>;

    void resize(int width, int height);
    /// The next update gives the whole window.
    void invalidate() { isStale_ = true; }
    PixelRect rect() const { return rect_; }
    Point toStage(Point windowPixel) const { return fromStage().inverted().map(windowPixel); }

    /// The areas that look different from the last update. Paint them before the tree changes again.
    std::vector<PixelRect> update();
    void paint(const PixelRect& area, const Sink& sink);
    /// Paints the area straight into a picture of the whole window, which is not touched elsewhere.
    void paint(const PixelRect& area, Bitmap& window);
    /// Once every area of the last update is painted: what painting itself changed is not looked at again.
    void donePainting() { compositor_.donePainting(); }
    /// Brings a picture of the whole window up to date, and gives the areas that it painted.
    std::vector<PixelRect> refresh(Bitmap& picture);

private:
    Matrix fromStage() const;

    PixelRect rect_;
    bool isStale_ = false;
    Compositor compositor_;
    Bitmap piece_{512, 128};
};

}
