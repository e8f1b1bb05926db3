/*
 * Runs one level from its setup to the end of its closing spin. The play area is handed this
 * level, whose methods turn changes on the board into drawing, sounds and rule checks. `update`
 * plays until `levelEnded` creates the end spin, then turns that spin, and at last tells the game
 * to go on or finish. Moving lava and the autofill sound are only flagged during play and dealt
 * with later in `update`.
 */
#include "game/Level.h"

#include <utility>

#include "game/AfterImages.h"
#include "game/BoardView.h"
#include "game/DestructionPool.h"
#include "game/EnteredProfile.h"
#include "game/Game.h"
#include "game/Host.h"
#include "game/PlayfieldView.h"
#include "game/SavedGame.h"
#include "game/SeparationLines.h"
#include "platform/Chance.h"
#include "playfield/Missile.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/BoardEffects.h"
#include "rules/GridRepresentator.h"
#include "rules/LavaLayout.h"
#include "rules/Rulebook.h"
#include "stages/RoomZones.h"
#include "stages/RoomsAndMissions.h"

namespace {
constexpr platform::Millis autoSaveInterval = 60'000;
}

Level::Level(Game& game, int number, WallLook walls, const SavedGame* saved)
    : LevelPlay(number > 0, game.rulebook().getGameSpeedModifierNumber(), saved != nullptr),
      levelNumber(number),
      gameSpeedModifierLowerIsFaster(game.rulebook().getGameSpeedModifierNumber()),
      game_(game),
      walls_(std::move(walls)),
      zoneLayer_(renderScale()) {
    // A level numbered zero or below is not real and gets no player, hence no settings and no wall
    // picture. What follows must cope with null here.
    EnteredProfile* player = isReal() ? zvc->profile() : nullptr;
    // The board view is built on the layers, and both stand before the play area is given this
    // level, because `cellLooksChanged` draws through them.
    layers_ = std::make_unique<LevelLayers>(*this, renderScale(), walls_, player, [this] { repaintBoard(); });
    boardView_ = std::make_unique<BoardView>(*layers_);
    afterImages_ = std::make_unique<AfterImages>(renderScale(), player ? &player->settings() : nullptr,
                                                 [this] { return game_.isCurrentSpeedFast(); });
    playArea_ = std::make_unique<PlayArea>(
        game.rulebook().getNumberOfBallsAtTheStartOfLevel(number), *this, game.rulebook(),
        PlayfieldRules{.realLevel = isReal(), .speedModifier = gameSpeedModifierLowerIsFaster}, renderScale());
    playfieldView_ = std::make_unique<PlayfieldView>(*playArea_);
    // The play area is made at the render scale, so its view is shrunk back to game pixels: at a
    // scale of 2 it is shown at 0.5.
    playfieldView_->setScale(1.0 / renderScale());
    addChild(*afterImages_);
    addChild(zoneLayer_);
    addChild(*playfieldView_);

    // Restoring comes before the first `show`, so that the first picture already has the saved
    // positions.
    if (saved) restore(*saved);
    playfieldView_->passOnAfterImages(*afterImages_);
    playfieldView_->show();
    highlightHighlightedAreas();
    if (!player) return;
    hurryUpEndSpin_ = player->settings().get(setting::hurryUpEndOfGameAndLevelBallSpin);
    differentGameOverSpin_ = player->settings().get(setting::showDifferentSpinOnGameOver);
    requestWallPicture(*player);
}

Level::~Level() = default;

// The answer comes through one of two callbacks. Both reach the layers through this level, so it
// must still exist when they run.
void Level::requestWallPicture(EnteredProfile& player) {
    wallPictureRequest_ = player.pickupBackgroundImage(
        walls_.wallGraphicsNumber, [this](const auto& picture) { layers_->backgroundLoaded(*picture); },
        [this] { layers_->bgNotFound(); });
}

void Level::highlightHighlightedAreas() {
    const Rulebook& rules = game_.rulebook();
    layRoomZones(rules, zones_);
    if (!zones_.cells().empty()) renderHighlights();

    if (!rules.lavaIsOn()) return;
    // A lava string that the game already holds is laid as it is, without a draw from the play
    // chance. Only a newly drawn layout can set the lava moving here.
    if (const auto& lava = game_.lavaString()) {
        zones_.highlightLava(*lava);
    } else {
        zones_.highlightLava(distributeLava(rules.mods(), platform::playChance()));
        if (rules.lavaMoves()) game_.setLavaMoving();
    }
}

