#pragma once

#include "platform/Runtime.h"
#include "platform/Text.h"

/// Shows the frames drawn in the last second and, if wanted, the longest gap between two of them.
class FpsMeter : public platform::Node {
public:
    /// In the stage's bottom left corner.
    FpsMeter();

    void doEnable(bool plus);
    void doDisable();

private:
    void update();
    void closeWindow(platform::Millis overrun);

    platform::Shape plate_;
    platform::Text thefps_, thems_;
    int fpsTick_ = 0, lastFps_ = 0;
    /// The second after a stall would be misleading too.
    bool skipToDisplayOnce_ = false;
    platform::Millis lastFrame_ = 0, nextFpsUpdate_ = 0, biggestMsJump_ = 0;
    platform::Listener frames_;
};
