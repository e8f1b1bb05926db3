#pragma once

#include <optional>
#include <utility>

#include "playfield/DashScanner.h"
#include "playfield/MovingThing.h"
#include "rules/Geometry.h"
#include "shared/EndColour.h"

class PlayArea;

/// A Zorv atom. Each key frame it takes two passes: the first decides its move, the second makes it.
/// The passes are in BallMovement.cpp, the kinds and their states in Ball.cpp.
/// It starts on a cache line, so that what every step reads of it (where it is drawn and its spin) is one line.
class alignas(64) Ball final : public MovingThing {
public:
    /// The round picture is narrower than its cell, in game pixels from the cell's left.
    static constexpr int pictureInset = 4;

    /// The atom starts in a random empty cell, heading in a random direction. See PlayArea::addBall.
    Ball(PlayArea& playArea, C::Gfx kind, int index, int serialNumber);
    /// The same atom in a copy of its play field.
    Ball(const Ball& other, PlayArea& playArea);

    /// Takes the place of an atom of a saved board.
    void restore(int cell, C::Direction direction, C::Gfx kind);

    void firstPass(bool frozen);
    void secondPass(bool frozen);
    /// The general atom calls it into its space: it jumps there in the next atom step.
    void teleportToGeneral(int cell);

    /// Asks for the removal of a medkit, bonus or freeze atom.
    void destoyedBecause(C::BallDestroyed reason);
    /// The pending wall that the atom ran into may just have turned black, and would then only bounce it.
    void redoUpdateIfWasSetToBeDestroyedByPendingWall(bool frozen);
    void checkIfDidCrashIntoPendingWallAfterAll();

    void setGfxAppearance(C::Gfx kind);

    /// An atom in turbo mode also moves half-way between key frames.
    bool isInAdrenalineTurboMode() const { return adrenalineTurboMode_; }
    bool determineIfInAdrenalineTurboMode(bool adrenalineAtomAlone);
    void noAdrenalineTurboModeDueToTimeFreeze();

    /// An atom caught while time stands still gives more.
    enum class CaughtIn { Play, Freeze };
    void setAsCaptured(CaughtIn time);
    bool isCaptured() const { return captured_ != 0; }

    /// One logic step of the picture's spin and of the capture time. A picture that nobody sees need not turn.
    void updateAnimation(bool slow, bool spinning, bool frozen, bool keyFrameNow, bool seen = true);
    /// Asks to be seen fading in, if the player likes that. The atom is in play from the start.
    void fadeIn();
    /// Asks for a fading copy of its picture with its cell's corner at the given place, if the player likes that.
    void leaveAfterImage(double cellX, double cellY, int lifetimeMs, double startAlpha) const;
    /// How far its picture has turned, as a share of a full turn.
    double turn() const { return turn_; }
    /// It asked to fade in when it came.
    bool fadesIn() const { return fadesIn_; }
    /// The game runs at slow speed, which slows the fade too.
    bool isOnHalvedSpeed() const { return halvedSpeed_; }

    /// The atom's kind. Change it with setGfxAppearance.
    C::Gfx gfxAppearance() const { return gfxAppearance_; }
    /// Its place in the order of creation, which the play field keeps without gaps.
    int myBallsIndex() const { return myBallsIndex_; }
    void renumber(int index) { myBallsIndex_ = index; }
    /// Which of the level's atoms it is, and its place on the display (`PlayArea::putOnTop`), which grows in the order
    /// in which they came; it never changes.
    int serial() const { return serial_; }
    /// How many second passes in a row it has not moved.
    int timeStuck() const { return timeStuck_; }
    /// A small space keeps its bounces quiet, if the player asks.
    void noteInsideSmallSpace(bool inside) { insideSmallSpace_ = inside; }
    bool capturedWhileFrozen() const { return capturedWhileFrozen_; }
    /// It is counted among the level's captures in progress.
    bool increasedCapturesInProcess() const { return increasedCapturesInProcess_; }
    /// The end that it bounced on in this step, which it forgets on telling.
    std::optional<EndColour> takeEndBouncedOn() { return std::exchange(bouncedOnWallbuilder_, std::nullopt); }
    /// What the board's bounce test found it bumping into; they choose the sounds.
    enum class Bump { Wall, Atom, End };
    void bumpedInto(Bump what);
    bool hasBumpedInto(Bump what) const;

private:
    Ball(const Ball&) = default;

    void decideMove();
    bool slipsPastSides(const C::MoveCells& move);
    std::optional<C::MoveCells> calculateDirectionAndCheckIfStuck();
    void noteEndAmong(const C::MoveCells& move);
    void pushAtomIn(int cell);
    void collisionWithPendingWallLogic(const C::MoveCells& move);
    void raiseBounceSounds() const;
    bool bouncesAloud() const;
    void maybeTeleportBecauseStuck();
    bool touchesAnotherAtom() const;
    int findWayOutOfJam();

    void tryToMove();
    void announceTeleport();
    void stayInCell(bool frozen);
    void rollBack(bool frozen);

    void randomizeDirection();
    void allowStuckTeleportsByKind();
    void dashLogic();
    double turnsPerSecond() const;
    void countCaptureTime(double seconds, bool keyFrameNow);
    void spin(double share);

    C::Gfx gfxAppearance_;
    /// What every step reads of an atom, together, beside where the atom is: the spin, and what it depends on.
    double turn_ = 0;
    /// 0 while free; from 1 it grows by one for each second of fast play.
    double captured_ = 0;
    bool halvedSpeed_ = false;
    bool stuck_ = false;
    bool adrenalineTurboMode_ = false;
    bool fadesIn_ = false;
    /// The view matches its pictures to the atoms by it at every drawn step.
    const int serial_;
    int myBallsIndex_;
    PlayArea* playArea_;
    const bool radiation_;

    int timeStuck_ = 0;
    bool insideSmallSpace_ = false;
    bool capturedWhileFrozen_ = false;
    bool increasedCapturesInProcess_ = false;
    std::optional<EndColour> bouncedOnWallbuilder_;
    bool bumpedIntoWallbuilder_ = false, bumpedIntoAtom_ = false, bumpedIntoWall_ = false;

    /// What the latest bounce search found.
    C::Direction newDirection_ = C::DIRECTION_NONE;
    C::Direction moveDirectionLastTimeNotStuck_ = C::DIRECTION_NONE;
    /// Another atom has pushed it since it decided its move.
    bool redoFirstPass_ = false;
    int previousOldGridPosition_ = -1;
    bool haveBeenRolledBack_ = false;
    bool reverseWhenStuck_ = true;
    int timeStuckOnTopOrBottomRow_ = 0;
    bool addRemovalPendingNextUpdateUnlessCaptured_ = false;

    /// None for an atom that never teleports out of a jam.
    std::optional<int> timesStuckBeforeTeleportation_;
    int hugTeleportDistance_ = 0;
    /// Queued for the next first pass, which makes it the destination of the second.
    std::optional<int> doTeleportTo_;
    std::optional<int> teleportDestination_;
    bool teleportingToGeneral_ = false;
    bool dashTeleport_ = false;

    bool adrenalineTurboModeCooldown_ = false;
    DashScanner dash_;

    int captureUpdateAnimationCntKeyframes_ = 0;
};
