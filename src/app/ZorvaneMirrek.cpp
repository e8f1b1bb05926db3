/*
 * Ties the parts of the application together and moves it between choosing a profile, the menus
 * and a game. Entering a profile leads through setup() to resumeSavedGame(), which either hands a
 * usable record to playGame() or shows the main menu; leaving saves the game first and puts a
 * dummy game behind the menus. The real game is built only in playGame(), which drops the dummy
 * one. The audio calls at the end pass straight to the audio master, so they need it to exist.
 */
#include "app/ZorvaneMirrek.h"

#include <cmath>

#include "app/FpsMeter.h"
#include "app/Loader.h"
#include "app/PointerRouting.h"
#include "app/TheMouseCursor.h"
#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "art/Clips.h"
#include "audio/AudioMaster.h"
#include "audio/screens/SFXPicker.h"
#include "game/Game.h"
#include "game/Lasting.h"
#include "game/Level.h"
#include "game/SavedGame.h"
#include "menus/Menu.h"
#include "menus/ModMap.h"
#include "shared/ControlSettings.h"

ZorvaneMirrek::ZorvaneMirrek() : lasting_(std::make_unique<Lasting>()) {
    zvc = this;
    platform::stage().addChild(*this);
    loader_ = std::make_unique<Loader>(*this, static_cast<Loader::Steps&>(*this));
    updatePosition(0, 0);
    pointer_ = std::make_unique<PointerRouting>(*this);
}

ZorvaneMirrek::~ZorvaneMirrek() {
    // The screens refer to the games, the games to the profile, and all of them to the storage.
    sfxPicker_.reset();
    modMap_.reset();
    for (auto* window : {&highScoresMenu_, &mainMenu_, &gameMenu_}) window->reset();
    currentGame_.reset();
    dummyGame_.reset();
    profile_.reset();
    zvc = nullptr;
}

void ZorvaneMirrek::makeAudioMaster() {
    audioMaster_ = std::make_unique<AudioMaster>();
}

Storage& ZorvaneMirrek::makeStorage() {
    storage_ = std::make_unique<Storage>();
    storage_->onFloorChosen([this] { redrawBackground(); });
    return *storage_;
}

bool ZorvaneMirrek::isLoading() const {
    return loader_->isRunning();
}

void ZorvaneMirrek::updatePosition(int horizontalStretch, int verticalStretch) {
    const platform::Size stage = platform::stageSize();
    // The smaller ratio makes the whole game area fit. Stretches add thousandths to it: with a fit
    // of 1.5, a horizontal stretch of 50 gives a scaleX of 1.55.
    const double fit = std::min(stage.width / C::GAME_WIDTH, stage.height / C::GAME_HEIGHT);
    const platform::Point before{scaleX, scaleY};
    scaleX = fit + horizontalStretch / 1000.0;
    scaleY = fit + verticalStretch / 1000.0;
    setPosition({(stage.width - C::GAME_WIDTH * scaleX) / 2, (stage.height - C::GAME_HEIGHT * scaleY) / 2});
    // The position is set in any case, but windows are placed again only when the scale has
    // changed.
    if (before == platform::Point{scaleX, scaleY}) return;
    for (Menu* window : {gameMenu_.get(), mainMenu_.get(), highScoresMenu_.get()}) {
        if (window && window->visible) window->positionXY();
    }
}

void ZorvaneMirrek::setup(int profileId, Entry entry) {
    storage_->profileA().set(setting::lastProfileUsed, profileId);
    profile_ = std::make_unique<Profile>(*storage_, profileId);
    redrawBackground();
    if (dummyGame_) dummyGame_->takeThePlayersSpeed();
    resumeSavedGame();
    // Audio events are not part of the section that resumeSavedGame() reflects, so they are loaded
    // here.
    reflectProfileConfig(C::CONFIG_SECTION_AUDIO_EVENTS);
    if (!C::isPC() && entry == Entry::Chosen &&
        (profileId == Profile::guestId || profile_->shouldShowStuffYouShouldKnow())) {
        stuffYouShouldKnow_ = std::make_unique<art::StuffYouShouldKnow>();
        addChild(*stuffYouShouldKnow_);
    }
    audioMaster_->enteredProfile();
}

void ZorvaneMirrek::profileSelection() {
    if (profile_) audioMaster_->exitedProfile();
    if (currentGame_) {
        // Saved while the profile is still entered; the dummy game is built from that profile too,
        // so profile_ is cleared only afterwards.
        currentGame_->saveState(Game::Saving::ToReload);
        currentGame_.reset();
        makeDummyGame(*profile_);
        fadeInDummyGame();
    }
    hideStatic();
    profile_.reset();
    deviceBtnPurpose_ = C::PURPOSE_NOTHING;
    // Without a game there is no end of it to go back to.
    highScoresMenu_->forgetReturnToEndOfGame();
    gameMenu_->hide();
    highScoresMenu_->hide();
    mainMenu_->show(C::MENU_SCREEN_SELECT_PROFILE);
    if (fpsMeter_) fpsMeter_->doDisable();
}

void ZorvaneMirrek::startNewGame() {
    playGame(nullptr);
}

