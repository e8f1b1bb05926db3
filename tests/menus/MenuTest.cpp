/*
 * Plays the game through a simulated player and checks how the menu windows get along with a
 * running game: which screen shows, when the game is paused, which window a key reaches, and where
 * a window may rest or what it may cover. A test starts its own Driver, sends keys, clicks, drags
 * or waits, and then reads the state of the app, game or profile. Pointer input is given in stage
 * coordinates, while window positions and the display fields are compared in game pixels, so the
 * helpers convert between the two. The order of the steps matters, since each screen is reached
 * from the one before.
 */
#include "menus/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/HUD.h"
#include "playfield/PlayArea.h"
#include "results/Endings.h"
#include "support/Driver.h"

using platform::Key;
using platform::Point;

namespace {

// Gives a grip near the top left corner of the window, converted to stage coordinates because that
// is what Driver::drag takes.
Point titleBarOf(const Menu& window) {
    return window.toStage({30, 12});
}

// Drags by the difference between the wanted corner and the present one, so the grip's own offset
// cancels out. A window at {100, 14} sent to {900, 50} is dragged by {800, 36}. This treats a game
// pixel and a stage unit as the same length.
void dragTo(Driver& play, const Menu& window, Point corner) {
    play.drag(titleBarOf(window), titleBarOf(window) + (corner - window.position()));
}

/// In game pixels: what a node draws, or for a field of the heads-up display what of it can be seen on the stage.
platform::Rect areaOf(const Driver& play, const platform::Node& node) {
    // A node without a bitmap keeps these bounds; one with a bitmap has them replaced by the box
    // around its visible pixels.
    platform::Rect local = node.bounds();
    if (const platform::Bitmap* field = node.shownBitmap()) {
        // The box starts inside out, so the first visible pixel sets all four sides. If no pixel
        // counts as visible, it stays inside out and the size comes out negative.
        int left = field->width(), top = field->height(), right = 0, bottom = 0;
        for (int y = 0; y < field->height(); ++y) {
            for (int x = 0; x < field->width(); ++x) {
                // Pixels with an alpha of 25 or less count as unseen, so a faint edge around the
                // text does not widen the field.
                if (field->pixel(x, y).a <= 25) continue;
                left = std::min(left, x), top = std::min(top, y);
                // The right and bottom sides are exclusive: a single visible pixel at x = 4 gives
                // left 4, right 5 and a width of 1.
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
        }
        local = {1.0 * left, 1.0 * top, 1.0 * right - left, 1.0 * bottom - top};
    }
    const platform::Size stage = play.device().stageSize();
    const auto onStage = [&](Point point) {
        // The point is limited to the stage before it is turned back into game pixels, so whatever
        // lies beyond the edge does not count as seen.
        const Point clamped = node.toStage(point);
        return play.app().fromStage(
            {std::clamp(clamped.x, 0.0, stage.width), std::clamp(clamped.y, 0.0, stage.height)});
    };
    // Two opposite corners describe the whole area only while the node is not rotated.
    const Point corner = onStage(local.topLeft()), farCorner = onStage({local.right(), local.bottom()});
    return {corner.x, corner.y, farCorner.x - corner.x, farCorner.y - corner.y};
}

}

TEST(MenuWindows, TheMainMenuPausesTheGameWhileItShows) {
    auto play = Driver::playing();
    play.key(Key::Escape);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    EXPECT_TRUE(play.game().gamePaused());
    play.click("buttonclose");
    EXPECT_FALSE(play.game().gamePaused());
    EXPECT_TRUE(play.app().noMenuIsVisible());
}

// Two things hold the game here, the pause screen and the main menu over it, and the game may run
// again only when neither does.
TEST(MenuWindows, ThePauseOutlastsAMainMenuOpenedOverIt) {
    auto play = Driver::playing();
    play.key('p');
    play.click("buttonmenu");
    // Enter must not reach the pause screen beneath, where it would end the pause.
    play.key(Key::Enter);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));

    // The main menu is moved down so that it no longer covers the unpause button.
    dragTo(play, play.app().window(C::MENU_TYPE_MAIN), {0, 400});
    play.click("buttonunpause");
    // The main menu still shows, so the click on the unpause button may not set the game running.
    EXPECT_TRUE(play.game().gamePaused());

    play.app().window(C::MENU_TYPE_MAIN).hide();
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_PAUSE));
    EXPECT_TRUE(play.game().gamePaused());
}

