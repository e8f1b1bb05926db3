#include "game/Game.h"

#include "art/Pieces.h"
#include "game/DirectionToggler.h"
#include "game/EnteredProfile.h"
#include "game/HUD.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "game/Level.h"
#include "game/SavedGame.h"
#include "game/Targeter.h"
#include "rules/Rulebook.h"
#include "stages/RoomsAndMissions.h"

namespace {
constexpr double millisecondsPerStep = 8.333333;
/// Pausing must not be a way to aim at leisure.
constexpr platform::Millis unpausePenalty = 875;

std::unique_ptr<platform::Node> makeMiddleCover(int renderScale) {
    const auto [width, height] = art::coverSize;
    const auto lid = std::make_shared<platform::Bitmap>(int(width) * renderScale, int(height) * renderScale);
    lid->draw(art::drawCover(), platform::Matrix::scaling(renderScale));
    auto cover = std::make_unique<platform::Picture>(lid);
    cover->setScale(1.0 / renderScale);
    cover->name = "middleCover";
    cover->takesPointer = false;
    cover->setPosition({(C::GAME_WIDTH - width) / 2.0, (C::GAME_HEIGHT - height) / 2.0});
    return cover;
}
}

Game::Game(Kind kind) : kind_(kind) {}

Game::~Game() = default;

void Game::init(const SavedGame* saved, int renderScale) {
    renderScale_ = renderScale;
    chooseRules(saved);
    if (rulebook_->useMiddleCover()) middleCover_ = makeMiddleCover(renderScale_);
    hud_ = std::make_unique<HUD>(renderScale_);
    hud_->visible = isReal();
    dirToggler_ = std::make_unique<DirectionToggler>(renderScale_);
    if (saved)
        loadState(*saved);
    else
        showFirstLevel();
    frames_ = platform::onFrame([this] { tick(); }, [this] { return nextFrameDue(); });
}

void Game::chooseRules(const SavedGame* saved) {
    if (saved) {
        room_ = saved->room;
        modStr_ = saved->modStr;
    } else if (isReal()) {
        room_ = zvc->profile()->currentRoom();
        modStr_ = isInRoom() ? RoomsAndMissions::getRoomModStr(room_) : zvc->profile()->chosenMods();
    }
    rulebook_ = std::make_unique<Rulebook>(modStr_);
    steering_ = Steering(rulebook_->wallcrawlerMode(), rulebook_->drawingWalls());
}

void Game::tick() {
    targeter_->update();
    const auto pace = zvc->lasting().SPEED_UP ? FrameClock::Pace::SpedUp : FrameClock::Pace::Normal;
    const long long due = frameClock_.stepsDue(platform::clockMs(), pace);
    // Paused, a step does nothing, and after a long sleep of the frames there would be many.
    for (auto steps = gamePaused_ ? 0 : due; steps > 0; --steps) update(steps == 1);
    hud_->update();
}

platform::Millis Game::nextFrameDue() const {
    // Paused, a step does nothing.
    return !gamePaused_ || targeter_->hasWork() || hud_->hasNewValues() ? 0 : platform::never;
}

void Game::update(bool renderStep) {
    if (gamePaused_) return;
    // The crash that ended a level or the game plays out under the window that follows, instead of hanging there.
    if (!gameRunning_) {
        if (currentLevel_) currentLevel_->playOutEffects(renderStep, currentSpeedIsFast_);
        return;
    }
    if (isInRoom()) {
        currentSpeedIsFast_ = true;
        RoomsAndMissions::roomEvent(*this, room_);
    }
    currentLevel_->update(renderStep, currentSpeedIsFast_);
    if (currentLevel_->outcome() == C::OUTCOME_UNDECIDED) totals_.addTimePlayed(millisecondsPerStep);
}

void Game::setGamePaused(bool paused) {
    if (gamePaused_ && !paused) {
        controls_.shutGateFor(unpausePenalty);
        // While paused the frames may have stopped; play goes on from the frame before, as if they had not.
        frameClock_.forgetIdleTime(platform::clockMs(), 2 * 1000 / platform::frameRate());
    }
    targeter_->abort();
    gamePaused_ = paused;

    // The time to study a board that stands still is limited, so a pause hides it.
    const bool held = currentLevel_->isGameLogicFrozenDueToREAMod() && currentLevel_->outcome() == C::OUTCOME_UNDECIDED;
    if (paused && !freeze_.isOn() && !held) return;
    visible = !paused;
    if (isReal()) zvc->showStatic(paused);
}

void Game::setCurrentSpeed(bool fast) {
    if (!isInRoom()) currentSpeedIsFast_ = fast;
}
