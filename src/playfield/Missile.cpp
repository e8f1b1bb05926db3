/*
 * Flies a homing missile from its launch at an atom to its explosion. Each update turns it towards
 * its end by a limited angle and then flies it in short strides, testing the tip for ends and
 * walls after each one. The stored x and y are the picture's corner in render pixels; pivot and
 * tip are derived from them and the angle. Two launches are paired through the launch angle that
 * the owner keeps, which an explosion clears.
 */
#include "playfield/Missile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Numbers.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"

namespace {

/// From the picture's corner to its pivot along each axis, and from the pivot to the tip, in game pixels.
constexpr int reach = 20;
constexpr double maxTurnAtLaunch = 4;
constexpr double topMaxTurn = 24;
constexpr double topAcceleration = 4.75;
/// In render pixels. A longer stride could carry the tip through the corner of a wall unseen.
constexpr double longestStride = 2;
/// An atom that has been stuck for this many key frames fires no more.
constexpr int timeStuckThatJams = 3;

constexpr double radiansPerDegree = 0.0174532925;
constexpr double degreesPerRadian = 57.2957795;

/// For an angle that is less than a full turn out of range.
double wrapDegrees(double degrees) {
    return degrees >= 360 ? degrees - 360 : degrees < 0 ? degrees + 360 : degrees;
}

// The picture alone decides which end is hunted, so two missiles with the same picture hunt the
// same end.
EndColour huntedColour(C::Gfx gfx) {
    switch (gfx) {
    case C::GFX_MISSILE_RED: return EndColour::Red;
    case C::GFX_MISSILE_BLUE: return EndColour::Blue;
    case C::GFX_MISSILE_YELLOW: return EndColour::Yellow;
    default: return EndColour::Green;
    }
}

}

// The copied pointer still names the original's play area, so it is replaced at once.
Missile::Missile(const Missile& other, PlayArea& playArea) : Missile(other) {
    playArea_ = &playArea;
}

Missile::Missile(C::Gfx gfx, PlayArea& playArea) : playArea_(&playArea), place_(playArea.putOnTop()) {
    setGfx(gfx);
}

void Missile::setGfx(C::Gfx gfx) {
    gfx_ = gfx;
}

// Saved positions are divided by the render scale and restore multiplies them again, so a state
// can be restored at another scale.
MissileState Missile::state() const {
    const int scale = playArea_->renderScale();
    return {gfx_, visible, x / scale, y / scale, theMaxTurn_, angle_, acceleration_, valueModifier_, hasBounced_};
}

void Missile::restore(const MissileState& saved) {
    if (saved.gfx != gfx_) setGfx(saved.gfx);
    // For a missile at rest the picture is enough, since a launch sets everything else that is
    // saved.
    if (!saved.inFlight) return;
    x = saved.x * playArea_->renderScale();
    y = saved.y * playArea_->renderScale();
    theMaxTurn_ = saved.theMaxTurn;
    acceleration_ = saved.acceleration;
    valueModifier_ = saved.valueModifier;
    hasBounced_ = saved.hasBounced;
    setAngle(saved.angle);
    visible = true;
}

/// None unless the end of the missile's colour is building.
const Wallbuilder* Missile::myWallbuilder() const {
    const Wallbuilder* end = playArea_->end(huntedColour(gfx_));
    return end && end->isBuilding() ? end : nullptr;
}

void Missile::appearIfHidden(const Ball& missileBall) {
    if (!visible && missileBall.timeStuck() < timeStuckThatJams &&
        playArea_->grid.spaces.thereIsConstructionInSameAreaAs(missileBall.cell()))
        doLaunchMissile(missileBall);
}

void Missile::doLaunchMissile(const Ball& missileBall) {
    PlayfieldOwner& owner = playArea_->owner();
    // Asked before this missile raises the solo event itself, so that only an earlier launch makes
    // the launch a dual one.
    if (owner.isRaised(C::AUDIO_EVENT_MISSILE_SOLO_LAUNCH)) owner.raise(C::AUDIO_EVENT_MISSILE_DUAL_LAUNCH);
    owner.raise(C::AUDIO_EVENT_MISSILE_SOLO_LAUNCH);

    // Set before the angle is chosen, because getDesiredAngle would otherwise announce a new
    // target at launch.
    gotTarget_ = true;
    // From 1 at the normal length of a key frame to 2 at half of it.
    valueModifier_ = 3 - 2 * playArea_->rules().speedModifier;
    acceleration_ = 1;
    theMaxTurn_ = maxTurnAtLaunch;
    hasBounced_ = false;
    // Puts the pivot on the middle of the atom's cell. The angle is measured from the pivot, so it
    // can be chosen only after this.
    x = missileBall.position().x + (C::CELL_WIDTH / 2 - reach) * playArea_->renderScale();
    y = missileBall.position().y + (C::CELL_HEIGHT / 2 - reach) * playArea_->renderScale();
    setAngle(chooseLaunchAngle(missileBall));
    place_ = playArea_->putOnTop();
    visible = true;
}

/// The first of a pair leaves at right angles to its line of sight, the second in the opposite direction.
int Missile::chooseLaunchAngle(const Ball& missileBall) {
    std::optional<int>& lastLaunchAngle = playArea_->owner().lastLaunchAngle();
    // Taking the angle clears it, so a third launch starts a new pair. After a first launch at 120
    // degrees the second leaves at 300.
    if (lastLaunchAngle) return (*std::exchange(lastLaunchAngle, std::nullopt) + 180) % 360;

    bool clockwise = true;
    if (const Wallbuilder* end = myWallbuilder()) {
        const bool vertical = end->direction() == C::DIRECTION_NORTH || end->direction() == C::DIRECTION_SOUTH;
        // The first missile thus leaves into the northern half for an end that moves up or down,
        // and into the western half for one that moves sideways. An end due left of the atom lies
        // at 270, and 270 + 90 wraps to 0, north.
        clockwise =
            vertical ? end->position().x < missileBall.position().x : end->position().y >= missileBall.position().y;
    }
    lastLaunchAngle = (platform::truncate(getDesiredAngle()) + (clockwise ? 90 : 270)) % 360;
    return *lastLaunchAngle;
}

