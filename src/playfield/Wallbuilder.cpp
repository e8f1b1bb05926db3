/*
 * Moves an end over the board cell by cell, leaves wall behind it and settles what becomes of that
 * wall. After deploy has reset the state, each update of a building end runs buildStep, which
 * moves on, waits in stuckLogic, or finishes in fail or succeed; both of these close through
 * withdraw. The wall lies in the grid under the end's colour, while builtWallIndexes_ keeps its
 * cells for the after-images and the count of filled cells. The drawn path is held by the owner's
 * steering and used up there step by step.
 */
#include "playfield/Wallbuilder.h"

#include <cmath>
#include <utility>

#include "art/StillFrames.h"
#include "game/Host.h"
#include "game/Steering.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "playfield/WallPath.h"
#include "playfield/Wallcrawler.h"
#include "rules/Rulebook.h"

namespace {

/// They differ so that of two ends that block each other one gives way first.
constexpr PerEnd<int> stuckCountAtStart{{0, 2, 1, 3}};
// Moving on does not reset the count, so it adds up all waits since the deployment. An end that
// starts at 0 gives way at its 53rd wait, one that starts at 3 at its 50th.
constexpr int stuckCountTolerated = 52;
/// Held up more often than this, the end is no longer expected to get anywhere.
constexpr int stuckCountOfAStandstill = 4;
constexpr int keyFramesStunned = 10;

// Empty if no path is waiting, and then deploy keeps the cell and direction it was given. Where
// just one end may be out, it gets the whole path, as no partner would build the other half.
std::optional<WallPath::Share> shareOfDrawnPath(const PlayArea& playArea, EndColour colour) {
    const auto path = playArea.owner().pathAwaitingEnds();
    if (!path) return std::nullopt;
    if (!playArea.rulebook().canDeployMoreThanOneWallbuilderEndAtATime()) return WallPath::whole(*path);
    const bool leads = colour == EndColour::Red || colour == EndColour::Yellow;
    return leads ? WallPath::firstHalf(*path) : WallPath::secondHalf(*path);
}

// Durations and forecasts given in key frames must be multiplied by this before they are counted
// in updates.
int updatesPerKeyFrame(const Rulebook& rulebook) {
    return rulebook.turboWallbuilders() ? 2 : 1;
}

}

Wallbuilder::Wallbuilder(PlayArea& playArea, EndColour endColour)
    : MovingThing(playArea.grid, endContent(endColour), C::GFX_STILL, playArea.renderScale()),
      colour(endColour),
      playArea_(&playArea) {
    if (colour == EndColour::Red && owner().steering().wallcrawlerMode())
        wallcrawler_ = std::make_unique<Wallcrawler>(*this, playArea);
    fixAnimation(Look::Plain);
    visible_ = false;
}

Wallbuilder::Wallbuilder(const Wallbuilder& other, PlayArea& playArea)
    : MovingThing(other),
      WallbuilderProgress(other),
      colour(other.colour),
      completedSuccessfully(other.completedSuccessfully),
      playArea_(&playArea),
      wallcrawler_(other.wallcrawler_ ? std::make_unique<Wallcrawler>(*other.wallcrawler_, *this, playArea) : nullptr) {
    // The base was copied from an end in the other play field, so it has to be moved onto this
    // one's grid.
    moveOnto(playArea.grid);
}

PlayfieldOwner& Wallbuilder::owner() const {
    return playArea_->owner();
}

Wallbuilder::~Wallbuilder() = default;

void Wallbuilder::fixAnimation(Look look) {
    pictureFrame_ = still::end(colour, grid_->sensitiveWallbuilderEnds(), look == Look::Stunned);
}

// An end that is partly transparent is not building, so update gives it no step.
bool Wallbuilder::isBuilding() const {
    return visible_ && alpha_ == 1;
}

