#pragma once

#include <memory>

#include "menus/MenuScreen.h"

class Game;
class Profile;
struct MainLayout;
struct Room;

/// A step through the rooms, to the previous or the next.
enum class RoomStep { Back, On };

/// The hub between games. It has one layout for free play and one for a chosen room.
class MenuScreenMain : public MenuScreen {
public:
    explicit MenuScreenMain(Shell& app);
    ~MenuScreenMain() override;

    void refresh() override;
    platform::Size size() const override;
    /// The buttons glow as the profile asks, or not at all.
    enum class Glow { AsAsked, None };
    /// Points a new player at the first of the settings, the mod map and the headquarters not yet seen.
    void glowingButtonsRefresh(Glow glow);
    void reflectSpeed();

private:
    const Room* currentRoom() const;
    const Game* unfinishedFreeGame() const;
    void showFreePlay();
    void showRoom(const Room& room);
    void showModSummary();
    void viewModMap();
    void leaveRoom();
    void stepRoom(RoomStep step);
    void viewHighScores();
    /// The high scores' window, open over this one, hides all of the reach on the stage.
    bool liesUnderTheHighScores(const platform::Rect& reach) const;

    std::unique_ptr<MainLayout> layout_;
};

/// Starts a game, of the current room if there is one. The player is asked first if that would end a free game.
void playButtonLogic(Shell& app);
/// Makes the previous or the next room the profile's current one.
void stepCurrentRoom(Profile& profile, RoomStep step);