// Also updates gotTarget_, so the new-target event comes once when an end appears, not at each
// step. Without an end the missile keeps its heading.
double Missile::getDesiredAngle() {
    const Wallbuilder* end = myWallbuilder();
    const bool hadTarget = std::exchange(gotTarget_, end != nullptr);
    if (!end) return angle_;
    if (!hadTarget) playArea_->owner().raise(C::AUDIO_EVENT_MISSILE_NEW_TARGET);
    const double across = end->position().x + C::CELL_WIDTH / 2 * playArea_->renderScale() - pivot().x;
    const double down = end->position().y + C::CELL_HEIGHT / 2 * playArea_->renderScale() - pivot().y;
    // atan2 counts from east, and clockwise because y grows downwards; the 90 moves zero to north.
    // An end straight above gives -90 + 90 = 0.
    return wrapDegrees(std::atan2(down, across) * degreesPerRadian + 90);
}

// At pace 1 the first step turns by at most 2 degrees and flies 1 game pixel. The limit grows to
// 12 degrees a step after about 100 steps, the speed to 4.75 pixels after about 84.
void Missile::update(bool slow) {
    if (!visible) return;
    const double pace = slow ? valueModifier_ / 2 : valueModifier_;
    turn(theMaxTurn_ * pace / 2);
    theMaxTurn_ = std::min(theMaxTurn_ + 0.2 * pace, topMaxTurn);
    fly(acceleration_ * pace * playArea_->renderScale());
    acceleration_ = std::min(acceleration_ + 0.045 * pace, topAcceleration);
}

void Missile::turn(double limit) {
    const double desired = getDesiredAngle();
    double difference = wrapDegrees(desired - angle_);
    // Takes the shorter way round: from 10 to 350 the difference is 340, which becomes -20.
    if (difference > 180) difference -= 360;
    setAngle(std::abs(difference) > limit ? wrapDegrees(angle_ + std::copysign(limit, difference)) : desired);
}

void Missile::setAngle(double degrees) {
    angle_ = degrees;
}

void Missile::fly(double distance) {
    // At scale 2 and pace 1 the top speed covers 9.5 render pixels, in five strides of 1.9. The
    // loop ends early on an explosion, and after a bounce the remaining strides follow the new
    // angle.
    const int strides = std::max(platform::truncate(std::ceil(distance / longestStride)), 1);
    for (int i = 0; i < strides && visible; ++i) {
        setPosition(ahead(position(), distance / strides));
        collisionDetection();
    }
}

platform::Point Missile::ahead(platform::Point from, double distance) const {
    const double radians = angle_ * radiansPerDegree;
    return {from.x + std::sin(radians) * distance, from.y - std::cos(radians) * distance};
}

platform::Point Missile::pivot() const {
    return {x + reach * playArea_->renderScale(), y + reach * playArea_->renderScale()};
}

// Ends are tested before walls, so a tip that touches both stuns the end. An end of any colour can
// be struck, but only the first in the list.
void Missile::collisionDetection() {
    const int scale = playArea_->renderScale();
    const platform::Point tip = ahead(pivot(), reach * scale);
    for (Wallbuilder* end : playArea_->ends()) {
        const bool struck = end->isBuilding() && tip.x > end->position().x &&
                            tip.x <= end->position().x + C::CELL_WIDTH * scale && tip.y > end->position().y &&
                            tip.y <= end->position().y + C::CELL_HEIGHT * scale;
        if (!struck) continue;
        end->stun();
        explode(C::AUDIO_EVENT_MISSILE_EXPLODE_WALLBUILDER);
        return;
    }
    if (isInWall(tip)) bounceOrExplode();
}

bool Missile::isInWall(platform::Point point) const {
    const double column = point.x / (C::CELL_WIDTH * playArea_->renderScale());
    const double row = point.y / (C::CELL_HEIGHT * playArea_->renderScale());
    // Everything outside the board counts as wall.
    if (column < 0 || column >= C::COLUMNS || row < 0 || row >= C::ROWS) return true;
    // A cell's right and bottom edges belong to it, its left and top edges do not.
    const int cell =
        C::colRowToCellNumber(platform::truncate(std::ceil(column)) - 1, platform::truncate(std::ceil(row)) - 1);
    return cell != C::NO_CELL && playArea_->grid.isBlack(cell);
}

void Missile::bounceOrExplode() {
    if (std::exchange(hasBounced_, true)) {
        explode(C::AUDIO_EVENT_MISSILE_EXPLODE_WALL);
        return;
    }
    playArea_->owner().raise(C::AUDIO_EVENT_MISSILE_BOUNCE);
    // Pivot and tip change places.
    setPosition(ahead(position(), reach * playArea_->renderScale()));
    setAngle(wrapDegrees(angle_ - 180));
    // The new tip may lie in a wall too. As hasBounced_ is already set, that explodes the missile,
    // so this goes no deeper than one more call.
    collisionDetection();
}

void Missile::explode(C::AudioEvent sound) {
    playArea_->owner().raise(sound);
    visible = false;
    playArea_->owner().lastLaunchAngle().reset();
}
