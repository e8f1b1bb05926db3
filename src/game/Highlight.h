#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Chance.h"
#include "rules/ZoneKeys.h"
#include "shared/Constants.h"

/// The pace of one cell of flowing lava, in key frames.
class LavaFlow {
public:
    LavaFlow(C::Direction direction, bool slow);

    C::Direction direction() const { return direction_; }
    /// Counts one key frame and tells whether the lava moves in it.
    bool countDown();
    /// Lava that comes in again at the far edge takes a new pace, drawn from the level's chance.
    void reenter(platform::Chance& chance);

private:
    void drawSpeed(int least, platform::Chance& chance);
    int keyFrames(int ofSlowLava) const;

    C::Direction direction_;
    bool slow_;
    int speed_ = 0;
    int tick_ = 0;
    bool firstMoveToCome_ = true;
};

/// One cell of a zone.
struct Highlight {
    /// The colour key. A cell that is switched off keeps it.
    std::string color;
    bool enabled = false;
    std::vector<C::HighlightAttribute> attributes;
    std::optional<LavaFlow> flow;

    /// The kind of lava that lies here, if any.
    const C::LavaKind* lava() const;
};