bool Wallbuilder::deploy(int cell, C::Direction direction) {
    const Rulebook& rulebook = playArea_->rulebook();
    const auto share = shareOfDrawnPath(*playArea_, colour);
    // The path's start replaces the given cell before the test for emptiness. A refusal comes
    // before any state is touched, so nothing has to be undone.
    if (share) cell = share->startCell;
    if (!grid_->isEmpty(cell)) return false;

    wentIntoDestructionHighlight_ = hitBallLastUpdateToo_ = completedSuccessfully = false;
    grid_->walls.forgetHits(colour);
    stuckCount_ = stuckCountAtStart[colour];
    lifeTime_ = 0;
    builtWallIndexes_.clear();
    deployedWhileTimeWasNotFrozen_ = !playArea_->isTimeFrozen();
    drawingBonus_.open();
    shakeOffStun();

    owner().steering().followPath(colour, share ? std::optional(share->way) : std::nullopt);
    moveDirection = rulebook.canDeployMoreThanOneWallbuilderEndAtATime() ? direction : owner().stroke().strokeDirection;
    // Marks the end as coming from nowhere: updatePosition then notes no move for the drawing
    // bonus, and a zone that ends the game is reported as entered unseen.
    oldGridPosition = C::NO_CELL;
    updatePosition(cell);
    visible_ = true;

    // Has to follow updatePosition, because it finds the end's space through oldGridPosition.
    weighDeployment();
    if (rulebook.shouldLoseLifeWhenWallbuilderEndDeploy()) owner().lifeLost();
    owner().drawingBonusCleared();
    owner().raise(C::AUDIO_EVENT_WALLBUILDER_DEPLOYED);
    return true;
}

/// The riskier the deployment, the more it counts towards the speed that the level was played at.
void Wallbuilder::weighDeployment() {
    const double atoms =
        grid_->spaces.getNumberOfBallsInSpaceOfGivenCellDividedByTheTotalNumberOfBalls(oldGridPosition);
    // With half of the atoms in the space and a quarter of the board black, the weight is 0.5 *
    // 0.75 = 0.375.
    const double open = 1 - static_cast<double>(owner().blackCells()) / C::CELLS;
    owner().deploymentWeighed(atoms * open);
}

// Leaves out the resets, the life and the sound of deploy.
void Wallbuilder::restore(int cell, C::Direction direction) {
    moveDirection = direction;
    placeAnew(cell);
    visible_ = true;
}

void Wallbuilder::updatePosition(int cell) {
    // The zone and the bonus both need oldGridPosition as the cell being left, so they come before
    // the base class moves the end. A waiting end passes its own cell: it suffers the zone again,
    // but no move is noted.
    sufferZone(cell);
    if (oldGridPosition != C::NO_CELL && oldGridPosition != cell) drawingBonus_.noteMove(oldGridPosition, cell);
    MovingThing::updatePosition(cell);
}

void Wallbuilder::sufferZone(int cell) {
    // A shield turns the destruction into a hit on the wall. Without one the end is merely marked
    // here, and the next buildStep destroys it. If a cell has both attributes, this one wins.
    if (owner().zoneHas(cell, C::HIGHLIGHT_ATTRIBUTE_DESTROY_WALLBUILDER_IF_WALLBUILDER_ENTER)) {
        if (isShielded())
            grid_->walls.hit(colour, cell);
        else
            wentIntoDestructionHighlight_ = true;
    } else if (owner().zoneHas(cell, C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER)) {
        // The player gets to see the end arrive.
        owner().gameOverZoneEntered(oldGridPosition != C::NO_CELL);
    }
}

bool Wallbuilder::isShielded() const {
    return grid_->walls.hasIntactShield(colour);
}

void Wallbuilder::update() {
    if (wallcrawler_) {
        // The countdown runs only in buildStep, so an end that has stopped building would
        // otherwise stay stunned.
        if (stunned_ && !isBuilding()) shakeOffStun();
        wallcrawler_->steer();
    }
    if (isBuilding()) buildStep();
}

