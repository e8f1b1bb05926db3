/*
 * Builds one level's board, copies it, restores it from text and plays its key frames. The play
 * area owns the atoms, ends and missiles, while the grid's cells point at the atoms and ends, so
 * lists and cells have to change together. In a key frame the atoms move first, then an end that
 * was marked as hit is lost, then the ends move. The interpolation calls place the pictures
 * between these steps.
 */
#include "playfield/PlayArea.h"

#include <algorithm>
#include <functional>

#include "playfield/Ball.h"
#include "playfield/Missile.h"
#include "playfield/Wallbuilder.h"
#include "playfield/Wallcrawler.h"
#include "playfield/Web.h"
#include "rules/GridRepresentator.h"
#include "rules/Rulebook.h"
#include "stages/Courses.h"
#include "stages/GridDummyDrawer.h"

namespace {

constexpr int keyFramesPerAttractAtom = 100;
/// The attract game grows like a whole game: atom by atom, then by five for the last level.
constexpr int attractAtomsAddedSingly = 50;
constexpr int mostAttractAtoms = 55;

constexpr PerEnd<C::Gfx> missilePictures{
    {C::GFX_MISSILE_RED, C::GFX_MISSILE_BLUE, C::GFX_MISSILE_YELLOW, C::GFX_MISSILE_GREEN}};

}

// The stage is laid before the loose atoms are added, since these need its walls in place to find
// cells that are still empty. With a course in force, numberOfBalls counts only if the rulebook
// ignores the course's atoms.
PlayArea::PlayArea(int numberOfBalls, PlayfieldOwner& owner, const Rulebook& book, const PlayfieldRules& rules,
                   int scale)
    : grid(BoardRules::of(book, rules.realLevel), &owner, platform::playChance()),
      rules_(rules),
      renderScale_(scale),
      usingTwoWallbuilders_(book.useYellowGreenWallbuilder()),
      owner_(&owner),
      rulebook_(&book) {
    for (const EndColour colour : allEndColours) {
        // Leaving the loop here relies on yellow and green coming last in allEndColours.
        if (colour >= EndColour::Yellow && !usingTwoWallbuilders_) break;
        ends_[colour] = std::make_unique<Wallbuilder>(*this, colour);
        endsInPlay_.push_back(end(colour));
    }

    layStage();
    if (!rulebook().useCourse().empty() && !rulebook().ignoreCourseBalls()) return;
    const bool twoGroups = rulebook().redBallsMustNotBeMixedWithBlueBalls();
    // With two groups every second atom is blue-white: five atoms make three plain ones and two
    // blue-white.
    for (int i = 0; i < numberOfBalls; ++i) addBall(twoGroups && i % 2 == 1 ? C::GFX_BALL_BLUEWHITE : C::GFX_BALL);
}

PlayArea::PlayArea(const PlayArea& other, PlayfieldOwner& owner)
    : grid(other.grid),
      deployment(other.deployment, *this),
      specialAtoms(other.specialAtoms, *this),
      rules_(other.rules_),
      renderScale_(other.renderScale_),
      usingTwoWallbuilders_(other.usingTwoWallbuilders_),
      afterImages_(other.afterImages_),
      lastTimeTeleportedBecauseOfHugging_(other.lastTimeTeleportedBecauseOfHugging_),
      topPlace_(other.topPlace_),
      hudPlace_(other.hudPlace_),
      hudWanted_(other.hudWanted_),
      hudBroughtToFront_(other.hudBroughtToFront_),
      ballStep_(other.ballStep_),
      destroyHalfway_(other.destroyHalfway_),
      owner_(&owner),
      rulebook_(other.rulebook_) {
    // The copied grid would otherwise go on reporting to the original's owner.
    grid.ownedBy(&owner);
    for (const auto& ball : other.balls_) balls_.push_back(std::make_unique<Ball>(*ball, *this));
    for (const Wallbuilder* each : other.ends()) {
        ends_[each->colour] = std::make_unique<Wallbuilder>(*each, *this);
        endsInPlay_.push_back(end(each->colour));
    }
    for (const EndColour colour : allEndColours)
        if (const Missile* missile = other.missile(colour))
            missiles_[colour] = std::make_unique<Missile>(*missile, *this);
    // Comes last, because the cells can be given their new inhabitants only when all atoms and
    // ends have been copied.
    nameOwnThingsInCells(other);
}