// The high scores have a window of their own, which stays open when the main menu is hidden. The
// game has to wait until that one is closed too.
TEST(MenuWindows, TheGameWaitsForHighScoresThatOutlastTheMainMenu) {
    auto play = Driver::playing();
    play.key(Key::Enter);
    play.click("buttonhighscores");
    // The window is hidden directly, because closing it through its button would not single out
    // the case of the high scores remaining alone.
    play.app().window(C::MENU_TYPE_MAIN).hide();
    EXPECT_TRUE(play.game().gamePaused());
    play.key(Key::Enter);
    EXPECT_FALSE(play.game().gamePaused());
}

// The same key does two things: with the pause screen showing it resumes the game, and in the
// running game it opens the main menu.
TEST(MenuWindows, EnterBelongsToThePauseScreenOnlyWhileItShows) {
    auto play = Driver::playing();
    play.key('p');
    play.key(Key::Enter);
    EXPECT_FALSE(play.game().gamePaused());
    EXPECT_TRUE(play.app().noMenuIsVisible());
    play.key(Key::Enter);
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
}

// Three windows lie over each other, and Enter closes only the topmost. The main menu is still
// there afterwards, since its close button is clicked next, and only then does Enter reach the
// pause screen.
TEST(MenuWindows, EnterComesBackToThePauseScreenWhenTheHighScoresOverItClose) {
    auto play = Driver::playing();
    play.key('p');
    play.click("buttonmenu");
    play.click("buttonhighscores");
    play.key(Key::Enter);
    EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_HIGHSCORES));
    play.click("buttonclose");
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_PAUSE));
    play.key(Key::Enter);
    EXPECT_FALSE(play.game().gamePaused());
    EXPECT_TRUE(play.app().noMenuIsVisible());
}

TEST(MenuWindows, EveryScreenIsCentredWithinTheGameArea) {
    auto play = Driver::atMainMenu();
    // The same window object shows all these screens, so the reference gives the new position and
    // size after every showScreen.
    const Menu& window = play.app().window(C::MENU_TYPE_MAIN);
    for (const auto slot : {C::MENU_SCREEN_SELECT_PROFILE, C::MENU_SCREEN_MAIN, C::MENU_SCREEN_HELP,
                            C::MENU_SCREEN_CONFIG, C::MENU_SCREEN_ROOMS_AND_MISSIONS}) {
        play.app().showScreen(slot);
        // Twice the centre is twice the corner plus the size, which must equal the whole area of
        // 896 by 480. A height of 452 needs y = 14, as 2 * 14 + 452 = 480.
        const Point doubledCentre = window.position() * 2 + Point{window.size().width, window.size().height};
        EXPECT_EQ(doubledCentre, (Point{896, 480})) << slot;
        // A window larger than the area could be centred as well, but its corner would then be
        // negative.
        EXPECT_TRUE(window.x >= 0 && window.y >= 0) << slot;
    }
    // This checks the screen that the loop showed last, the rooms and missions, so the order of
    // the list matters.
    EXPECT_EQ(window.size().height, 27 + 425);
}

/// Every window that shows over the game either leaves each field of its display whole in sight or hides it whole.
void expectNoFieldCut(const Driver& play, const std::string& screen) {
    const HUD& hud = play.game().hud();
    for (const C::MenuType type : {C::MENU_TYPE_GAME, C::MENU_TYPE_MAIN, C::MENU_TYPE_HIGHSCORES}) {
        const Menu* window = &play.app().window(type);
        if (!window->visible) continue;
        const platform::Rect frame = areaOf(play, *window);
        for (const HUDItem* field : {&hud.lives(), &hud.score(), &hud.bonus(), &hud.timeLeft(), &hud.area()}) {
            if (!field->isShowing()) continue;
            const platform::Rect seen = areaOf(play, *field);
            // A field passes if the window does not touch it or covers it completely. With a
            // window down to y = 100, a field from 90 to 120 shares only 90 to 100, which is
            // neither empty nor the whole field, so it fails.
            const bool clear = frame.intersected(seen).isEmpty(), whole = frame.intersected(seen) == seen;
            EXPECT_TRUE(clear || whole) << screen << " cuts " << field->value() << " at " << seen.y;
        }
    }
}