void Wallbuilder::buildStep() {
    ++lifeTime_;
    const std::optional<std::string>& way = owner().steering().pathOf(colour);
    // At "*" there is no next direction, and the end keeps the one it has.
    if (way) moveDirection = WallPath::nextDirection(*way).value_or(moveDirection);
    const int next = C::getNumberOfCellNextToGivenCell(oldGridPosition, moveDirection);
    // A used-up path counts as a black wall ahead, whatever the next cell holds, so the wall is
    // completed in the present cell.
    const C::Content ahead = way && WallPath::isUsedUp(*way) ? C::CONTENT_BLACK_WALL : grid_->getCellContent(next);
    // An empty optional does not equal 0, so this applies only to a countdown that has run out.
    // The end acts again in this same update.
    if (stunned_ == 0) shakeOffStun();

    // Comes before the stun, so a stunned end is destroyed too.
    if (std::exchange(wentIntoDestructionHighlight_, false)) {
        fail(Failure::Lava, oldGridPosition);
    } else if (stunned_) {
        --*stunned_;
        updatePosition(oldGridPosition);
    } else if (ahead == C::CONTENT_BALL) {
        meetAtom(next);
    } else if (ahead == C::CONTENT_BLACK_WALL || ahead == C::CONTENT_NOTHING) {
        hitBallLastUpdateToo_ = false;
        // The path gives up its front letter here, so the look ahead had to be taken before.
        owner().steering().stepAlongPath(colour);
        // Fills the cell that the end is still in, hence before updatePosition leaves it and
        // before succeed turns the wall black.
        buildWall();
        if (ahead == C::CONTENT_BLACK_WALL)
            succeed();
        else
            updatePosition(next);
    } else {
        hitBallLastUpdateToo_ = false;
        stuckLogic();
    }
}

// With brakes, the flag makes the first meeting a wait and the second in a row a collision;
// without them it stays false and the first meeting counts. buildStep clears it when something
// other than an atom is ahead.
void Wallbuilder::meetAtom(int cell) {
    // With brakes, the atom gets one update to clear the way.
    hitBallLastUpdateToo_ = !hitBallLastUpdateToo_ && playArea_->rulebook().wallbuilderHasBreaks();
    Ball* atom = grid_->getInhabitantIfBallDirect(cell);
    if (hitBallLastUpdateToo_) {
        stuckLogic();
    } else if (atom && PendingWalls::ballIsWeakAgainstPendingWall(atom->gfxAppearance())) {
        // The weak atom goes, not the end, which waits out this update.
        atom->destoyedBecause(C::BALL_DESTROYED_BECAUSE_WALLBUILDER);
        stuckLogic();
    } else if (wallcrawler_) {
        // A wallcrawler fails at once, without the glide half-way into the atom.
        fail(Failure::Hit, oldGridPosition);
    } else if (stuckLogic()) {
        // The end is seen to run into the atom; the level destroys it when it is half-way there.
        buildWall();
        glideTowards(cell);
        fixAnimation(Look::Stunned);
        playArea_->destroyEndHalfway(colour);
    }
}

/// Holds the end where it is. False if it has waited too long and is gone.
bool Wallbuilder::stuckLogic() {
    if (++stuckCount_ > stuckCountTolerated) {
        fail(Failure::Hit, oldGridPosition);
        return false;
    }
    updatePosition(oldGridPosition);
    return true;
}

void Wallbuilder::buildWall() {
    grid_->placeContentInCell(wallContent(colour), oldGridPosition);
    builtWallIndexes_.push_back(oldGridPosition);
}

void Wallbuilder::stun() {
    // Ten key frames in either case: 10 updates, or 20 with turbo. A further stun starts the
    // countdown again.
    stunned_ = keyFramesStunned * updatesPerKeyFrame(playArea_->rulebook());
    fixAnimation(Look::Stunned);
}

void Wallbuilder::shakeOffStun() {
    stunned_.reset();
    fixAnimation(Look::Plain);
}

void Wallbuilder::fail(Failure cause, int origin) {
    const bool lava = cause == Failure::Lava;
    // The end's own cell fades with the wall only if the end is seen to be in it.
    const bool arrived = std::abs(position().x - desiredX) < C::CELL_WIDTH / 4 * renderScale_ &&
                         std::abs(position().y - desiredY) < C::CELL_HEIGHT / 4 * renderScale_;
    if (arrived) builtWallIndexes_.push_back(oldGridPosition);
    // Asked for while the shield and the wall can still be read; clearAway and withdraw come after
    // it.
    owner().wallFailedEffect(builtWallIndexes_, arrived ? oldGridPosition : C::NO_CELL, origin, colour, isShielded());
    grid_->walls.clearAway(colour);
    if (playArea_->rulebook().shouldLoseLifeWhenWallbuilderEndFail()) owner().lifeLost();
    withdraw(Ending::Lost);
    owner().raise(lava ? C::AUDIO_EVENT_WALLBUILDER_LAVA : C::AUDIO_EVENT_WALLBUILDER_DESTROYED);
}

