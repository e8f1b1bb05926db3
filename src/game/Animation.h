#pragma once

#include <memory>

#include "art/StillFrames.h"
#include "platform/Node.h"
#include "shared/Constants.h"

namespace art {
class Sheet;
}

/// Shows one frame of one kind of picture, from the sheet that all pictures of that kind share. It is `renderScale`
/// times its size in game pixels, and lets the pointer pass.
class Animation : public platform::Picture {
public:
    Animation(C::Gfx kind, int renderScale);

    int bitmapIndex() const { return bitmapIndex_; }
    void setBitmapIndex(int frame);
    /// Advances the cycle of frames by a fraction of a full turn.
    void update(double step);
    /// Shows the frame at this share of a full turn.
    void showTurn(double share);
    platform::SharedBitmap getBitmapData() const;

    platform::Rect contentBounds() const override;
    const platform::Bitmap* shownBitmap() const override { return shown_; }

    /// Gives the still sheet the entered profile's floor. The ends follow by themselves; the board must be repainted.
    void rebuildStillGfx();

private:
    void showFrame();

    std::shared_ptr<art::Sheet> sheet_;
    int bitmapIndex_ = 0;
    /// Atoms change their frame at every step. The sheet keeps most frames as long as it lasts, and this holds it,
    /// so showing one takes no share in it; one that the sheet does not keep is held here.
    const platform::Bitmap* shown_ = nullptr;
    platform::SharedBitmap unkept_;
    double animationPercentage_ = 0;
};

/// The entered profile's floor, from 1 to 7.
int getStillGfxBgType();
