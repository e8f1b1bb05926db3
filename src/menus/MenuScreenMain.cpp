/*
 * Drives the main menu, which has one layout for free play and one for a chosen room. refresh()
 * asks the profile for its current room, arranges the layout to suit, then fills it through
 * showFreePlay() or showRoom(). The buttons start games, change the room or the mods, or open
 * other screens, and those that alter what is shown here refresh it themselves. The two free
 * functions hold the play and room-stepping logic that the headquarters shares.
 */
#include "menus/MenuScreenMain.h"

#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "art/Panels.h"
#include "game/Game.h"
#include "game/Level.h"
#include "menus/Menu.h"
#include "menus/RoomTexts.h"
#include "menus/Shell.h"
#include "menus/layouts/MainLayout.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"

namespace mark = art::mark;

namespace {

constexpr std::size_t codesInSummary = 9;

bool isFreeGameInPlay(const Game* game) {
    return game && !game->isOver() && !game->isInRoom();
}

// The empty string is tested first, then a preset's title is preferred, and only other mods are
// shown as codes.
std::string titleOrModsHtml(const std::string& modStr) {
    if (modStr.empty()) return tinted("(no mod)", mark::paleGrey);
    if (C::getPresetTitle(modStr)) return C::makeModStringPresentableConvertToPresetTitleIfPreset(modStr);
    return shortModStringHtml(modStr, codesInSummary);
}

std::string nextGamesModsHtml(const std::string& modStr) {
    const auto title = C::getPresetTitle(modStr);
    return tinted(title ? platform::escapeHtml(*title) : titleOrModsHtml(modStr), mark::grey);
}

// Comes back empty when there is no game or no level, and showModSummary() picks its arrangement
// by that.
std::string levelHtml(const Game* game) {
    if (!game || !game->currentLevel()) return {};
    return "<font size='12'>" + tinted("LVL&nbsp;" + std::to_string(game->currentLevel()->levelNumber), mark::grey) +
           "</font>";
}

/// The level on either side of a preset's title.
std::string flanking(const std::string& level) {
    std::string gap;
    // HTML folds a run of plain spaces into one, so each is paired with a non-breaking space: 21
    // pairs make 42 spaces.
    for (int pair = 0; pair < 21; ++pair) gap += "&nbsp; ";
    return level + "<font size='14'>" + gap + "</font>" + level;
}

}

void playButtonLogic(Shell& app) {
    if (!isFreeGameInPlay(app.currentGame())) return app.startNewGame();
    // Set before the screen opens, so that the request is already in place when the screen
    // refreshes.
    app.window(C::MENU_TYPE_GAME).letNewGameFollow();
    app.showScreen(C::MENU_SCREEN_END_OF_GAME);
    // The main window closes last: hidden first, it could find no menu visible and set the paused
    // game running.
    app.window(C::MENU_TYPE_MAIN).hide();
}

void stepCurrentRoom(Profile& profile, RoomStep step) {
    profile.progress.setCurrentRoom(
        RoomsAndMissions::getClosestRoom(profile.get(setting::stepThroughUnfinishedRoomsOnly),
                                         profile.progress.getCurrentRoom(), step == RoomStep::On, profile.progress));
}