void Wallbuilder::succeed() {
    // An end that met a wall in its very first update does not count as successful.
    if (lifeTime_ > 1) completedSuccessfully = true;
    // Read before the new count is handed over below, or the gain would come out as 0.
    const int blackBefore = owner().blackCells();
    owner().wallSucceededEffect(colour, isShielded());
    grid_->walls.turnBlack(colour);
    // These rules judge the spaces that the wall closes off, so it has to be black already.
    grid_->rules.checkForMinimumAreasAndTurnThemBlack();
    grid_->rules.checkIfCapturableBallsWereCaptured();
    grid_->rules.makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
    owner().blackCellsCounted(grid_->countNumberOfBlackCells());
    const int gained = owner().blackCells() - blackBefore;

    // The wall's own cells earn nothing. If 40 cells turned black and the wall took 10, 30 were
    // filled, enough for a first freeze atom at 28.
    const int filled = gained - static_cast<int>(builtWallIndexes_.size());
    const bool freezeAtomDue = deployedWhileTimeWasNotFrozen_ && playArea_->specialAtoms.earnsFreezeAtom(filled);
    playArea_->recheckIfSensitiveBallsReallyDidGetDestroyedByRunningIntoAPendingWall();
    if (playArea_->rulebook().drawingWalls()) {
        Wallbuilder& partner = *playArea_->end(partnerOf(colour));
        // A partner that is no longer out has no share in the bonus.
        drawingBonus_.noteCompletion(gained, partner.visible() ? &partner.drawingBonus_ : nullptr);
    }
    withdraw(Ending::Completed);
    if (freezeAtomDue) playArea_->specialAtoms.askForFreezeAtom();
}

void Wallbuilder::withdraw(Ending ending) {
    const bool completed = ending == Ending::Completed;
    grid_->walls.forgetHits(colour);
    // Calls off a destruction still due from meetAtom, which would otherwise strike an end that is
    // already gone.
    playArea_->spareEndHalfway(colour);
    grid_->removeFromCell(typeContent(), oldGridPosition);
    if (playArea_->usingTwoWallbuilders() && lifeTime_ == 1) playArea_->deployment.noteEndLeftAtOnce(colour);
    if (!completed)
        owner().endDestroyedAt(colour, position().x + C::CELL_WIDTH / 2 * renderScale_,
                               position().y + C::CELL_HEIGHT / 2 * renderScale_);
    // A wallcrawler lives on as a spirit and so is not hidden here.
    if (wallcrawler_)
        wallcrawler_->turnIntoSpirit(completed);
    else
        visible_ = false;
    if (const int cells = drawingBonus_.cellsEarned(); cells > 0) owner().drawingBonusEarned(cells);
}

// Walks the end's coming cells without changing anything and tells whether one of them is a cell
// of the given move. The end's own cell counts as the first: n = 2 with turbo makes 4 steps, thus
// that cell and three ahead.
bool Wallbuilder::isWithinPath(const C::MoveCells& move, int n) const {
    const std::optional<std::string>& path = owner().steering().pathOf(colour);
    std::string_view way = path ? std::string_view(*path) : std::string_view();
    // Such an end is checked in its present cell only. An empty stun compares as not greater than
    // 0.
    const bool standsStill = stunned_ > 0 || stuckCount_ > stuckCountOfAStandstill;
    int cell = oldGridPosition;
    C::Direction direction = moveDirection;
    for (int steps = n * updatesPerKeyFrame(playArea_->rulebook()); steps > 0; --steps) {
        if (cell == move.target || cell == move.verticalSide || cell == move.horizontalSide) return true;
        direction = WallPath::nextDirection(way).value_or(direction);
        if (!way.empty()) way.remove_prefix(1);
        cell = C::getNumberOfCellNextToGivenCell(cell, direction);
        // The wall would be completed here, so the cells beyond do not matter.
        if (standsStill || grid_->isBlack(cell)) break;
    }
    return false;
}
