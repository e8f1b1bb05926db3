/*
 * Starts a hold when the pattern of ends that are out or done becomes a broken one, and counts it
 * down by key frames to 0.
 */
#include "game/Standstill.h"

#include <algorithm>

#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"

// At slow speed 150 goes to 148 and on by twos, 75 key frames in all. At fast speed it drops to
// 143, goes on by ones to 4 and then to 0, which makes 141 shorter ones. From 151 both speeds go
// to 150.
int countDownStandstill(int left, bool fast) {
    --left;
    if (!fast) return left - left % 2;
    return left == 149 ? 143 : left == 3 ? 0 : left;
}

namespace {
/// A completed end stands in for itself until the rest of its deployment is in too.
void forgetCompletedEnds(PlayArea& playArea) {
    Wallbuilder& red = *playArea.end(EndColour::Red);
    Wallbuilder& blue = *playArea.end(EndColour::Blue);
    if (red.visible() || blue.visible()) return;
    red.completedSuccessfully = blue.completedSuccessfully = false;
    if (std::ranges::any_of(playArea.ends(), &Wallbuilder::visible)) return;
    for (Wallbuilder* end : playArea.ends()) end->completedSuccessfully = false;
}
}

void ReactionHold::watchEnds(PlayArea& playArea, bool mayStart) {
    PerEnd<bool> outOrDone{};
    for (const Wallbuilder* end : playArea.ends())
        outOrDone[end->colour] = end->visible() || end->completedSuccessfully;

    const auto count = std::ranges::count(outOrDone, true);
    const bool brokenUp = count > 0 && count < std::ssize(playArea.ends());
    if (mayStart && brokenUp && outOrDone != wasOutOrDone_) logicFrozen = startsNextKeyFrame;
    // Remembered even when no hold may start, so that an old break does not set one off later.
    wasOutOrDone_ = outOrDone;
    forgetCompletedEnds(playArea);
}

void ReactionHold::countDown(const PlayArea& playArea, bool deploymentQueued, bool fast) {
    const bool goesOn = isOn() && !deploymentQueued && std::ranges::any_of(playArea.ends(), &Wallbuilder::visible);
    logicFrozen = goesOn ? countDownStandstill(logicFrozen, fast) : 0;
}
