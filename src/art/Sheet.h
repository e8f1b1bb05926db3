#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "shared/Constants.h"

namespace art {

/// The frames of one kind of picture at one render scale. A frame is drawn when it is first asked for.
class Sheet {
public:
    /// The floor, from 1 to 7, matters to the still sheet only.
    Sheet(C::Gfx kind, int renderScale, int floor = 1);

    int renderScale() const { return renderScale_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    platform::SharedBitmap frame(int index);
    /// The frame without a share in it, for as long as the sheet lasts, if it is drawn and kept.
    const platform::Bitmap* keptFrame(int index) const { return frames_.at(index).get(); }
    void drawAllFrames();
    /// The columns of a frame that hold anything, from the first up to the end, looked for once: a frame that is
    /// mostly margin, such as a glyph, need be painted again only there.
    std::pair<int, int> inkOf(int index);

    /// Draws the still sheet's frames again in place, so that whatever shows one takes the new look.
    void setFloor(int floor);

private:
    using Painter = std::function<platform::Bitmap(int frame)>;

    int renderScale_, floor_;
    Painter paint_;
    std::vector<std::shared_ptr<platform::Bitmap>> frames_;
    std::vector<std::optional<std::pair<int, int>>> inks_;
    long long keptPixels_ = 0;
};

}
