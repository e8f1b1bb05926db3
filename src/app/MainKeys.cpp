/*
 * Turns key events into commands. A press of Back has its own path; for other keys runCommand()
 * tries the fixed commands in order, and a plain key it does not take falls to deviceButton(),
 * whose effect deviceBtnPurpose() decides. Releases let go of what a press holds: the steering
 * stroke, the Tab key's effect or the speed boost.
 */
#include "app/Main.h"
#include "app/PointerRouting.h"
#include "app/storage/Profile.h"
#include "game/Game.h"
#include "game/Lasting.h"
#include "menus/Menu.h"
#include "shared/ControlSettings.h"

using platform::Key;
using platform::KeyEvent;

namespace {

struct SteeringKey {
    Key arrow, letter;
    C::Direction direction;
};

constexpr SteeringKey steeringKeys[] = {
    {Key::Up, Key{'W'}, C::DIRECTION_NORTH},
    {Key::Down, Key{'S'}, C::DIRECTION_SOUTH},
    {Key::Left, Key{'A'}, C::DIRECTION_WEST},
    {Key::Right, Key{'D'}, C::DIRECTION_EAST},
};

bool hasModifier(const KeyEvent& event) {
    return event.ctrl || event.alt;
}

std::optional<C::Direction> directionOf(const KeyEvent& event) {
    for (const SteeringKey& row : steeringKeys) {
        // A letter with Ctrl or Alt does not steer, which leaves Ctrl+W free for the exit further
        // down; arrows steer either way.
        if (event.key == row.arrow || (event.key == row.letter && !hasModifier(event))) return row.direction;
    }
    return std::nullopt;
}

}

void Main::onMainKeyDown(KeyEvent& event) {
    if (event.key == Key::Back) return backKey(event);
    // Set before the command runs, so the device's own response to these keys is held off whatever
    // the command does.
    event.defaultPrevented = event.key == Key::Menu || event.key == Key::Escape || event.key == Key::Tab;
    if (!runCommand(event) && !hasModifier(event) && event.key != Key::System) deviceButton();
}

/// False for a key without a command of its own. A command that is not possible now still uses up its key.
bool Main::runCommand(const KeyEvent& event) {
    const Key key = event.key;
    const bool modified = hasModifier(event), typing = ZC.currentlyEnteringName();
    // Enter with Ctrl or Alt passes on to the full-screen test below.
    if (key == Key::Escape || (key == Key::Enter && !modified)) {
        enterAction();
    } else if (key == Key{'P'}) {
        if (!modified) togglePause();
        if (modified && hasTray_) toggleHidden();
    } else if (key == Key::F3) {
        ZC.toggleSpeed();
    } else if (key == Key::F11 || key == Key::Enter || key == Key{'F'}) {
        // F can be part of a name being entered; F11 and Enter cannot, so they work then too.
        if (key != Key{'F'} || !typing) toggleFullScreen();
    } else if (const auto direction = directionOf(event)) {
        ZC.pointer().directionKeyDown(*direction);
    } else if (key == Key::NumpadPlus || event.text == "+" || key == Key{'B'}) {
        if (!typing && ZC.noMenuIsVisible()) ZC.lasting().SPEED_UP = true;
    } else if (key == Key{'M'}) {
        if (!typing) ZC.toggleMuteFromMKey();
    } else if ((key == Key::Pause || key == Key::F5) && hasTray_) {
        // Without a tray icon these keys count as having no command of their own.
        toggleHidden();
    } else if (key == Key::Tab && !modified) {
        ZC.tabKeyDown();
    } else if ((key == Key{'W'} || key == Key{'Q'}) && modified && C::isPC()) {
        doDesktopExit();
    } else {
        return false;
    }
    return true;
}

