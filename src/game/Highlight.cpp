/*
 * Times the moves of flowing lava by counting key frames down, and finds the kind of lava in a
 * cell by its colour.
 */
#include "game/Highlight.h"

#include "platform/Runtime.h"

namespace {
/// Paces are given for slow lava; ordinary lava flows this many times as fast.
constexpr int ordinaryHaste = 5;
}

LavaFlow::LavaFlow(C::Direction direction, bool slow) : direction_(direction), slow_(slow) {
    drawSpeed(0, platform::playChance());
}

bool LavaFlow::countDown() {
    if (--tick_ > 0) return false;
    // The first wait is the drawn pace alone, and later ones are 60 longer, or 12 for ordinary
    // lava. `reenter` draws a new pace without this addition.
    if (firstMoveToCome_) speed_ += keyFrames(60);
    firstMoveToCome_ = false;
    tick_ = speed_;
    return true;
}

void LavaFlow::reenter(platform::Chance& chance) {
    drawSpeed(chance.next() < 0.5 ? 10 : 60, chance);
}

void LavaFlow::drawSpeed(int least, platform::Chance& chance) {
    // With a least of 10 and a draw of 1, slow lava waits 30 key frames and ordinary lava 6.
    tick_ = speed_ = keyFrames(least + 20 * chance.below(3));
}

int LavaFlow::keyFrames(int ofSlowLava) const {
    return slow_ ? ofSlowLava : ofSlowLava / ordinaryHaste;
}

const C::LavaKind* Highlight::lava() const {
    for (const C::LavaKind& kind : C::LAVA_KINDS)
        if (enabled && color == kind.zone) return &kind;
    return nullptr;
}