void Level::restore(const SavedGame& saved) {
    // The balls must exist first: a missile that is not there is passed over below, and its saved
    // state would be lost.
    if (saved.numberOfBalls) playArea_->ensureAmountOfBallsExists(*saved.numberOfBalls);
    playArea_->restore(saved.board);
    for (const EndColour colour : allEndColours)
        if (Missile* missile = playArea_->missile(colour); missile && saved.missiles[colour])
            missile->restore(*saved.missiles[colour]);
    hold_.logicFrozen = saved.logicFrozen;
}

void Level::saveInto(SavedGame& saved) const {
    saved.levelNumber = levelNumber;
    saved.board = GridRepresentator::doExport(playArea_->grid);
    saved.numberOfBalls = playArea_->getCurrentAmountOfBalls();
    saved.outcome = outcome();
    for (const EndColour colour : allEndColours)
        if (const Missile* missile = playArea_->missile(colour)) saved.missiles[colour] = missile->state();
    // Without lava in the rules no string is saved, not even an empty one.
    saved.lavaString = game_.rulebook().lavaIsOn() ? std::optional(zones_.getLavaString()) : std::nullopt;
    saved.logicFrozen = hold_.logicFrozen;
}

int Level::renderScale() const {
    return game_.renderScale();
}

void Level::reportBlackCells(int count) {
    // Repainting a board recounts it, also one that is finished or only prepared.
    if (game_.currentLevel() == this && game_.isRunning()) game_.setNumberOfBlackCells(count);
}

void Level::renderHighlights() {
    zoneLayer_.render(zones_, drawnPath_);
}

void Level::redrawBackground() {
    layers_->cellAnimation.rebuildStillGfx();
    zoneLayer_.showFloorChange();
    repaintBoard();
}

void Level::repaintBoard() {
    Grid& grid = playArea_->grid;
    boardView_->repaint(grid);
    // Repainting draws the board's cells again, so a won level with a wall picture has to show the
    // rest of that picture once more.
    if (won && walls_.wallGraphicsNumber > 0) boardView_->showRestOfBgGraphic(grid);
    grid.takeStockAgain();
}

void Level::cellLooksChanged(const Grid& grid, int cell) {
    boardView_->show(grid, cell, grid.getCellContent(cell));
}

void Level::shieldTookHit() {
    zvc->raise(C::AUDIO_EVENT_BOUNCE_SHIELD);
}

void Level::wallBuilt() {
    // Walls that come about before the level has started make no sound.
    if (started()) zvc->raise(C::AUDIO_EVENT_WALL_BUILT);
}

void Level::spaceFilled(std::span<const int> cells) {
    // Only the sound depends on the start; the effect is shown either way.
    if (started()) zvc->raise(C::AUDIO_EVENT_AREA_BUILT);
    BoardEffects::fill(*this, cells);
}

void Level::cellWalledIn(int cell) {
    BoardEffects::automaticWall(*this, cell);
    LevelPlay::cellWalledIn(cell);
}

void Level::blackWallSettled(const Grid& grid, Adrenaline adrenaline) {
    boardView_->drawBorders(grid);
    LevelPlay::blackWallSettled(grid, adrenaline);
}

void Level::startFill() {
    // The fill comes before the rules run, since they have to judge the cells as it leaves them.
    playArea_->startFill();
    playArea_->grid.rules.doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(Adrenaline::Check);
    afterImages_->stopIgnoringGhostsNextFrame();
}

void Level::update(bool renderStep, bool fast) {
    // Without an end spin the level is in play. Once the spin is over, only a completed level
    // outside a room leads on to `endOfLevel`; a loss, or any end inside a room, goes to `over`.
    if (!endSpin_)
        playStep(renderStep, fast);
    else if (!endSpin_->isOver())
        spinStep(fast);
    else if (outcome() == C::OUTCOME_LEVEL_COMPLETED && !game_.isInRoom())
        game_.endOfLevel();
    else
        game_.over(Game::EndScreen::Show);

    playfieldView_->passOnAfterImages(*afterImages_);
    if (!hold_.standsStill()) afterImages_->showNewGhosts();
    // `renderStep` is tested first, so a step that is not rendered leaves the flag set, and the
    // moved lava is drawn at the next rendered one.
    if (renderStep && std::exchange(reRenderHighlightsDueToLava_, false)) renderHighlights();
    zoneLayer_.churn(renderStep);
    // This waits until the play step is done, because the sound depends on whether that step won
    // the level. The flag is cleared in every update, rendered or not.
    if (std::exchange(playAutoFillSoundUnlessWon, false)) soundAutoFill();
    playfieldView_->destructionPool().updateDestructionVisualEffects(fast, renderStep);
    // A level that stops here stays on the screen as it stands, without the frame's remaining steps. Between, the
    // play field keeps the order in which things came on top.
    if (renderStep || !game_.isRunning() || game_.gamePaused()) playfieldView_->show();
}

