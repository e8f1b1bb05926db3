/*
 * Runs a window that holds several screens and shows one at a time. A fixed table ties each screen
 * slot to its kind of window and to the function that makes it; the constructor makes the window's
 * screens from it, and show() makes the one kind left out there. show() swaps the current screen,
 * refreshes it, then fits the frame and centres the window, while hide() lets a paused game run on
 * once no menu is left. Two covers take the presses that drag the window, and a window dropped
 * outside the game area stays unseen until the next press.
 */
#include "menus/Menu.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "art/Panels.h"
#include "game/Game.h"
#include "menus/MenuScreenCompletedAllLevels.h"
#include "menus/MenuScreenHelp.h"
#include "menus/MenuScreenMain.h"
#include "menus/MenuScreenPause.h"
#include "menus/MenuScreenRoomsAndMissions.h"
#include "menus/MenuScreenSelectProfile.h"
#include "menus/WindowHost.h"
#include "menus/results/MenuScreenEndOfGame.h"
#include "menus/results/MenuScreenEndOfLevel.h"
#include "menus/results/MenuScreenHighscores.h"
#include "menus/settings/MenuScreenConfig.h"

using namespace platform;

namespace {

template <typename Screen>
std::unique_ptr<MenuScreen> make(Shell& app) {
    return std::make_unique<Screen>(app);
}

struct Slot {
    C::MenuSlot slot;
    C::MenuType window;
    std::unique_ptr<MenuScreen> (*makeScreen)(Shell&);
};

// A slot needs its row here before it is used: rowOf() dereferences its search result as it is,
// and the accessors' casts rely on the screen type paired with the slot.
constexpr Slot slots[] = {
    {C::MENU_SCREEN_END_OF_LEVEL, C::MENU_TYPE_GAME, make<MenuScreenEndOfLevel>},
    {C::MENU_SCREEN_MAIN, C::MENU_TYPE_MAIN, make<MenuScreenMain>},
    {C::MENU_SCREEN_SELECT_PROFILE, C::MENU_TYPE_MAIN, make<MenuScreenSelectProfile>},
    {C::MENU_SCREEN_PAUSE, C::MENU_TYPE_GAME, make<MenuScreenPause>},
    {C::MENU_SCREEN_END_OF_GAME, C::MENU_TYPE_GAME, make<MenuScreenEndOfGame>},
    {C::MENU_SCREEN_COMPLETED_ALL_LEVELS, C::MENU_TYPE_HIGHSCORES, make<MenuScreenCompletedAllLevels>},
    {C::MENU_SCREEN_HIGHSCORES, C::MENU_TYPE_HIGHSCORES, make<MenuScreenHighscores>},
    {C::MENU_SCREEN_HELP, C::MENU_TYPE_MAIN, make<MenuScreenHelp>},
    {C::MENU_SCREEN_CONFIG, C::MENU_TYPE_MAIN, make<MenuScreenConfig>},
    {C::MENU_SCREEN_ROOMS_AND_MISSIONS, C::MENU_TYPE_MAIN, make<MenuScreenRoomsAndMissions>},
};

const Slot& rowOf(C::MenuSlot slot) {
    return *std::find_if(std::begin(slots), std::end(slots), [slot](const Slot& row) { return row.slot == slot; });
}

}

Menu::Menu(WindowHost& app, C::MenuType type) : app_(app), type_(type) {
    visible = false;
    // Children go in from back to front: the frame, the covers, then the screens, so that a
    // screen's controls come before the covers for a press.
    addChild(frame_);
    for (Cover* handle : {&cover_, &topcover_}) {
        addChild(*handle);
        handle->on(Pointer::Down).always([this](PointerEvent& event) { startDrag(event.stagePoint); });
    }
    // The headquarters' long lists wait until they are wanted.
    for (const Slot& row : slots)
        if (row.window == type && row.slot != C::MENU_SCREEN_ROOMS_AND_MISSIONS) addScreen(row.slot);
}

// Defined here because the header only declares MenuScreen, and its unique_ptr needs the whole
// type to destroy one.
Menu::~Menu() = default;

C::MenuType Menu::windowOf(C::MenuSlot slot) {
    return rowOf(slot).window;
}

// Call it once for a slot: a second call would destroy the first screen, which currentScreen_ may
// still point at.
void Menu::addScreen(C::MenuSlot slot) {
    MenuScreen& screen = *(screens_[slot] = rowOf(slot).makeScreen(app_));
    screen.setPosition({art::windowBorder, art::titleBarHeight});
    screen.visible = false;
    addChild(screen);
}