/// The copied cells name the original's atoms and ends; each is replaced by its copy, which keeps the same place in
/// the lists.
void PlayArea::nameOwnThingsInCells(const PlayArea& original) {
    const auto copyOf = [&](const MovingThing* thing) -> MovingThing* {
        // An atom is matched by its index, which works because the constructor copied the list in
        // order.
        for (std::size_t i = 0; i < balls_.size(); ++i)
            if (original.balls_[i].get() == thing) return balls_[i].get();
        for (const Wallbuilder* each : original.ends())
            if (each == thing) return end(each->colour);
        return nullptr;
    };
    grid.renameInhabitants(copyOf);
}

PlayArea::~PlayArea() = default;

const Rulebook& PlayArea::rulebook() const {
    return *rulebook_;
}

bool PlayArea::isTimeFrozen() const {
    return owner_->timeIsFrozen();
}

void PlayArea::layStage() {
    GridDummyDrawer::stamp(grid, {.titleOrMap = !rules_.realLevel,
                                  .randomMap = rulebook().useMaps(),
                                  .helpfulStart = rulebook().useHelpfulStart(),
                                  .frameRows = rulebook().getTopBottomPadding(),
                                  .frameColumns = rulebook().getLeftRightPadding()});
    // Courses go over the stamped stage, one after the other, so buried atoms can be looked for
    // only when the last is laid.
    for (const Course* course : rulebook().useCourse()) Courses::setupCourse(*this, *course);
    rehouseBuriedAtoms();
}

/// A course may lay its walls over the atoms of an earlier one.
void PlayArea::rehouseBuriedAtoms() {
    for (const auto& ball : balls_) {
        // An atom whose cell no longer names it has been overwritten. It is placed anew, not
        // moved, because a move would give up a cell that now holds something else.
        if (isOnBoard(*ball)) continue;
        const int nearest = grid.getClosestEmptyCellNumberNextToGivenCellNumber(ball->cell(), 1);
        // Enough courses together leave no empty cell at all.
        ball->placeAnew(grid.isEmpty(nearest) ? nearest : grid.getNumberOfRandomEmptyCell());
    }
}

bool PlayArea::isOnBoard(const Ball& ball) const {
    return getBallInCell(ball.cell()) == &ball;
}

// The import gets plain pointers into the lists, so atoms may be dropped only after it. An atom
// that the text did not place is recognised by its cell not naming it.
void PlayArea::restore(const std::string& boardText) {
    if (rulebook().useMissileBall()) prepareMissiles();
    PerEnd<Wallbuilder*> endsToPlace;
    for (Wallbuilder* each : ends()) endsToPlace[each->colour] = each;
    std::vector<Ball*> atomsToPlace;
    for (const auto& ball : balls_) atomsToPlace.push_back(ball.get());
    GridRepresentator::doImport(boardText, grid, endsToPlace, atomsToPlace);
    // The saved board may hold fewer atoms than a fresh one.
    std::erase_if(balls_, [this](const auto& ball) { return !isOnBoard(*ball); });

    grid.rules.doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(Adrenaline::Check);
    grid.rules.checkForMinimumAreasAndTurnThemBlack();
    grid.rules.checkIfCapturableBallsWereCaptured();
}

void PlayArea::startFill() {
    // The board of a title or map is left as it was drawn.
    if (!rules_.realLevel) return;
    grid.rules.makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
    grid.rules.checkForMinimumAreasAndTurnThemBlack();
    grid.rules.checkIfCapturableBallsWereCaptured();
}