TEST(MenuWindows, AWindowOverAGameClearsEveryFieldOfTheHeadsUpDisplayOrHidesItWhole) {
    auto play = Driver::playing();
    play.waitForInputGate();
    play.key('p');
    expectNoFieldCut(play, "the pause");
    play.click("buttonmenu");
    // The headquarters have a height of their own, which no field can clear.
    const std::vector<std::vector<std::string>> ways = {{},
                                                        {"buttonhelp"},
                                                        {"buttonhelp", "buttonplaying"},
                                                        {"buttonconfig"},
                                                        {"buttonconfig", "buttongeneral"},
                                                        {"buttonconfig", "buttonmods"},
                                                        {"buttonconfig", "buttonaudio"},
                                                        {"buttonhighscores"}};
    for (const auto& way : ways) {
        // Every way begins with the main menu and without the high scores, whatever the way before
        // it left open.
        play.app().window(C::MENU_TYPE_HIGHSCORES).hide();
        play.app().showScreen(C::MENU_SCREEN_MAIN);
        for (const std::string& control : way) play.click(control);
        // An empty way stands for the main menu itself and has no last button to name it by.
        expectNoFieldCut(play, way.empty() ? "the main menu" : way.back());
    }
}

// The two endings are reached by playing, so that the display holds what it would hold then. The
// inner block lets the first Driver go before the second one starts.
TEST(MenuWindows, TheScreensThatEndALevelAndAGameClearTheHeadsUpDisplay) {
    {
        auto play = atTheEndOf(walledIn(2), C::MENU_SCREEN_END_OF_LEVEL);
        // A hidden field is skipped by the check below, so without this the bonus could go
        // untested.
        ASSERT_TRUE(play.game().hud().bonus().isShowing());
        expectNoFieldCut(play, "the end of the level");
    }
    auto play = atTheEndOf(outOfTime(0), C::MENU_SCREEN_END_OF_GAME);
    expectNoFieldCut(play, "the end of the game");
}

// A window dropped wholly outside the area is held just beyond the edge it crossed and becomes
// transparent, though it still counts as visible. One that partly remains in the area stays where
// it was dropped.
TEST(MenuWindows, AWindowDroppedBeyondAnEdgeTurnsTransparent) {
    auto play = Driver::atMainMenu();
    Menu& window = play.app().window(C::MENU_TYPE_MAIN);
    // The limits follow from the area of 896 by 480 and the window's own size. Dropped at x = 900
    // it rests at 896, and at x = -900 its right side rests at 0. In the last row some of it still
    // shows at {-200, 400}, so its alpha stays 1.
    const struct {
        Point dropped, rests;
        double alpha;
    } drops[] = {
        {{900, 50}, {896, 50}, 0},
        {{40, -300}, {40, -window.size().height}, 0},
        {{-900, 50}, {-window.size().width, 50}, 0},
        {{40, 500}, {40, 480}, 0},
        {{-200, 400}, {-200, 400}, 1},
    };
    for (const auto& drop : drops) {
        // Showing the window again undoes the previous drop, so the next drag finds the title bar
        // within reach.
        window.show(C::MENU_SCREEN_MAIN);
        dragTo(play, window, drop.dropped);
        play.moveTo({5, 5});
        EXPECT_EQ(window.position(), drop.rests);
        EXPECT_EQ(window.alpha, drop.alpha);
        EXPECT_TRUE(window.visible);
    }
}

