#pragma once

#include <span>
#include <vector>

#include "platform/Device.h"

class Grid;
class Rulebook;

/// What a board is told of the rules it is played by. They hold for the whole level.
struct BoardRules {
    /// Ends bounce no atom, and count as pending wall when one touches them.
    bool sensitiveWallbuilderEnds = false;
    bool drawBlackWall = true;
    /// Each wall withstands the hits of one key frame.
    bool shieldedWalls = false;
    bool enforceMinimumArea = false;
    bool freezeAtoms = false;
    /// Medkit, bonus or general atoms are about, which are caught alone in a space.
    bool lonelyAtoms = false;
    /// False in the attract game.
    bool realLevel = true;

    static BoardRules of(const Rulebook& rulebook, bool realLevel);
};

/// Whether the adrenaline atoms are looked at once the board has settled.
enum class Adrenaline { Check, Skip };

/// Whom a board tells what it does not settle by itself: what shows, what sounds, and what is kept outside the board.
/// A board without an owner plays on unseen and unheard.
class BoardOwner {
public:
    /// The content of the cell, or the shield of the wall in it, has changed in a way that may show.
    virtual void cellLooksChanged(const Grid& grid, int cell) = 0;
    /// The one now being worked, by which a shield knows the key frame of its hit.
    virtual int keyFrameNumber() const = 0;
    /// The game's clock, by which the general keeps its pause between pulls.
    virtual platform::Millis clockMs() const = 0;
    virtual void shieldTookHit() = 0;
    /// A pending wall has turned black.
    virtual void wallBuilt() = 0;
    /// These cells, ascending, were filled because no atom or end was in their space.
    virtual void spaceFilled(std::span<const int> cells) = 0;
    /// This empty cell is about to be walled in with an atom whose space is too small.
    virtual void cellWalledIn(int cell) = 0;
    /// Black wall came or went, and the board has taken stock: the borders, the count, the adrenaline atoms.
    virtual void blackWallSettled(const Grid& grid, Adrenaline adrenaline) = 0;

    virtual bool timeIsFrozen() const = 0;
    /// Time stands still for so many key frames and deployments, unless it does already.
    virtual void freezeAtomCaught(int keyFrames, int deployments) = 0;
    /// A lone general pulls the other atoms into some of these empty cells of its space.
    virtual void generalPullsAtomsInto(std::vector<int> cells) = 0;

protected:
    ~BoardOwner() = default;
};