void PlayArea::showWallcrawler(int cell) {
    Wallbuilder& red = *end(EndColour::Red);
    // While the red end is building, or when there is no wallcrawler, the call does nothing.
    if (red.wallcrawler() && !red.isBuilding()) red.wallcrawler()->land(cell);
}

Ball& PlayArea::addBall(C::Gfx kind) {
    // The count is read before the atom joins the list, so the first atom is given 0. The atom
    // lives on the heap, so the returned reference survives later additions and ends only when the
    // atom is removed.
    balls_.push_back(std::make_unique<Ball>(*this, kind, getCurrentAmountOfBalls(), putOnTop()));
    return *balls_.back();
}

void PlayArea::bringHUDToFront() {
    hudBroughtToFront_ = true;
    hudPlace_ = putOnTop();
}

// The atom must be in the list. It is destroyed here, so a caller may not use it afterwards, nor
// go on with a loop over the atoms.
void PlayArea::removeBall(Ball& ball) {
    if (ball.increasedCapturesInProcess()) owner_->captureGone();
    // The cell is emptied while the atom still exists, so that no cell is left pointing at a
    // destroyed one.
    grid.placeContentInCell(C::CONTENT_NOTHING, ball.cell());
    // The last atom fills the gap, which changes the order: A, B, C, D without B becomes A, D, C.
    std::iter_swap(std::ranges::find(balls_, &ball, &std::unique_ptr<Ball>::get), balls_.end() - 1);
    balls_.pop_back();

    grid.rules.checkForMinimumAreasAndTurnThemBlack();
    grid.rules.makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
    grid.rules.checkIfCapturableBallsWereCaptured();
    // Reported after the rules have run, so the count includes the cells that the removal turned
    // black.
    owner_->blackCellsCounted(grid.countNumberOfBlackCells());
}

// Only ever adds; a board that already has as many atoms stays as it is.
void PlayArea::ensureAmountOfBallsExists(int count) {
    while (getCurrentAmountOfBalls() < count) addBall(C::GFX_BALL);
}

void PlayArea::ifItsTimeAddAnotherBallForTheDummyGameUpToTheSetMax() {
    if (++ballStep_ < keyFramesPerAttractAtom) return;
    ballStep_ = 0;
    const int count = getCurrentAmountOfBalls();
    // Every hundredth call lets 49 atoms grow to 50, and 50 to 55 in one go; from 55 on nothing is
    // added.
    ensureAmountOfBallsExists(count < attractAtomsAddedSingly ? count + 1 : mostAttractAtoms);
}

Ball* PlayArea::getBallInCell(int cell) const {
    return grid.getInhabitantIfBallDirect(cell);
}

Ball* PlayArea::firstBallOfKind(C::Gfx kind) const {
    for (const auto& ball : balls_)
        if (ball->gfxAppearance() == kind) return ball.get();
    return nullptr;
}

bool PlayArea::noWallbuildersOut() const {
    return std::ranges::none_of(ends(), &Wallbuilder::isBuilding);
}

bool PlayArea::holdsPendingWall(int cell) const {
    const C::Content content = grid.getCellContent(cell);
    return colourOfWall(content) || (grid.sensitiveWallbuilderEnds() && colourOfEnd(content));
}

bool PlayArea::touchesPendingWall(const C::MoveCells& move) const {
    // The two side cells count like the target, so a move past pending wall touches it even if the
    // target is free.
    return holdsPendingWall(move.target) || holdsPendingWall(move.verticalSide) ||
           holdsPendingWall(move.horizontalSide);
}

void PlayArea::playKeyFrame(Logic logic) {
    moveBallsAndMaybeHaveWallbuildersFail(logic, Atoms::All);
    // Comes before the ends move, so that a marked end is dealt with before it could take another
    // step.
    failAnEndHitHalfway();
    moveWallbuilders();
    specialAtoms.crashSensitiveAtoms();
}

