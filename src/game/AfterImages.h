#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Device.h"
#include "platform/Node.h"
#include "shared/Constants.h"

class SettingsReader;

/// The fading last picture of something that vanished.
struct Ghost {
    platform::SharedBitmap gfx;
    platform::PixelRect box;
    platform::Millis timeCreated;
    int timeToLive;
    double startAlpha;
    C::GhostType ghostType;
    int fadeStep = 0;
};

/// A level's after-images, all drawn into one layer. Positions are in pixels at the render scale; the node itself is
/// scaled down to game pixels.
class AfterImages : public platform::Picture {
public:
    /// The attract game has no profile. After-images last twice as long unless `isSpeedFast` holds.
    AfterImages(int renderScale, const SettingsReader* settings, std::function<bool()> isSpeedFast);

    /// The lifetime is in milliseconds at fast speed.
    void addGhost(int left, int top, platform::SharedBitmap picture, int lifetime, C::GhostType kind,
                  double startAlpha);
    /// Opens the level for after-images from the next frame on, so that its first fill leaves none.
    void stopIgnoringGhostsNextFrame();
    /// For the level's step: a new after-image shows in the very frame that raised it.
    void showNewGhosts();

private:
    void updateGhosts();

    int renderScale_;
    const SettingsReader* settings_;
    std::function<bool()> isSpeedFast_;
    std::shared_ptr<platform::Bitmap> layer_;
    /// The oldest first.
    std::vector<Ghost> ghosts_;
    std::vector<platform::PixelRect> drawn_;
    int fadeSteps_ = 0;
    bool ignoreGhosts_ = true, hasNewGhosts_ = false;
    platform::Listener opening_, fading_;
};
