/*
 * Moves the end as a spirit between its walls and turns it back into a building end. On each
 * update steer reads the stroke and lets updateSpiritPosition take one step, which chooseStep
 * picks from the walls around the spirit's cell and its target. The steering keeps the spirit's
 * cell, so glideTo reports every move there. A glide to the side of a wall sets
 * hasBeenNextToBlackWallAndCanBeDeployed_, without which the spirit cannot emerge.
 */
#include "playfield/Wallcrawler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/Host.h"
#include "game/Steering.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"

namespace {

constexpr double spiritAlpha = 0.5;
constexpr double landingMs = 1500;
constexpr double landingScale = 5;

// The side given as except is passed over, so that chooseStep can ignore a wall straight ahead of
// the target.
bool hasWall(const Grid& grid, int cell, const std::array<C::Direction, 4>& sides,
             C::Direction except = C::DIRECTION_NONE) {
    return std::ranges::any_of(sides, [&](C::Direction side) {
        return side != except && grid.isBlack(C::getNumberOfCellNextToGivenCell(cell, side));
    });
}

bool isBesideWall(const Grid& grid, int cell) {
    return hasWall(grid, cell, C::AXIS_DIRECTIONS);
}

}

Wallcrawler::Wallcrawler(Wallbuilder& end, PlayArea& playArea)
    : end_(&end), playArea_(&playArea), grid_(&playArea.grid) {}

Wallcrawler::Wallcrawler(const Wallcrawler& other, Wallbuilder& end, PlayArea& playArea)
    : end_(&end),
      playArea_(&playArea),
      grid_(&playArea.grid),
      isMovingFromStroke_(other.isMovingFromStroke_),
      firstSpiritMove_(other.firstSpiritMove_),
      hasBeenNextToBlackWallAndCanBeDeployed_(other.hasBeenNextToBlackWallAndCanBeDeployed_),
      wallcrawlerLandingStarted_(other.wallcrawlerLandingStarted_) {}

PlayfieldOwner& Wallcrawler::owner() const {
    return playArea_->owner();
}

void Wallcrawler::land(int cell) {
    end_->show(spiritAlpha);
    // Cleared before the glide, because glideTo sets it again at once if the cell lies beside a
    // wall.
    hasBeenNextToBlackWallAndCanBeDeployed_ = false;
    glideTo(cell);
    standStill();
    if (wallcrawlerLandingStarted_) return;
    wallcrawlerLandingStarted_ = platform::clockMs();
    landing_ = platform::onFrame([this] { landWallcrawlerVisually(); });
    landWallcrawlerVisually();
}

/// The first landing of a level zooms down onto its cell, so that the player sees where the spirit is.
void Wallcrawler::landWallcrawlerVisually() {
    // Held at 0, since a negative share raised to an even power would enlarge the picture again
    // and the comparison with 0 below would miss its moment.
    const double left =
        std::max(1 - static_cast<double>(platform::clockMs() - *wallcrawlerLandingStarted_) / landingMs, 0.0);
    // The scale starts at 5, has dropped to 1 + 4 / 64, about 1.06, after 750 ms, and ends at
    // exactly 1.
    const double excess = (landingScale - 1) * std::pow(left, 6);
    end_->setPictureScale(1 + excess);
    if (left == 0) landing_.stop();
}

void Wallcrawler::turnIntoSpirit(bool completed) {
    // A lost wall leaves the spirit moving. After a completed one it rests, unless the steering
    // listens to the stroke: then the flag stays as it was and a step is taken at once.
    if (!completed)
        isMovingFromStroke_ = true;
    else if (!owner().steering().listensToStroke())
        isMovingFromStroke_ = false;
    land(end_->cell());
    if (completed && owner().steering().listensToStroke()) updateSpiritPosition();
}

void Wallcrawler::steer() {
    if (!voice_) voice_.emplace(*end_, *grid_, owner());
    const Stroke& stroke = owner().stroke();
    if (owner().steering().listensToStroke() && stroke.didSetStrokeDirectionThisPress) {
        // Only a press that finds the spirit at rest counts as a first move. While the end is
        // building no spirit step follows, so the mark waits for the next one.
        if (!isMovingFromStroke_) firstSpiritMove_ = isMovingFromStroke_ = true;
        takeStrokeDirection();
        if (!end_->isBuilding()) updateSpiritPosition();
    } else if (isMovingFromStroke_ && !end_->isBuilding()) {
        if (stroke.strokeDirectionIsOld)
            stop();
        else
            updateSpiritPosition();
    }
}