void PlayArea::playHalfKeyFrame(Logic logic, bool turboAtomsAbout) {
    if (turboAtomsAbout) moveBallsAndMaybeHaveWallbuildersFail(logic, Atoms::TurboOnly);
    failAnEndHitHalfway();
    // Turbo ends are thus updated twice for each key frame, here and in playKeyFrame.
    if (rulebook().turboWallbuilders()) moveWallbuilders();
}

/// One end at a time; the next one's turn comes half a key frame later.
void PlayArea::failAnEndHitHalfway() {
    for (Wallbuilder* each : ends())
        if (std::exchange(destroyHalfway_[each->colour], false))
            return each->fail(Wallbuilder::Failure::Hit, each->cell());
}

void PlayArea::moveWallbuilders() {
    for (Wallbuilder* each : ends())
        if (each->visible()) each->update();
}

// A second call replaces the missiles, so any in flight are lost and pointers to them become
// invalid.
void PlayArea::prepareMissiles() {
    for (const Wallbuilder* each : ends()) {
        // The wallcrawler has no blue partner, so it draws the fire of both.
        const bool huntsRed = each->colour == EndColour::Blue && rulebook().wallcrawlerMode();
        missiles_[each->colour] =
            std::make_unique<Missile>(missilePictures[huntsRed ? EndColour::Red : each->colour], *this);
    }
}

void PlayArea::launchMissile(EndColour colour) {
    if (!missile(colour)) return;
    // Only the first missile atom in the list is asked. If it is stuck or has no end in its space,
    // no other one fires instead.
    if (const Ball* missileBall = firstBallOfKind(C::GFX_BALL_MISSILE)) missile(colour)->appearIfHidden(*missileBall);
}

void PlayArea::updateAnimations(const AnimationStep& step) {
    const auto [slow, spinning, frozen, keyFrameNow, seen] = step;
    // Missiles hang still while the atoms spin or time is frozen. The atoms are still called then,
    // and are told which of the two it is.
    if (!spinning && !frozen)
        for (const auto& each : missiles_)
            if (each) each->update(slow);
    for (const auto& ball : balls_) ball->updateAnimation(slow, spinning, frozen, keyFrameNow, seen);
}

void PlayArea::interpolateBalls(double t, double turboT) {
    // Atoms in turbo mode also move half-way between key frames, so their slide runs on a share of
    // its own.
    for (const auto& ball : balls_) ball->interpolate(ball->isInAdrenalineTurboMode() ? turboT : t);
}

void PlayArea::interpolateWallbuilders(double t) {
    for (Wallbuilder* each : ends())
        if (each->visible()) each->interpolate(t);
}

bool PlayArea::areRedBallsNotMixedWithBlueBalls() {
    // Atoms that share a space settle the question before any web has to be built.
    if (grid.spaces.isARedBallInTheSameAreaAsABlueBall()) return false;
    // Where the atoms are drawn at the start of the key frame, or at its end.
    using Corner = MovingThing::Corner (MovingThing::*)() const;
    const auto webOf = [this](C::Gfx kind, Corner corner) {
        std::vector<Web::Point> atoms;
        for (const auto& ball : balls_) {
            if (ball->gfxAppearance() != kind) continue;
            // The drawn corners are used instead of the cell, because after jumpOnBoard a picture
            // can be on its way elsewhere.
            const MovingThing::Corner at = std::invoke(corner, *ball);
            atoms.push_back({at.x, at.y});
        }
        return Web(atoms, renderScale_);
    };
    const auto websTouch = [&](Corner corner) {
        return webOf(C::GFX_BALL, corner).touches(webOf(C::GFX_BALL_BLUEWHITE, corner));
    };
    // A touch at either end of the slide is enough to deny the goal.
    return !websTouch(&MovingThing::drawnFrom) && !websTouch(&MovingThing::drawnTo);
}
