#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "playfield/DrawingBonus.h"
#include "playfield/MovingThing.h"
#include "rules/Geometry.h"
#include "shared/EndColour.h"

class PlayfieldOwner;
class PlayArea;
class Wallcrawler;

/// What an end has done on its wall so far: plain values, so that a copy of the play field takes them all at once.
struct WallbuilderProgress {
    /// Updates in which it was held up, over its whole build.
    int stuckCount_ = 0;
    int lifeTime_ = 0;
    /// The cells of its pending wall, in the order in which it laid them.
    std::vector<int> builtWallIndexes_;
    bool deployedWhileTimeWasNotFrozen_ = false;
    bool hitBallLastUpdateToo_ = false;
    bool wentIntoDestructionHighlight_ = false;
    /// Updates still to wait after a missile hit.
    std::optional<int> stunned_;
    DrawingBonus drawingBonus_;
};

/// One end of a wall under construction. It lays pending wall, a cell an update, until it meets black wall or is
/// destroyed. It is visible while it is out.
class Wallbuilder final : public MovingThing, private WallbuilderProgress {
public:
    Wallbuilder(PlayArea& playArea, EndColour endColour);
    /// The same end, and its wallcrawler, in a copy of its play field.
    Wallbuilder(const Wallbuilder& other, PlayArea& playArea);
    ~Wallbuilder() override;

    /// False, and nothing happens, unless the start cell is empty. A drawn path that waits overrides both arguments.
    bool deploy(int cell, C::Direction direction);
    /// Takes the place of an end of a saved board.
    void restore(int cell, C::Direction direction);

    void update();
    /// Destroys the end with its pending wall; the after-images spread from the origin cell.
    enum class Failure { Hit, Lava };
    void fail(Failure cause, int origin);
    void stun();
    /// Also suffers the zone that the cell lies in.
    void updatePosition(int cell) override;

    /// Out on the board, as opposed to hidden or roaming as the wallcrawler's spirit.
    bool isBuilding() const;
    /// Whether the end will stand in one of the move's cells within the next n key frames, this one included.
    bool isWithinPath(const C::MoveCells& move, int n) const;
    /// Only the red end has one, and only under WAL.
    Wallcrawler* wallcrawler() const { return wallcrawler_.get(); }

    const EndColour colour;
    /// Its last wall was completed, and took more than one update.
    bool completedSuccessfully = false;

private:
    void buildStep();
    void meetAtom(int cell);
    bool stuckLogic();
    void buildWall();
    void succeed();
    enum class Ending { Lost, Completed };
    void withdraw(Ending ending);
    void sufferZone(int cell);
    bool isShielded() const;
    void weighDeployment();
    void shakeOffStun();
    enum class Look { Plain, Stunned };
    void fixAnimation(Look look);
    PlayfieldOwner& owner() const;

    PlayArea* playArea_;
    std::unique_ptr<Wallcrawler> wallcrawler_;
};
