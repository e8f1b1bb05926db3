#pragma once

#include <optional>

#include "platform/Runtime.h"
#include "playfield/WallcrawlerVoice.h"

class PlayfieldOwner;
class Grid;
class PlayArea;
class Wallbuilder;

/// Mod WAL: the player steers the red end. Between walls it roams as a half-transparent spirit that is not on the
/// board and passes through everything; it starts to build when it leaves the side of a wall for open space.
class Wallcrawler {
public:
    Wallcrawler(Wallbuilder& end, PlayArea& playArea);
    /// The same wallcrawler, for the same end in a copy of the play field. It is unheard until it is next steered, and
    /// a landing under way goes on unseen.
    Wallcrawler(const Wallcrawler& other, Wallbuilder& end, PlayArea& playArea);

    /// Puts the spirit down in the cell.
    void land(int cell);
    /// Follows the player's stroke for one update.
    void steer();
    /// The end has completed its wall or lost it.
    void turnIntoSpirit(bool completed);

private:
    enum class Step { Stop, Wait, Emerge, Glide };

    void takeStrokeDirection();
    void updateSpiritPosition();
    Step chooseStep(int cell, int target) const;
    bool isAtAWallFace(int cell, int target) const;
    void emerge(int cell);
    void glideTo(int cell);
    void standStill();
    void stop();
    void landWallcrawlerVisually();

    PlayfieldOwner& owner() const;

    Wallbuilder* end_;
    PlayArea* playArea_;
    const Grid* grid_;

    bool isMovingFromStroke_ = false;
    bool firstSpiritMove_ = false;
    bool hasBeenNextToBlackWallAndCanBeDeployed_ = false;
    std::optional<platform::Millis> wallcrawlerLandingStarted_;
    platform::Listener landing_;
    /// From the first update on.
    std::optional<WallcrawlerVoice> voice_;
};
