#pragma once

#include <optional>

#include "platform/Geometry.h"
#include "platform/Runtime.h"

class Grid;
class PlayfieldOwner;
class Wallbuilder;

/// Watches the wallcrawler every frame, and now and then lets it be heard as it sets off or starts a wall.
class WallcrawlerVoice {
public:
    WallcrawlerVoice(const Wallbuilder& end, const Grid& grid, PlayfieldOwner& owner);

private:
    void wallcrawlerAudioManager();
    void followMovement();
    void announceWall();
    void sayMoveIfOk();

    const Wallbuilder& end_;
    const Grid& grid_;
    PlayfieldOwner& owner_;
    /// Frames until it may speak.
    int coolDown_ = 10;
    std::optional<platform::Point> lastSeenAt_;
    bool wasMoving_ = false;
    bool wasBuilding_ = false;
    /// Stops count only once it has set off in earnest.
    std::optional<platform::Millis> lastTimeStopped_;
    std::optional<platform::Millis> lastTimeSaidMove_;
    std::optional<platform::Millis> lastTimeSaidEmerge_;
    platform::Listener frames_;
};
