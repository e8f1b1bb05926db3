#pragma once

#include <limits>
#include <optional>

#include "platform/Runtime.h"
#include "shared/Constants.h"

class Game;

/// The input gate, and the way from each action to the flag, the drawn path or the wallcrawler.
class Controls {
public:
    explicit Controls(Game& game) : game_(game) {}

    void action(C::Action kind, int column, int row);
    /// The first press or turn after this long opens the gate again.
    void shutGateFor(platform::Millis duration);

private:
    bool accepts() const;
    void steerWallcrawler(C::Action kind);
    void drawPath(C::Action kind, int column, int row);
    void workFlag(C::Action kind, int column, int row);

    Game& game_;
    /// None while the gate is open.
    std::optional<platform::Millis> targeterLiveAfter_ = std::numeric_limits<platform::Millis>::max();
};