void Level::playOutEffects(bool renderStep, bool fast) {
    playfieldView_->destructionPool().updateDestructionVisualEffects(fast, renderStep);
}

void Level::spinStep(bool fast) {
    // The lines belong to the start of the spin, so this is asked before `advance` moves it on.
    if (endSpin_->isJustStarting() && game_.rulebook().redBallsMustNotBeMixedWithBlueBalls())
        drawLinesBetweenBalls(*layers_, *playArea_, outcome() == C::OUTCOME_LEVEL_COMPLETED);
    hideDeadWallcrawler();
    // `advance` gives the number of turns due in this update. With none due, the animations stand
    // still.
    for (int turns = endSpin_->advance(); turns > 0; --turns)
        playArea_->updateAnimations({.slow = !fast, .spinning = true});
}

void Level::soundAutoFill() {
    // A win whose sound can be played silences the wall and area sounds of the same frame.
    // Otherwise the autofill sound is raised beside them.
    if (wonCheck() && zvc->isAbleToPlay(C::AUDIO_EVENT_WON)) {
        zvc->withdraw(C::AUDIO_EVENT_WALL_BUILT);
        zvc->withdraw(C::AUDIO_EVENT_AREA_BUILT);
    } else {
        zvc->raise(C::AUDIO_EVENT_AUTOFILL);
    }
}

void Level::showEndDestroyed(EndColour colour, double centreX, double centreY) {
    playfieldView_->destructionPool().makeDestructionVisualEffect(colour, centreX, centreY);
}

void Level::updateEndLevelGraphics() {
    if (walls_.laysPicture()) boardView_->showRestOfBgGraphic(playArea_->grid);
}

void Level::hideDeadWallcrawler() {
    // The red end is only made transparent and stays in the play area.
    if (game_.lives() == 0 && game_.steering().wallcrawlerMode()) playArea_->end(EndColour::Red)->setAlpha(0);
}

const Rulebook& Level::rulebook() const {
    return game_.rulebook();
}

int Level::timeLeft() const {
    return game_.time();
}

void Level::setTimeLeft(int time) {
    game_.setTime(time);
}

int Level::livesLeft() const {
    return game_.lives();
}

Freeze& Level::freeze() {
    return game_.freeze();
}

const Freeze& Level::freeze() const {
    return game_.freeze();
}

bool Level::medkitAtomWanted() const {
    return game_.isMedkitBallActive();
}

void Level::judge(bool allowFinalBuild) {
    // Saving comes before the check, so the saved state is the one from before a win or loss is
    // acted on.
    autoSave();
    game_.checkIfWinningConditionsAreMet(allowFinalBuild);
}

void Level::moveLava() {
    // The zones are moved only while the game says that lava moves, and a redraw is asked for only
    // if `moveLava` reports a change.
    if (game_.isLavaMoving() && zones_.moveLava()) reRenderHighlightsDueToLava_ = true;
}

void Level::autoSave() {
    // More than the whole interval must have passed: after a save at 10,000 ms, nothing is saved
    // at 70,000, but at 70,001 it is.
    if (platform::clockMs() - lastAutoSave_ <= autoSaveInterval) return;
    game_.saveState(Game::Saving::ToKeep);
    // The clock is read again, so the time spent saving does not count towards the next interval.
    lastAutoSave_ = platform::clockMs();
}

void Level::levelEnded(C::Outcome outcome) {
    bool success = outcome == C::OUTCOME_LEVEL_COMPLETED;
    // The picture and the bonus follow the level's outcome alone, and so come before a room can
    // change `success`.
    if (success) {
        updateEndLevelGraphics();
        game_.giveBonusVisually();
    }
    // A room's own goal decides how its end looks and sounds.
    if (game_.isInRoom())
        success = !RoomsAndMissions::hasRoomBeenLost(game_, game_.room()) &&
                  RoomsAndMissions::hasRoomBeenWon(game_, game_.room());

    zvc->raise(success ? C::AUDIO_EVENT_WON : C::AUDIO_EVENT_LOST);
    // From here on `update` spins instead of playing. The different spin is used only for an end
    // without success, and only if the setting asks for it.
    endSpin_.emplace(!success && differentGameOverSpin_, hurryUpEndSpin_);
}
