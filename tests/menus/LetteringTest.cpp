/*
 * Visits the screens of the menus and of a game, and measures the size and contrast of the texts
 * that each shows. The menus are walked from a table of clicks, with every walk starting afresh
 * from the main menu; the game's screens are reached by playing on from the end of a level. A new
 * menu screen is covered once its clicks are added to the table.
 */
#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "menus/ModMap.h"
#include "results/Endings.h"
#include "support/TextSurvey.h"

namespace {

using Clicks = std::vector<std::string>;

/// Every screen of the menus, by the controls that lead to it from the main menu.
const std::vector<Clicks> screens = {
    {},
    {"buttonhelp"},
    {"buttonhelp", "buttonlegend"},
    {"buttonhelp", "buttonplaying"},
    {"buttonhelp", "buttoncontrols"},
    {"buttonhelp", "buttonwallbuilder"},
    {"buttonhelp", "buttongoal"},
    {"buttonhelp", "buttonscoring"},
    {"buttonhelp", "buttonspeed"},
    {"buttonhelp", "buttonlists"},
    {"buttonhelp", "buttonmods"},
    {"buttonconfig"},
    {"buttonconfig", "buttongeneral"},
    {"buttonconfig", "buttongeneral", "buttongeneral2"},
    {"buttonconfig", "buttongeneral", "buttongeneral2", "buttongeneral3"},
    {"buttonconfig", "buttoncontrols"},
    {"buttonconfig", "buttoncontrols", "buttoncontrols2"},
    {"buttonconfig", "buttoncontrols", "buttoncontrols2", "buttoncontrols3"},
    {"buttonconfig", "buttongfx"},
    {"buttonconfig", "buttongfx", "buttongfx2"},
    {"buttonconfig", "buttongfx", "buttongfx2", "buttongfx3"},
    {"buttonconfig", "buttongfx", "buttongfx2", "buttongfx3", "buttongfx4"},
    {"buttonconfig", "buttonmods"},
    {"buttonconfig", "buttonaudio"},
    {"buttonroomsmissions"},
    {"buttonroomsmissions", "missionscover"},
    {"buttonhighscores"},
    {"modcoverbtn"},
};

/// Small type needs more contrast than large type, but colours that a text marks in itself are the records' own.
void expectReadable(const Driver& play, const std::string& screen) {
    // The size limit holds for marked texts too; they are excused from the contrast check alone.
    // Failures don't stop the loop, so one run lists every unreadable text.
    for (const ShownText& text : surveyTexts(play)) {
        EXPECT_GE(text.size, 12) << screen << ": " << text;
        if (!text.markedColour) {
            EXPECT_GE(text.contrast, text.isSmall() ? 4.5 : 3) << screen << ": " << text;
        }
    }
}

}

TEST(Lettering, EveryTextOfTheMenusIsLargeAndClearEnoughToRead) {
    Driver play;
    // Checked before the first click, since choosing a profile leaves this screen.
    expectReadable(play, "profile selection");
    play.click("button1");
    for (const Clicks& clicks : screens) {
        // The high scores have a window of their own, which showing the main screen isn't relied
        // on to close.
        play.app().window(C::MENU_TYPE_HIGHSCORES).hide();
        play.app().showScreen(C::MENU_SCREEN_MAIN);
        for (const std::string& control : clicks) play.click(control);
        // Takes the pointer out of the view, so that it doesn't rest on the control clicked last.
        play.moveTo({-50, -50});
        play.wait(1000);
        // The last control clicked names the screen in a failure; the empty walk is the main menu
        // itself.
        expectReadable(play, clicks.empty() ? "main menu" : clicks.back());
        if (play.app().anOverlayIsShowing()) play.click("modMap/buttonclose");
    }
}

TEST(Lettering, TheScreensOfAGameAreLargeAndClearEnoughToRead) {
    auto play =
        atTheEndOf(walledIn(2), C::MENU_SCREEN_END_OF_LEVEL,
                   {.configure = [](Profile& profile) { profile.set(setting::showLvlRecordsOfOtherProfiles, true); }});
    play.wait(1000);
    expectReadable(play, "end of level");
    play.key(platform::Key::Enter);
    // The pause key is pressed after the input gate has been waited for, as the level has only
    // just been left.
    play.waitForInputGate();
    play.key('p');
    play.wait(1000);
    expectReadable(play, "pause");
    // The game's own end screen is skipped, and the one to be surveyed is then shown directly.
    play.game().over(Game::EndScreen::Skip);
    play.app().showScreen(C::MENU_SCREEN_END_OF_GAME);
    play.wait(1000);
    expectReadable(play, "end of game");
}