void ZorvaneMirrek::resumeSavedGame() {
    const Value record = profile_->progress.getGameState();
    const auto saved = SavedGame::fromValue(record, profile_->progress.getCurrentRoom(), profile_->mods.getModString());
    if (saved) return playGame(&*saved);
    // A record that gives no saved game is cleared, so that it is not tried again; an empty one
    // needs no write.
    if (!record.isNone()) profile_->progress.setGameState({});
    mainMenu_->show(C::MENU_SCREEN_MAIN);
    reflectProfileConfig(C::CONFIG_SECTION_ALL_EXCEPT_AUDIO_EVENTS);
}

// A null record starts a new game. Both old games are destroyed before the new one is built, so
// what must be kept has to be saved by the caller.
void ZorvaneMirrek::playGame(const SavedGame* saved) {
    highScoresMenu_->forgetReturnToEndOfGame();
    for (Menu* window : {gameMenu_.get(), mainMenu_.get(), highScoresMenu_.get()}) window->hide();
    if (modMap_) modMap_->visible = false;
    dummyGame_.reset();
    currentGame_.reset();
    hideStatic();
    // The first level is painted as the settings say; the flag can take its own only once it exists.
    reflectProfileConfig(C::CONFIG_SECTION_ALL_EXCEPT_AUDIO_EVENTS);
    currentGame_ = std::make_unique<Game>(Game::Kind::Real);
    profile_->buildAtRenderScale([&](int scale) { currentGame_->init(saved, scale); });
    addChild(*currentGame_);
    makeSureMenusAreOnTop();
    reflectProfileConfig(C::CONFIG_SECTION_ALL_EXCEPT_AUDIO_EVENTS);
    profile_->forgetShownRecords();
}

void ZorvaneMirrek::reloadCurrentGame() {
    if (currentGame_) {
        // Read before the game is destroyed. An ended game is not resumed, so a dummy game takes
        // its place below.
        const bool hadEnded = currentGame_->hasEnded();
        currentGame_->saveState(Game::Saving::ToReload);
        currentGame_.reset();
        hideStatic();
        if (!hadEnded) resumeSavedGame();
    }
    dummyGame_.reset();
    // Also reached when the saved record proved unusable and resumeSavedGame() showed the main
    // menu instead.
    if (!currentGame_) makeDummyGame(*profile_);
    makeSureMenusAreOnTop();
}

void ZorvaneMirrek::makeDummyGame(ProfileMemory& settings) {
    dummyGame_ = std::make_unique<Game>(Game::Kind::Attract);
    settings.buildAtRenderScale([&](int scale) { dummyGame_->init(nullptr, scale); });
    addChild(*dummyGame_);
    makeSureMenusAreOnTop();
}

void ZorvaneMirrek::fadeInDummyGame() {
    dummyGame_->alpha = 0;
    dummyGameFadeIn_ = platform::onFrame([this, start = platform::clockMs()] {
        // Nothing shows for the first 50 ms, then the fade takes two seconds, fast at first: at
        // 1050 ms share is 0.5 and alpha about 0.82.
        const double share = std::clamp((platform::clockMs() - start - 50) / 2000.0, 0.0, 1.0);
        if (dummyGame_) dummyGame_->alpha = 1 - std::pow(1 - share, 2.5);
        // The dummy game may be dropped during the fade, for instance by playGame(); that ends the
        // fade too.
        if (!dummyGame_ || share == 1) dummyGameFadeIn_.stop();
    });
}

void ZorvaneMirrek::redrawBackground() {
    const Game* const game = currentGame_ ? currentGame() : dummyGame();
    if (!game) return;
    for (Level* level : {game->currentLevel(), game->newLevel()}) {
        if (level) level->redrawBackground();
    }
}

void ZorvaneMirrek::finalSaveBeforeExit() {
    // Saving comes first, so that the flush below includes the latest state.
    if (currentGame_) currentGame_->saveState(Game::Saving::ToReload);
    if (storage_) storage_->memory().flushDataToDiskImmediately();
}

void ZorvaneMirrek::pauseGameDueToExit() {
    // A paused game is left alone, so that its open window is not replaced by the pause screen.
    if (!currentGame_ || !currentGame_->isRunning() || currentGame_->gamePaused()) return;
    gameMenu_->show(C::MENU_SCREEN_PAUSE);
    currentGame_->setGamePaused(true);
}

void ZorvaneMirrek::raise(C::AudioEvent event) {
    audioMaster_->raise(event);
}

void ZorvaneMirrek::withdraw(C::AudioEvent event) {
    audioMaster_->event(event).triggered = false;
}

bool ZorvaneMirrek::isRaised(C::AudioEvent event) const {
    return audioMaster_->event(event).triggered;
}

bool ZorvaneMirrek::isAbleToPlay(C::AudioEvent event) const {
    return audioMaster_->event(event).isAbleToPlay();
}

bool ZorvaneMirrek::isCurrentlyPlaying(C::AudioEvent event) const {
    return audioMaster_->event(event).isCurrentlyPlaying();
}

bool ZorvaneMirrek::insanityPrevention() const {
    return audioMaster_->insanityPrevention();
}
