#pragma once

#include "shared/EndColour.h"

class PlayArea;

/// One key frame off the 150 of a freeze or a hold. The skips make it last equally long at both speeds.
int countDownStandstill(int left, bool fast);

/// Mod REA: play stands still when a pair of ends is broken up, so that the player can send out the free one.
class ReactionHold {
public:
    static constexpr int startsNextKeyFrame = 151;
    static constexpr int firstHeldKeyFrame = 150;

    /// Starts a hold if the ends have changed for the worse since the last key frame.
    void watchEnds(PlayArea& playArea, bool mayStart);
    /// At the start of a key frame. A queued deployment ends the hold, and so does having no end out.
    void countDown(const PlayArea& playArea, bool deploymentQueued, bool fast);

    /// Also true for the rest of the key frame before the standstill.
    bool isOn() const { return logicFrozen > 0; }
    bool standsStill() const { return isOn() && logicFrozen != startsNextKeyFrame; }

    int logicFrozen = 0;

private:
    PerEnd<bool> wasOutOrDone_{};
};
