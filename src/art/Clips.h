#pragma once

#include <memory>

#include "platform/Device.h"
#include "platform/Node.h"

namespace art {

/// Frames 1 to 3 are pixelated and 4 to 6 sharp (black, red and blue, yellow and green); 7 is for steering and drawing.
/// The hot spot is the origin, and the arrows lie horizontal.
platform::Drawing drawCursor(int frame);
/// Frame 1 goes under the arrows, frame 2 under cursor 7.
platform::Drawing drawCursorShadow(int frame);

/// The game's title over a progress bar that fills in five frames. Like the clips below, it covers the chamber.
class LoadingClip : public platform::Clip {
public:
    LoadingClip();
    /// Fades the title and the bar as the game fades in over them, by the share of the fade that has passed.
    void giveWay(double share);

private:
    platform::Node* foreground_;
};

/// The gestures of touch play.
class StuffYouShouldKnow : public platform::Node {
public:
    StuffYouShouldKnow();
};

/// The noise on a monitor that has lost its signal.
class Static : public platform::Node {
public:
    Static();

    void play();
    void stop();

private:
    void flicker();

    platform::Bitmap noise_;
    std::shared_ptr<platform::Bitmap> screen_;
    platform::Millis nextFlicker_ = 0;
    platform::Listener playing_;
};

}