TEST(MenuWindows, ADroppedWindowReturnsAtAPressOrAtItsNextShow) {
    Driver play;
    Menu& window = play.app().window(C::MENU_TYPE_MAIN);
    const Point centred = window.position();
    dragTo(play, window, {900, 50});
    // The press lands on a spot where no window lies, and is enough to bring the window back to
    // the centre and to full alpha.
    play.click(Point{5, 5});
    EXPECT_EQ(window.position(), centred);
    EXPECT_EQ(window.alpha, 1);

    play.click("button1");
    dragTo(play, window, {900, 50});
    // The first Escape closes the transparent window and the second shows it again, which must
    // bring back its alpha.
    play.key(Key::Escape);
    play.key(Key::Escape);
    EXPECT_EQ(window.alpha, 1);
}

// With both stretch settings at 500, the way back from the innermost screen must still be open to
// the player, button by button.
TEST(MenuWindows, NoStretchPushesAButtonOffTheStage) {
    auto play = Driver::atMainMenu();
    const platform::Rect stage{0, 0, 896, 480};
    const auto pressIfOnStage = [&](const char* button) {
        // A failed assertion leaves only this lambda: the button is not clicked, but the loop goes
        // on with the next one.
        ASSERT_TRUE(stage.contains(play.centreOf(button))) << button;
        play.click(button);
    };
    play.click("buttonconfig");
    play.profile().set(setting::displayHorizontalStretch, 500);
    play.profile().set(setting::displayVerticalStretch, 500);
    play.app().reflectProfileConfig(C::CONFIG_SECTION_GRAPHICS);
    play.app().viewSFXPicker(C::AUDIO_EVENT_ROOM_OVER);
    // The buttons are in the order in which each one opens or uncovers the screen of the next,
    // ending at the main menu. The path before the slash picks the close button of the mod map, as
    // other windows have a button of that name.
    for (const char* button :
         {"buttoncancel", "buttonback", "modcoverbtn", "modMap/buttonclose", "buttonhighscores", "buttonclose"}) {
        pressIfOnStage(button);
    }
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
}