MenuScreenMain::MenuScreenMain(Shell& app) : MenuScreen(app, "MAIN MENU"), layout_(new MainLayout{*this}) {
    MainLayout& layout = *layout_;
    layout.buttonnewgame.onClick([this] { playButtonLogic(app_); });
    // This button has two duties: with a current room it reads PLAY or RETRY and starts a game,
    // otherwise it switches the speed.
    layout.buttonspeed.onClick([this] { currentRoom() ? playButtonLogic(app_) : app_.toggleSpeed(); });
    layout.buttonhighscores.onClick([this] { viewHighScores(); });
    layout.modcoverbtn.onClick([this] { viewModMap(); });
    layout.roomcoverbtn.onClick([this] { leaveRoom(); });
    layout.buttonroomsmissions.onClick([this] { app_.showScreen(C::MENU_SCREEN_ROOMS_AND_MISSIONS); });
    layout.buttonprevroom.onClick([this] { stepRoom(RoomStep::Back); });
    layout.buttonnextroom.onClick([this] { stepRoom(RoomStep::On); });
    layout.buttonchangeprofile.onClick([this] { app_.profileSelection(); });
    layout.buttonhelp.onClick([this] { app_.showScreen(C::MENU_SCREEN_HELP); });
    layout.buttonconfig.onClick([this] { app_.showScreen(C::MENU_SCREEN_CONFIG); });
    layout.buttonclose.onClick([this] { window().hide(); });
    for (Button* hint : {&layout.buttonconfig, &layout.modcoverbtn, &layout.roomcoverbtn, &layout.buttonroomsmissions})
        hint->setGlowHiddenBy([this](const platform::Rect& reach) { return liesUnderTheHighScores(reach); });
}

bool MenuScreenMain::liesUnderTheHighScores(const platform::Rect& reach) const {
    // Of the windows, only the high scores' opens over this one, and it can be dragged aside.
    const Menu& above = app_.window(C::MENU_TYPE_HIGHSCORES);
    // A window dropped out of the game area still counts as showing but has alpha 0, and hides
    // nothing.
    if (!above.isShowing() || above.alpha < 1) return false;
    const platform::Rect hides = art::windowHidesBehind(above.size());
    const platform::Point from = above.toStage(hides.topLeft()), to = above.toStage({hides.right(), hides.bottom()});
    // The whole reach has to be covered. If the window hides x from 100 to 300, a reach from 90 to
    // 140 sticks out on the left and the answer is false.
    return reach.x >= from.x && reach.y >= from.y && reach.right() <= to.x && reach.bottom() <= to.y;
}

// Defined where MainLayout is complete, which the unique_ptr needs in order to delete it.
MenuScreenMain::~MenuScreenMain() = default;

platform::Size MenuScreenMain::size() const {
    return layout_->size();
}

// Null stands for free play throughout this screen.
const Room* MenuScreenMain::currentRoom() const {
    return RoomsAndMissions::findRoom(app_.profile()->progress.getCurrentRoom());
}

// Stricter than isFreeGameInPlay(): a game that has ended but is not yet over is left out here.
const Game* MenuScreenMain::unfinishedFreeGame() const {
    const Game* game = app_.currentGame();
    return isFreeGameInPlay(game) && !game->hasEnded() ? game : nullptr;
}

void MenuScreenMain::refresh() {
    const Room* room = currentRoom();
    layout_->arrange(room != nullptr);
    layout_->profiletxt.setText(bracketed(app_.profile()->seal()));
    if (room)
        showRoom(*room);
    else
        showFreePlay();
    // Menu::show() lights the wanted glows after this; a refresh from a button on this screen
    // leaves them out.
    glowingButtonsRefresh(Glow::None);
}

void MenuScreenMain::showFreePlay() {
    showModSummary();
    reflectSpeed();
    layout_->buttonnewgame.setLabel(unfinishedFreeGame() ? "NEW GAME..." : "NEW GAME");
    // Showing this layout also writes to the profile: without an unfinished free game, its game
    // state is emptied.
    if (!unfinishedFreeGame()) app_.profile()->progress.setGameState({});

    const Game* game = app_.currentGame();
    // A room's game can still be running after its room was left. The speed button then gives way
    // to this text.
    layout_->fasttxt.visible = game && game->isInRoom() && !game->isOver();
    layout_->buttonspeed.visible = !layout_->fasttxt.visible;
}

