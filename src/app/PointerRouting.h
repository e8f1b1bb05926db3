#pragma once

#include <optional>
#include <vector>

#include "app/Fingers.h"
#include "app/Spin.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "shared/Constants.h"
#include "shared/ControlSettings.h"

class Game;
class ZorvaneMirrek;

/// Turns the pointer and the steering keys into actions of the game, and into the stroke that the play field reads.
class PointerRouting {
public:
    struct Press {
        platform::Point fingerDownPoint;
        /// Where the next stroke is measured from.
        platform::Point strokeStart;
        /// In the first moments of a press, small movements turn the flag.
        std::optional<platform::Millis> precisionAllowedUntil;
        bool beenOnEdge = false;
        int ticks = 0;
    };

    /// Follows the pointer from here on.
    explicit PointerRouting(ZorvaneMirrek& app);
    void listenToPresses();
    void listenToTouches();

    /// As the player likes it, from here on.
    void tune(const PointerTuning& tuning) { tuning_ = tuning; }

    /// None while no press is on.
    const std::optional<Press>& press() const { return press_; }
    /// The real game, unless a menu stands between it and the player.
    Game* gameInReach() const;
    void reportAction(C::Action action);
    void fingerNoLongerDown();

    /// An arrow key steers the wallcrawler while it is held, or turns the flag.
    void directionKeyDown(C::Direction direction);
    void directionKeyUp(C::Direction direction);
    void toggleDirectionFromButtonPress();
    void abortDeployByPhysicalButtonPress();

private:
    Game* steeringGameFor(C::Direction direction);
    struct Cell {
        int column = 0, row = 0;
        bool operator==(const Cell&) const = default;
    };

    void fingerDown(platform::Point point);
    void fingerMove(platform::Point point);
    void fingerUp(platform::Point point);
    void turnTowardsPrecision(platform::Point point);
    void updateStrokeDirection(platform::Point point);
    void answerSpin();
    Game* gameWithTurnableFlag() const;
    Cell pointerCell() const;

    ZorvaneMirrek& app_;
    PointerTuning tuning_;
    std::optional<Press> press_;
    Cell lastCell_;
    Spin spin_;
    Fingers fingers_;
    std::vector<platform::Listener> listeners_;
    platform::Listener touches_;
};