void Menu::show(C::MenuSlot slot) {
    app_.windowShowing();
    if (!screens_[slot]) addScreen(slot);
    visible = true;
    if (currentScreen_) currentScreen_->visible = false;
    currentScreen_ = screens_[slot].get();
    currentScreen_->visible = true;
    // A refresh can switch the screen to a layout of another size, so the frame is fitted only
    // after it.
    currentScreen_->refresh();
    takeCareOfAppearance();
    // The main screen's refresh() puts its glows out, so those that the profile asks for are lit
    // afterwards.
    if (slot == C::MENU_SCREEN_MAIN) accessMenuScreenMain().glowingButtonsRefresh(MenuScreenMain::Glow::AsAsked);
    Game* const game = app_.currentGame();
    if (game && type_ == C::MENU_TYPE_MAIN && !app_.window(C::MENU_TYPE_GAME).visible) game->setGamePaused(true);
}

void Menu::hide() {
    if (returnsToEndOfGame_) app_.showScreen(C::MENU_SCREEN_END_OF_GAME);
    if (currentScreen_) currentScreen_->visible = false;
    // Cleared before noMenuIsVisible() is asked below, so that this window no longer counts as
    // open.
    visible = false;
    // The high scores can outlast the main window that they were opened from, and the game must wait for both.
    Game* const game = app_.currentGame();
    if (game && game->gamePaused() && type_ != C::MENU_TYPE_GAME && app_.noMenuIsVisible()) game->setGamePaused(false);
    app_.windowHidden();
}

// The flag holds only while show() runs, so a screen has to read overGameChoosesTables() within
// its refresh().
void Menu::showForMainScreen(C::MenuSlot slot) {
    showingForMainScreen_ = true;
    show(slot);
    showingForMainScreen_ = false;
}

// Both flags matter, because the window can be switched off alone while its screen stays marked
// visible, as the mod map does.
bool Menu::isShowingScreen(C::MenuSlot slot) const {
    return visible && screens_[slot] && screens_[slot]->visible;
}

// Only for the main window: in one of another type this place in the array is empty.
MenuScreenMain& Menu::accessMenuScreenMain() const {
    return static_cast<MenuScreenMain&>(*screens_[C::MENU_SCREEN_MAIN]);
}

void Menu::takeCareOfAppearance() {
    const Size screen = currentScreen_->size();
    size_ = {screen.width + 2 * art::windowBorder, art::titleBarHeight + screen.height};
    // Screens of one size and caption share a frame, and drawing it lays out the caption, so each is drawn once.
    if (std::tie(frameScreen_, frameCaption_) != std::tie(screen, currentScreen_->caption())) {
        frameScreen_ = screen;
        frameCaption_ = currentScreen_->caption();
        const auto [drawn, isNew] = drawnFrames_.try_emplace({screen.width, screen.height, frameCaption_});
        if (isNew) drawn->second = art::drawWindow(screen, frameCaption_);
        frame_.setDrawing(drawn->second);
    }
    topcover_.place({1, 0, screen.width + 2, art::titleBarHeight});
    cover_.place({0, art::titleBarHeight, size_.width, screen.height + art::windowBorder});
    positionXY();
}

void Menu::positionXY() {
    // A live listener means that the window was dropped out of sight; taking it away ends the
    // listening, and the window becomes opaque again.
    if (std::exchange(recalling_, {})) alpha = 1;
    app_.centreInView(*this, size_);
}

void Menu::startDrag(Point stagePoint) {
    recalling_.stop();
    alpha = 1;
    // The grip is the pointer's offset from the window's position. Pressed at (130, 60) with the
    // window at (100, 50) it is (30, 10), so a pointer at (200, 90) puts the window at (170, 80).
    const Point grip = parent()->fromStage(stagePoint) - position();
    dragging_ =
        onPointerMove([this, grip](PointerEvent& event) { setPosition(parent()->fromStage(event.stagePoint) - grip); });
    dropping_ = onNextRelease([this](PointerEvent&) { drop(); });
}

void Menu::drop() {
    dragging_.stop();
    const double width = size_.width * scaleX, height = size_.height * scaleY;
    if (x > -width && x < C::GAME_WIDTH && y > -height && y < C::GAME_HEIGHT) return;

    // Parks the window just beyond the edge it crossed: one 200 wide dropped at x = -250 goes to
    // -200, with its right side on the left edge.
    x = std::clamp<double>(x, -width, C::GAME_WIDTH);
    y = std::clamp<double>(y, -height, C::GAME_HEIGHT);
    // Out of the game area it would show in the margins of a wider display.
    alpha = 0;
    // The game still waits for the window, and some screens have no key that closes them.
    recalling_ = stage().on(Pointer::Down).listen([this](PointerEvent&) { positionXY(); });
}

MenuScreenConfig& Menu::accessMenuScreenConfig() const {
    return static_cast<MenuScreenConfig&>(*screens_[C::MENU_SCREEN_CONFIG]);
}

MenuScreenEndOfGame& Menu::accessMenuScreenEndOfGame() const {
    return static_cast<MenuScreenEndOfGame&>(*screens_[C::MENU_SCREEN_END_OF_GAME]);
}