void Wallcrawler::takeStrokeDirection() {
    const C::Direction wanted = owner().stroke().strokeDirection;
    if (end_->isBuilding()) {
        const C::Content there = grid_->getCellContent(C::getNumberOfCellNextToGivenCell(end_->cell(), wanted));
        // A building end keeps its direction rather than turn back on itself or into its own
        // colour's wall. A spirit may turn any way.
        if (wanted == C::reverseDirection(end_->direction()) || there == wallContent(end_->colour)) return;
    }
    end_->setDirection(wanted);
}

void Wallcrawler::updateSpiritPosition() {
    // Needs a spirit cell in the steering, so land, which reports one through glideTo, has to come
    // first.
    const int cell = *owner().steering().spiritCell();
    const int target = C::getNumberOfCellNextToGivenCell(cell, end_->direction());
    switch (chooseStep(cell, target)) {
    case Step::Stop: stop(); break;
    case Step::Wait: standStill(); break;
    case Step::Emerge: emerge(cell); break;
    case Step::Glide: glideTo(target); break;
    }
    if (!isMovingFromStroke_) standStill();
    firstSpiritMove_ = false;
}

Wallcrawler::Step Wallcrawler::chooseStep(int cell, int target) const {
    if (target == C::NO_CELL) return Step::Stop;
    // A tap that is over before the key frame still gets its first step.
    const bool released = firstSpiritMove_ ? !owner().steering().listensToStroke() : !owner().steering().isStrokeHeld();
    // Once released, the spirit still glides on through open space or solid wall until it comes to
    // a face.
    if (released && isAtAWallFace(cell, target)) return Step::Stop;

    // Gliding right along the top of a wall and past its end, the cell still has wall below it
    // while the target has wall only at its lower left. If the steering still listens, the spirit
    // may emerge there by the next rule.
    const bool roundsCorner =
        !isBesideWall(*grid_, target) && hasWall(*grid_, target, C::DIAGONAL_DIRECTIONS) && isBesideWall(*grid_, cell);
    if (roundsCorner && !owner().steering().listensToStroke()) return Step::Stop;

    // A spirit leaving a wall first glides to the cell outside, because that target has wall
    // behind it. From there the next target is open, and it emerges, even if another wall stands
    // right beyond that target.
    const bool headsIntoTheOpen = !hasWall(*grid_, target, C::AXIS_DIRECTIONS, end_->direction());
    if (hasBeenNextToBlackWallAndCanBeDeployed_ && headsIntoTheOpen)
        return isBesideWall(*grid_, cell) ? Step::Emerge : Step::Wait;
    return Step::Glide;
}

/// Whether the spirit has just crossed between wall and open space, or is about to.
bool Wallcrawler::isAtAWallFace(int cell, int target) const {
    const int behind = C::getNumberOfCellNextToGivenCell(cell, C::reverseDirection(end_->direction()));
    // Moving right through open, open, wall, wall, wall, open, the second to last open and wall
    // cells on each border count: cells 2, 3, 5 and 6, but not cell 4 inside the wall.
    if (grid_->isEmpty(cell)) return grid_->isBlack(behind) || (grid_->isBlack(target) && grid_->isEmpty(behind));
    return grid_->isBlack(cell) && (grid_->isEmpty(target) || grid_->isEmpty(behind));
}

void Wallcrawler::emerge(int cell) {
    // If the start cell is not empty the end stays a spirit, and the movement ends.
    if (!end_->deploy(cell, end_->direction())) {
        stop();
        return;
    }
    end_->setAlpha(1);
    owner().steering().spiritEmerged();
    playArea_->launchMissile(EndColour::Red);
    playArea_->launchMissile(EndColour::Blue);
}

void Wallcrawler::glideTo(int cell) {
    if (isBesideWall(*grid_, cell)) hasBeenNextToBlackWallAndCanBeDeployed_ = true;
    owner().steering().moveSpiritTo(cell);
    standStill();
    end_->glideTowards(cell);
}

void Wallcrawler::standStill() {
    end_->standStill();
}

void Wallcrawler::stop() {
    isMovingFromStroke_ = false;
    standStill();
}
