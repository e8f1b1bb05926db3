/*
 * Creates the windows and overlays, stacks them, and answers what is visible and who holds the
 * Enter key. The three menus are made together, while the mod map, the sound picker and the static
 * are made on first use and then kept. Window events come in through windowShowing() and
 * windowHidden(), which abort the player's unfinished input and drive the dimming. Several queries
 * test for null, because the windows do not exist before makeWindows().
 */
#include <algorithm>

#include "app/PointerRouting.h"
#include "app/TheMouseCursor.h"
#include "app/ZorvaneMirrek.h"
#include "art/Clips.h"
#include "audio/screens/SFXPicker.h"
#include "game/Game.h"
#include "menus/Menu.h"
#include "menus/ModMap.h"
#include "menus/results/MenuScreenEndOfGame.h"
#include "menus/settings/MenuScreenConfig.h"

namespace {

constexpr platform::Size gameArea{C::GAME_WIDTH, C::GAME_HEIGHT};

bool isVisible(const platform::Node* window) {
    return window && window->visible;
}

/// It takes the pointer beside the game area too, where a window may have been dragged.
void layOverEverything(platform::Node& app, platform::Node& overlay) {
    overlay.hitArea = platform::Rect{0, 0, C::GAME_WIDTH, C::GAME_HEIGHT}.grown(1e5);
    app.addChild(overlay);
}

}

void ZorvaneMirrek::makeWindows() {
    gameMenu_ = std::make_unique<Menu>(*this, C::MENU_TYPE_GAME);
    mainMenu_ = std::make_unique<Menu>(*this, C::MENU_TYPE_MAIN);
    highScoresMenu_ = std::make_unique<Menu>(*this, C::MENU_TYPE_HIGHSCORES);
    cursor_ = std::make_unique<TheMouseCursor>(*this);
    makeSureMenusAreOnTop();
}

void ZorvaneMirrek::makeSureMenusAreOnTop() {
    for (Menu* window : {gameMenu_.get(), mainMenu_.get(), highScoresMenu_.get()}) addChild(*window);
    // The cursor hangs on the stage and not on the application, so it keeps out of the game area's
    // scale and lies above it.
    platform::stage().addChild(*cursor_);
}

void ZorvaneMirrek::centreInView(platform::Node& window, platform::Size size) const {
    const platform::Size stage = platform::stageSize();
    // Shrinks a window that would exceed the stage but does not enlarge one: with a stage 800
    // wide, a window of 550 and an application scaleX of 2, it becomes 800 / 1100, about 0.73.
    window.scaleX = std::min(1.0, stage.width / (size.width * scaleX));
    window.scaleY = std::min(1.0, stage.height / (size.height * scaleY));
    window.x = (C::GAME_WIDTH - size.width * window.scaleX) / 2;
    window.y = (C::GAME_HEIGHT - size.height * window.scaleY) / 2;
}

Menu& ZorvaneMirrek::window(C::MenuType type) const {
    return *(type == C::MENU_TYPE_GAME ? gameMenu_ : type == C::MENU_TYPE_MAIN ? mainMenu_ : highScoresMenu_);
}

Menu& ZorvaneMirrek::windowOf(C::MenuSlot screen) const {
    return window(Menu::windowOf(screen));
}

bool ZorvaneMirrek::isShowingScreen(C::MenuSlot screen) const {
    return gameMenu_ && windowOf(screen).isShowingScreen(screen);
}

void ZorvaneMirrek::showScreen(C::MenuSlot screen) {
    windowOf(screen).show(screen);
}

bool ZorvaneMirrek::noMenuIsVisible() const {
    return !isVisible(gameMenu_.get()) && !isVisible(mainMenu_.get()) && !isVisible(highScoresMenu_.get()) &&
           !isVisible(modMap_.get());
}

bool ZorvaneMirrek::isOkToTogglePause() const {
    // An existing game means that the windows exist too, because playGame() uses them; the mod map
    // may still be null.
    return !currentlyEnteringName() && currentGame_ && currentGame_->isRunning() && !currentGame_->isOver() &&
           !mainMenu_->visible && !highScoresMenu_->visible && !isVisible(modMap_.get());
}