void Main::onMainKeyUp(const KeyEvent& event) {
    if (const auto direction = directionOf(event)) {
        ZC.pointer().directionKeyUp(*direction);
    } else if (event.key == Key::Tab) {
        ZC.tabKeyUp();
    } else {
        // Any other key's release ends the boost, whichever key began it.
        ZC.lasting().SPEED_UP = false;
    }
}

void Main::backKey(KeyEvent& event) {
    const platform::Millis now = platform::clockMs();
    // The time is kept on each press: Back at 1000 and 1400 ms is a quick pair, at 1000 and 1600
    // ms two single presses.
    const auto before = std::exchange(lastBackPress_, now);
    // The second of two quick presses is left to the device, which closes the program.
    if (before && now - *before < 500) return ZC.finalSaveBeforeExit();
    event.defaultPrevented = true;
    if (!ZC.profile()) return;
    if (ZC.noMenuIsVisible()) {
        if (ZC.isOkToTogglePause()) ZC.currentGame()->setGamePaused(true);
        ZC.showScreen(C::MENU_SCREEN_MAIN);
    } else if (ZC.window(C::MENU_TYPE_MAIN).visible && !ZC.window(C::MENU_TYPE_GAME).visible &&
               !ZC.window(C::MENU_TYPE_HIGHSCORES).visible) {
        ZC.window(C::MENU_TYPE_MAIN).hide();
        // Where no pause can be lifted but there is a game, the main menu is shown again.
        if (ZC.isOkToTogglePause()) {
            ZC.currentGame()->setGamePaused(false);
        } else if (ZC.currentGame()) {
            ZC.showScreen(C::MENU_SCREEN_MAIN);
        }
    }
}

void Main::deviceButton() {
    if (ZC.currentlyEnteringName()) return;
    // Tested before the menu check, because enterAction() also closes the menu.
    if (ZC.deviceBtnPurpose() == C::PURPOSE_ENTER) return enterAction();
    if (!ZC.noMenuIsVisible()) return;
    switch (ZC.deviceBtnPurpose()) {
    case C::PURPOSE_TOGGLE_DIRECTION: ZC.pointer().toggleDirectionFromButtonPress(); break;
    case C::PURPOSE_BOOST_SPEED: ZC.lasting().SPEED_UP = true; break;
    case C::PURPOSE_ABORT_DEPLOY: ZC.pointer().abortDeployByPhysicalButtonPress(); break;
    default: break;
    }
}

void Main::enterAction() {
    // Closing the menu below an overlay would set the game running where the player cannot see it.
    if (ZC.anOverlayIsShowing()) return;
    // The order decides who uses up the key: first whatever reactToEnterKey() serves, then an
    // explanation screen, which is hidden without opening the menu.
    if (ZC.reactToEnterKey() || !ZC.profile() || ZC.hideExplanationScreenIfShowing()) return;
    if (ZC.window(C::MENU_TYPE_GAME).visible || ZC.window(C::MENU_TYPE_HIGHSCORES).visible) return;
    ZC.window(C::MENU_TYPE_MAIN).visible ? ZC.window(C::MENU_TYPE_MAIN).hide() : ZC.showScreen(C::MENU_SCREEN_MAIN);
}

void Main::togglePause() {
    if (!ZC.isOkToTogglePause()) return;
    // Read once, before the window changes, so that window and game end in the same state.
    const bool pause = !ZC.currentGame()->gamePaused();
    pause ? ZC.showScreen(C::MENU_SCREEN_PAUSE) : ZC.window(C::MENU_TYPE_GAME).hide();
    ZC.currentGame()->setGamePaused(pause);
}

void Main::toggleFullScreen() {
    if (Profile* profile = ZC.profile()) {
        // With a profile the choice is stored there and then applied; without one only the device
        // is switched.
        profile->set(setting::showInFullscreen, !profile->get(setting::showInFullscreen));
        ZC.reflectProfileConfig(C::CONFIG_SECTION_GENERAL);
    } else {
        ZC.forceFullscreen(!platform::device().isFullScreen());
    }
}
