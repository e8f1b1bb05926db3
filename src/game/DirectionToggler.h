#pragma once

#include <memory>
#include <optional>

#include "platform/Node.h"
#include "shared/ControlSettings.h"

class Animation;
class Targeter;

/// The button that shows the flag's orientation. A tap toggles it; a drag moves the button. Its position is in game
/// pixels times the render scale.
class DirectionToggler : public platform::Node {
public:
    explicit DirectionToggler(int renderScale);
    ~DirectionToggler() override;

    void init(Targeter& targeter) { targeter_ = &targeter; }
    void setDirection(bool vertical);
    /// Every finger's touches, before the rest of the game sees them. True for a touch that the button keeps.
    bool touch(const platform::TouchEvent& event);

    /// As the player likes it, from here on.
    void configure(const DirectionButtonSettings& settings);

private:
    struct Press {
        platform::Point start;
        /// None for the mouse.
        std::optional<int> finger;
        bool dragging = false;
    };

    void mousePress(platform::PointerEvent& event);
    void move(platform::Point stagePoint);
    void release();

    int renderScale_;
    /// Presses go to the board as if the button were not there.
    bool pressThrough_ = false;
    Targeter* targeter_ = nullptr;
    std::unique_ptr<Animation> animation_;
    std::optional<Press> press_;
    platform::Listener mouseMoves_;
    platform::Listener mouseRelease_;
};