// The time counts from the moment the menu appears, and moving to another screen does not restart
// it. 10,000 + 4,500 ms is just short of fifteen seconds, and another 600 ms passes it. The second
// visit shows that closing the menu resets the count.
TEST(MenuWindows, TheDisplayMayDimFifteenSecondsAfterTheFirstMenuShows) {
    auto play = Driver::playing();
    for (int visit = 0; visit < 2; ++visit) {
        play.frames(2);
        play.key(Key::Escape);
        play.wait(10'000);
        play.click("buttonhelp");
        play.wait(4'500);
        EXPECT_TRUE(play.device().keptAwake);
        play.wait(600);
        EXPECT_FALSE(play.device().keptAwake);
        play.key(Key::Escape);
        EXPECT_TRUE(play.device().keptAwake);
    }
    // With the setting off, even sixteen seconds in a menu must leave the display awake.
    play.profile().set(setting::allowScreenDimmingOnMenus, false);
    play.key(Key::Escape);
    play.wait(16'000);
    EXPECT_TRUE(play.device().keptAwake);
}

TEST(PauseScreen, TheProfileReminderFadesInUnlessTheProfileWasJustEntered) {
    auto play = Driver::playing();
    play.key('p');
    // Right after the profile was entered, the reminder is there at full strength in the first
    // frame.
    EXPECT_EQ(play.find("profilenametxt")->alpha, 1);

    play.wait(1000);
    play.click("buttonunpause");
    play.key('p');
    // The later pause begins the fade nearly transparent, and it has to be complete within 320 ms.
    EXPECT_LT(play.find("profilenametxt")->alpha, 0.3);
    play.wait(320);
    EXPECT_EQ(play.find("profilenametxt")->alpha, 1);
    EXPECT_EQ(play.find("pausedtxt")->y, 3);
    EXPECT_TRUE(play.shows("< A >"));

    play.click("buttonunpause");
    play.profile().set(setting::doRemindAboutProfileAfterGameOver, false);
    play.key('p');
    EXPECT_FALSE(play.shows("< A >"));
    // Without the reminder the title sits lower, at 12 instead of 3.
    EXPECT_EQ(play.find("pausedtxt")->y, 12);
}

// Adds up how much of the board's black walls lies under the window and allows less than a
// twentieth.
TEST(ProfileSelection, LeavesTheTitleOnTheFirstBoardToBeRead) {
    Driver play;
    const platform::Rect window = areaOf(play, play.app().window(C::MENU_TYPE_MAIN));
    const Grid& board = play.app().dummyGame()->currentLevel()->playArea().grid;
    double walls = 0, hidden = 0;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (board.getCellContent(cell) != C::CONTENT_BLACK_WALL) continue;
        // Each cell is 32 by 24 game pixels, so column 3 of row 2 begins at {96, 48}.
        const platform::Rect wall{cell % C::COLUMNS * 32.0, cell / C::COLUMNS * 24.0, 32, 24};
        const platform::Rect underTheWindow = wall.intersected(window);
        walls += 32 * 24;
        if (!underTheWindow.isEmpty()) hidden += underTheWindow.width * underTheWindow.height;
    }
    // Makes sure that this is the board the limit was meant for, and that the division below is
    // not by zero.
    ASSERT_EQ(walls, 139 * 32 * 24);
    // Of 139 cells, less than 5 percent means that under seven whole cells may be covered.
    EXPECT_LT(hidden / walls, 0.05);
}

TEST(ProfileSelection, ShowsNamesLiterallyAndEntersThePickedProfile) {
    Driver play;
    play.click("button2");
    EXPECT_EQ(play.profile().id, 1);
    // The name holds a tag and an entity, which would vanish or change if the text were read as
    // markup.
    play.profile().setName("<u>&lt;", false);
    play.click("buttonchangeprofile");
    play.clickText("B: <u>&lt;");
    EXPECT_TRUE(play.shows("< B: <u>&lt; >"));
    play.click("buttonchangeprofile");
    play.clickText("GUEST");
    EXPECT_EQ(play.profile().id, Profile::guestId);
}

TEST(Help, EveryPageFitsAndBackLeadsToTheIndexAndThenTheMainMenu) {
    for (const bool touch : {false, true}) {
        Driver::Options options;
        options.touch = touch;
        auto play = Driver::atMainMenu(options);
        play.app().hideExplanationScreenIfShowing();
        play.click("buttonhelp");
        for (const char* title : {"THE LEGEND", "PLAYING THE GAME", "CONTROLS", "THE WALLBUILDER", "GOALS", "SCORING",
                                  "SPEED", "LISTS", "MODS"}) {
            play.clickText(title);
            // The index must be gone, or the title found next could be the one on its button.
            EXPECT_FALSE(play.find("buttonlegend"));
            EXPECT_TRUE(play.shows(title));
            // The box around the text has to end above the back button, which proves that the
            // longest page fits too.
            EXPECT_LT(play.find("text")->parent()->bounds().bottom(), play.find("buttonback")->y) << title;
            play.click("buttonback");
        }
        play.click("buttonback");
        EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_MAIN));
    }
}

TEST(CompletedScreen, IgnoresEnterAndLeadsToTheEndOfTheGame) {
    auto play = Driver::playing();
    // The game ends without its own end screen, so the completed screen can be shown by hand and
    // has to lead there itself.
    play.game().over(Game::EndScreen::Skip);
    play.app().showScreen(C::MENU_SCREEN_COMPLETED_ALL_LEVELS);
    play.frames();
    play.key(Key::Enter);
    EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_MAIN));
    play.clickText("Alright!");
    EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_COMPLETED_ALL_LEVELS));
    EXPECT_TRUE(play.showsScreen(C::MENU_SCREEN_END_OF_GAME));
}

// The mod map must catch clicks on the whole stage, including the strip outside the game area into
// which a window can be dragged.
TEST(MenuWindows, OneDraggedBesideTheGameAreaIsStillBeneathTheModMap) {
    auto play = Driver::playing();
    play.key('p');
    dragTo(play, play.app().window(C::MENU_TYPE_GAME), {300, 440});
    // The place is noted before the map opens, so that the click goes to that point whatever lies
    // on top by then.
    const platform::Point menuButton = play.centreOf("buttonmenu");
    // If the button were still within the game area, the click would not test the strip beside it.
    ASSERT_GT(menuButton.y, C::GAME_HEIGHT);
    play.app().viewModMap("", [](const auto&) {});
    play.click(menuButton);
    EXPECT_FALSE(play.showsScreen(C::MENU_SCREEN_MAIN));
}
