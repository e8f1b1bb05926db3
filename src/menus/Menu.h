#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "menus/widgets/Cover.h"
#include "menus/widgets/Decoration.h"
#include "shared/Constants.h"

class MenuScreen;
class MenuScreenConfig;
class MenuScreenEndOfGame;
class MenuScreenMain;
class WindowHost;

/// A window that shows one of its screens at a time, sized to it and centred on the game area.
class Menu : public platform::Node {
public:
    Menu(WindowHost& app, C::MenuType type);
    ~Menu() override;

    /// The kind of window that holds a screen.
    static C::MenuType windowOf(C::MenuSlot slot);

    /// The main window pauses a running game while it shows.
    void show(C::MenuSlot slot);
    void hide();
    /// Fits the frame to the current screen and centres the window: for a screen that has changed its size.
    void takeCareOfAppearance();
    /// Centres the window, and brings back one that was dropped out of sight.
    void positionXY();

    /// The screen shown last; none before the first.
    MenuScreen* currentScreen() const { return currentScreen_; }
    bool isShowingScreen(C::MenuSlot slot) const;
    platform::Size size() const { return size_; }
    MenuScreenMain& accessMenuScreenMain() const;
    MenuScreenConfig& accessMenuScreenConfig() const;
    MenuScreenEndOfGame& accessMenuScreenEndOfGame() const;

    /// On the game window: a new game was asked for while a free game is unfinished, so the end of that game comes
    /// first, asks the player to confirm, and the new game follows it.
    void letNewGameFollow() { newGameFollows_ = true; }
    void letNoNewGameFollow() { newGameFollows_ = false; }
    bool newGameFollows() const { return newGameFollows_; }

    /// On the high-score window: closing it leads back to the end of the game.
    void returnToEndOfGameOnClose() { returnsToEndOfGame_ = true; }
    /// Says whether closing would have led back.
    bool forgetReturnToEndOfGame() { return std::exchange(returnsToEndOfGame_, false); }

    /// On the high-score window: shows the screen as the main screen asks for it, where a game that is over no
    /// longer chooses the tables.
    void showForMainScreen(C::MenuSlot slot);
    bool overGameChoosesTables() const { return !showingForMainScreen_; }

private:
    void addScreen(C::MenuSlot slot);
    void startDrag(platform::Point stagePoint);
    void drop();

    WindowHost& app_;
    C::MenuType type_;
    Decoration frame_;
    /// What the frame shows now.
    platform::Size frameScreen_{-1, -1};
    std::string frameCaption_;
    /// Each frame that the window has shown, by the width and height of its screen and its caption.
    std::map<std::tuple<double, double, std::string>, platform::Drawing> drawnFrames_;
    Cover cover_{"cover"}, topcover_{"topcover"};
    std::array<std::unique_ptr<MenuScreen>, C::MENU_SCREEN_ROOMS_AND_MISSIONS + 1> screens_;
    MenuScreen* currentScreen_ = nullptr;
    platform::Size size_;
    platform::Listener dragging_, dropping_;
    /// Listens for a press while the window is out of sight.
    platform::Listener recalling_;
    bool newGameFollows_ = false, returnsToEndOfGame_ = false, showingForMainScreen_ = false;
};
