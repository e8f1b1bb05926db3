#pragma once

#include "game/MissileState.h"
#include "platform/Geometry.h"

class Ball;
class PlayArea;
class Wallbuilder;

/// Homes in on the end of its colour and stuns any end that it strikes. It survives one wall, and is visible while
/// it flies. It is plain state; a view in the game reads where it is and which way it points.
class Missile final {
public:
    Missile(C::Gfx gfx, PlayArea& playArea);
    /// The same missile in a copy of its play field.
    Missile(const Missile& other, PlayArea& playArea);

    /// Launches from the missile atom, unless that is stuck or has no end in its space.
    void appearIfHidden(const Ball& missileBall);
    /// One logic step.
    void update(bool slow);

    MissileState state() const;
    void restore(const MissileState& saved);

    C::Gfx gfx() const { return gfx_; }
    /// Degrees clockwise from north.
    double angle() const { return angle_; }
    /// Its place on the display (`PlayArea::putOnTop`): it comes on top when it is made ready and at each launch.
    int place() const { return place_; }

    /// The corner of its picture, at the render scale.
    double x = 0, y = 0;
    bool visible = false;

private:
    Missile(const Missile&) = default;

    platform::Point position() const { return {x, y}; }
    void setPosition(platform::Point point) { x = point.x, y = point.y; }
    void setGfx(C::Gfx gfx);
    const Wallbuilder* myWallbuilder() const;
    void doLaunchMissile(const Ball& missileBall);
    int chooseLaunchAngle(const Ball& missileBall);
    double getDesiredAngle();
    void turn(double limit);
    void setAngle(double degrees);
    void fly(double distance);
    platform::Point ahead(platform::Point from, double distance) const;
    platform::Point pivot() const;
    void collisionDetection();
    bool isInWall(platform::Point point) const;
    void bounceOrExplode();
    void explode(C::AudioEvent sound);

    PlayArea* playArea_;
    C::Gfx gfx_ = C::GFX_MISSILE_RED;
    int place_;
    bool gotTarget_ = false;
    /// How sharply it can turn; this and the acceleration grow in flight.
    double theMaxTurn_ = 4;
    /// Degrees clockwise from north.
    double angle_ = 0;
    double acceleration_ = 1;
    /// Keeps the missile in pace with a game that is sped up.
    double valueModifier_ = 1;
    bool hasBounced_ = false;
};
