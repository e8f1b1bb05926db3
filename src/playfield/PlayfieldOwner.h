#pragma once

#include <optional>
#include <span>

#include "rules/BoardOwner.h"
#include "shared/Constants.h"
#include "shared/EndColour.h"

class Steering;
struct Stroke;

/// What a play field is told of the level it is played in. They hold for the whole level.
struct PlayfieldRules {
    /// False in the attract game.
    bool realLevel = true;
    /// Lower is faster; missiles fly by it.
    double speedModifier = 1;
};

/// Whom a play field tells what it does not settle by itself, and asks what is kept outside it: the sounds, the
/// after-images, the steering, the lives, the score, the freeze and the requests that the level takes up at their
/// point of the key frame. The board's owner too.
class PlayfieldOwner : public BoardOwner {
public:
    virtual void raise(C::AudioEvent event) = 0;
    virtual bool isRaised(C::AudioEvent event) const = 0;
    virtual void withdraw(C::AudioEvent event) = 0;
    virtual bool isPlaying(C::AudioEvent event) const = 0;
    /// An atom's bounce may be heard: in a game, and not from a small space if the player keeps those quiet.
    virtual bool bouncesAloud(bool insideSmallSpace) const = 0;
    /// The player's stroke, whose direction new ends and the wallcrawler follow.
    virtual const Stroke& stroke() const = 0;
    /// The wallcrawler and the drawn paths.
    virtual Steering& steering() = 0;
    /// The path that the player drew and that waits for its ends, if any.
    virtual std::optional<std::span<const int>> pathAwaitingEnds() const = 0;
    virtual void endsDeployedOnPath() = 0;
    /// The angle at which the last missile left, kept from level to level; none after one exploded.
    virtual std::optional<int>& lastLaunchAngle() = 0;

    /// The level's first key frame has passed.
    virtual bool levelStarted() const = 0;
    virtual bool levelWon() const = 0;
    virtual bool zoneHas(int cell, C::HighlightAttribute attribute) const = 0;
    /// The black cells as last counted, and a new count.
    virtual int blackCells() const = 0;
    virtual void blackCellsCounted(int count) = 0;

    /// An atom began to be captured, or one that was is gone.
    virtual void captureBegan() = 0;
    virtual void captureGone() = 0;
    /// An atom has jumped: whether the level is won is asked one key frame later.
    virtual void victoryWaitsOneKeyFrame() = 0;
    /// An end entered a zone that ends the game; the player may get to see it arrive.
    virtual void gameOverZoneEntered(bool seenArriving) = 0;
    /// The freeze atom is gone: the sound of time running again is due in so many key frames, unless the level is won.
    virtual void unfreezeSoundIn(int keyFrames) = 0;

    virtual void lifeLost() = 0;
    /// A new end has left: the drawing bonus shown is over.
    virtual void drawingBonusCleared() = 0;
    virtual void endDestroyedAt(EndColour colour, double centreX, double centreY) = 0;
    /// The after-images of a wall about to turn black, or to be cleared away from the hit outward.
    virtual void wallSucceededEffect(EndColour colour, bool shielded) = 0;
    virtual void wallFailedEffect(std::span<const int> path, int extraCell, int hitCell, EndColour colour,
                                  bool shielded) = 0;
    /// The share of the atoms in a new end's space times the open share of the board.
    virtual void deploymentWeighed(double risk) = 0;
    virtual void deploymentCounted() = 0;
    virtual void atomBouncedOnEnd() = 0;
    virtual void drawingBonusEarned(int cells) = 0;
    virtual void bonusAtomCaught(bool whileFrozen) = 0;
    virtual void livesGained(int lives) = 0;

    virtual void freezeAtomCameIn(int keyFramesToCatch) = 0;
    virtual void freezeEnded() = 0;
    virtual void freezeDeploymentSpent() = 0;
    virtual int freezeAtomsUsed() const = 0;

protected:
    ~PlayfieldOwner() = default;
};