void MenuScreenMain::showRoom(const Room& room) {
    MainLayout& layout = *layout_;
    layout.showSummary({3}, "", "");

    const Game* game = app_.currentGame();
    layout.fasttxt.visible = false;
    layout.buttonspeed.visible = true;
    // RETRY needs a running game in this very room; a game in another room, or one that is over,
    // gives PLAY.
    layout.buttonspeed.setLabel(game && !game->isOver() && game->room() == room.code ? "RETRY" : "PLAY");

    layout.roomobj.setHtml(roomNumberHtml(room, *app_.profile()) + " " + tinted("-", mark::grey) + " " +
                           tinted(hasSeveralObjectives(room) ? "Objectives:" : "Objective:", mark::blue) + " " +
                           tinted(platform::escapeHtml(room.objective), mark::red));
    layout.roomdesc.setText(room.description);
    layout.roommod.setHtml(roomModsHtml(room));
    // Comes after the three texts are set, so that they are stacked with their new contents.
    layout.stackRoomTexts();
}

void MenuScreenMain::showModSummary() {
    const std::string chosen = app_.profile()->mods.getModString();
    const std::string level = levelHtml(unfinishedFreeGame());
    const Game* game = app_.currentGame();

    // The running game keeps the mods it began with, so when the profile's choice differs both are
    // shown, the game's first and the next game's below. An ended game that is not yet over still
    // counts here, but without a level.
    if (isFreeGameInPlay(game) && game->modStr() != chosen)
        layout_->showSummary({7, 25, 38}, titleOrModsHtml(game->modStr()) + (level.empty() ? "" : "&nbsp; " + level),
                             nextGamesModsHtml(chosen));
    else if (chosen.empty())
        layout_->showSummary({level.empty() ? 21.0 : 12.0, 34}, level, "");
    else if (level.empty())
        layout_->showSummary({12, 34}, titleOrModsHtml(chosen), "");
    else if (C::getPresetTitle(chosen))
        layout_->showSummary({12, 34, 22.75}, titleOrModsHtml(chosen), flanking(level));
    else
        layout_->showSummary({7, 26, 38}, titleOrModsHtml(chosen), level);
}

void MenuScreenMain::reflectSpeed() {
    // With a current room the button carries PLAY or RETRY, which a change of speed must not
    // overwrite.
    if (!currentRoom()) layout_->buttonspeed.setLabel(app_.profile()->get(setting::speed) ? "Fast" : "Slow");
}

// At most one hint is given at a time, in the order settings, mod map, headquarters. If the
// profile asks for the first and the last, only the settings button glows. Glow::None leaves the
// profile null, which makes all three false.
void MenuScreenMain::glowingButtonsRefresh(Glow glow) {
    const Profile* profile = glow == Glow::None ? nullptr : app_.profile();
    const bool config = profile && profile->get(setting::glowingConfigButton);
    const bool modMap = profile && !config && profile->get(setting::glowingModMapButton);
    const bool headquarters = profile && !config && !modMap && profile->get(setting::glowingHQButton);
    layout_->buttonconfig.setGlowing(config);
    layout_->modcoverbtn.setGlowing(modMap);
    // The room layout's button shares the mod map's hint, because leaving the room leads to the
    // layout where the map can be opened.
    layout_->roomcoverbtn.setGlowing(modMap);
    layout_->buttonroomsmissions.setGlowing(headquarters);
}

void MenuScreenMain::viewModMap() {
    // The callback runs when the map closes, without a pick if nothing changed. It holds this
    // screen, which must therefore outlive the map's visit.
    app_.viewModMap(app_.profile()->mods.getModString(), [this](const std::optional<std::string>& pick) {
        if (pick) {
            app_.profile()->mods.applyMods(*pick);
            showModSummary();
        }
        glowingButtonsRefresh(Glow::AsAsked);
    });
}

void MenuScreenMain::leaveRoom() {
    app_.profile()->progress.setCurrentRoom("");
    refresh();
    // Leaving the room changes the layout, so the window's frame has to be fitted again.
    window().takeCareOfAppearance();
}

void MenuScreenMain::stepRoom(RoomStep step) {
    stepCurrentRoom(*app_.profile(), step);
    refresh();
}

void MenuScreenMain::viewHighScores() {
    // Goes through showForMainScreen() so that a game that is over does not choose the tables.
    app_.window(C::MENU_TYPE_HIGHSCORES).showForMainScreen(C::MENU_SCREEN_HIGHSCORES);
}
