#pragma once

#include <memory>

#include "game/MissileState.h"
#include "platform/Node.h"

class Animation;
class Ball;
class PlayArea;
class Wallbuilder;

/// Homes in on the end of its colour and stuns any end that it strikes. It survives one wall, and is visible while
/// it flies.
class Missile final : public platform::Node {
public:
    Missile(C::Gfx gfx, PlayArea& playArea);
    ~Missile() override;

    /// Launches from the missile atom, unless that is stuck or has no end in its space.
    void appearIfHidden(const Ball& missileBall);
    /// One logic step.
    void update(bool slow);

    MissileState state() const;
    void restore(const MissileState& saved);

private:
    struct Spot {
        double x, y;
    };

    void setGfx(C::Gfx gfx);
    const Wallbuilder* myWallbuilder() const;
    void doLaunchMissile(const Ball& missileBall);
    int chooseLaunchAngle(const Ball& missileBall);
    double getDesiredAngle();
    void turn(double limit);
    void fly(double distance);
    void advance(double distance);
    Spot pivot() const;
    Spot tip() const;
    void collisionDetection();
    bool isInWall(Spot spot) const;
    void bounceOrExplode();
    void explode();
    void reflectAngle();

    PlayArea& playArea_;
    std::unique_ptr<Animation> animation_;
    C::Gfx gfx_;
    bool gotTarget_ = false;
    double theMaxTurn_ = 4;
    double angle_ = 0;
    double acceleration_ = 1;
    double valueModifier_ = 1;
    bool hasBounced_ = false;
};
