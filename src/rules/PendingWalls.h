#pragma once

#include <optional>

#include "rules/Geometry.h"
#include "shared/EndColour.h"

class Grid;

/// The walls under construction on a board, one for each end.
class PendingWalls {
public:
    PendingWalls(Grid& grid, bool shielded);
    /// Those of `other`, on a copy of its board that has no owner.
    PendingWalls(Grid& grid, const PendingWalls& other);
    PendingWalls(const PendingWalls&) = delete;
    PendingWalls& operator=(const PendingWalls&) = delete;

    /// Each wall withstands the hits of one key frame.
    const bool shieldedWalls;
    /// An atom sets this around a test that must see through the shields.
    bool pretendShieldDoesntBounce = false;
    /// The key frame in which a wall's shield took its hit; none while it is intact.
    PerEnd<std::optional<int>> hitOnKeyFrameNumber;

    bool hasIntactShield(EndColour colour) const { return shieldedWalls && !hitOnKeyFrameNumber[colour]; }
    /// Whether a shield bounces atoms off that content just now.
    bool isShieldedPendingWall(C::Content content) const;

    /// These atoms are destroyed by a pending wall instead of destroying it.
    static constexpr bool ballIsWeakAgainstPendingWall(C::Gfx kind) {
        return kind == C::GFX_BALL_MEDKIT || kind == C::GFX_BALL_BONUS || kind == C::GFX_BALL_FREEZE;
    }

    /// Hits every wall that an atom's move touches.
    void redBlueYellowGreenWallDestructionCheck(const C::MoveCells& move);
    /// Destroys the wall at that cell, unless its shield takes the hit.
    void hit(EndColour colour, int cell);
    /// Where the wall was destroyed; its end has yet to fail.
    std::optional<int> destroyedOrigin(EndColour colour) const { return destroyedOrigin_[colour]; }
    /// For an end that is deployed or withdrawn: no hit, and a whole shield.
    void forgetHits(EndColour colour);

    /// The wall is completed.
    void turnBlack(EndColour colour);
    /// The wall is lost.
    void clearAway(EndColour colour);

private:
    void replaceWith(EndColour colour, C::Content content);
    /// A shield lasts to the end of the key frame in which it is first hit.
    bool shieldHolds(EndColour colour) const;
    void redrawCellsDueToShieldHit(EndColour colour);
    int keyFrameNumber() const;

    Grid& grid_;
    PerEnd<std::optional<int>> destroyedOrigin_;
    /// The key frame of a board without an owner.
    int keyFrameWithoutOwner_ = 0;
};