void ZorvaneMirrek::resumeFromPause() {
    if (!isOkToTogglePause()) return;
    currentGame_->setGamePaused(false);
    gameMenu_->hide();
}

bool ZorvaneMirrek::currentlyEnteringName() const {
    return gameMenu_ && gameMenu_->accessMenuScreenEndOfGame().isTakingName();
}

bool ZorvaneMirrek::anOverlayIsShowing() const {
    return isVisible(sfxPicker_.get()) || isVisible(modMap_.get());
}

void ZorvaneMirrek::windowShowing() {
    for (int abort = 0; currentGame_ && abort < 2; ++abort) currentGame_->action(C::ACTION_ABORT, 0, 0);
    pointer_->fingerNoLongerDown();
    dimming_.windowShown();
}

void ZorvaneMirrek::windowHidden() {
    dimming_.windowHidden();
}

void ZorvaneMirrek::tabKeyDown() {
    if (gameMenu_) gameMenu_->alpha = 0;
}

void ZorvaneMirrek::tabKeyUp() {
    if (gameMenu_) gameMenu_->alpha = 1;
}

void ZorvaneMirrek::viewModMap(const std::string& modString, std::function<void(std::optional<std::string>)> picked) {
    if (!modMap_) modMap_ = std::make_unique<ModMap>(*this);
    layOverEverything(*this, *modMap_);
    // Done on each viewing, because the stage or the scale may have changed since the overlay was
    // made.
    centreInView(*modMap_, gameArea);
    modMap_->enable(modString, std::move(picked));
}

void ZorvaneMirrek::viewSFXPicker(C::AudioEvent event) {
    if (!sfxPicker_) sfxPicker_ = std::make_unique<SFXPicker>(*this);
    layOverEverything(*this, *sfxPicker_);
    centreInView(*sfxPicker_, gameArea);
    sfxPicker_->enable(event);
}

void ZorvaneMirrek::showStatic(bool on) {
    if (!on) return hideStatic();
    if (!brus_) {
        brus_ = std::make_unique<art::Static>();
        // Index 0 puts it behind the other children, so it does not cover games or windows.
        addChildAt(*brus_, 0);
    }
    brus_->play();
    brus_->visible = true;
}

void ZorvaneMirrek::hideStatic() {
    if (!brus_) return;
    brus_->stop();
    brus_->visible = false;
}

bool ZorvaneMirrek::hideExplanationScreenIfShowing() {
    // The exchange empties the pointer, the screen is destroyed on return, and the result is true
    // only if one was there.
    return std::exchange(stuffYouShouldKnow_, nullptr) != nullptr;
}

platform::Listener ZorvaneMirrek::claimEnterKey(std::function<void()> action) {
    // Claims whose listener has let go are cleared out here, on the next claim; until then
    // reactToEnterKey() skips them.
    std::erase_if(enterClaims_, [](const auto& claim) { return !claim->listening; });
    enterClaims_.push_back(std::make_shared<EnterClaim>());
    enterClaims_.back()->action = std::move(action);
    return platform::Listener(enterClaims_.back());
}

bool ZorvaneMirrek::reactToEnterKey() {
    // While rebuildGraphics is set, Enter counts as handled and no claim is run.
    if (mainMenu_ && mainMenu_->accessMenuScreenConfig().rebuildGraphics) return true;
    // Searched from the newest: with claims A, B and C, where C has let go, B gets the key.
    const auto held =
        std::find_if(enterClaims_.rbegin(), enterClaims_.rend(), [](const auto& claim) { return claim->listening; });
    // The explanation screen blocks the claims while it shows; false tells the caller that Enter
    // was not used.
    if (held == enterClaims_.rend() || !(*held)->action || stuffYouShouldKnow_) return false;
    // A copy, because the action may replace itself.
    std::function{(*held)->action}();
    return true;
}
