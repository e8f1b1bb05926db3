/*
 * Runs the built game as a process on a real desktop and watches it from outside: by pixels,
 * window size, exit code, printed text and stored values. A test stores a saved game to resume or
 * starts without one, launches the game, and sends keys, clicks or signals. Because the game
 * answers in its own time, nearly every step waits for a visible or stored sign before the next is
 * sent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "support/Driver.h"
#include "support/RealDesktop.h"

namespace {

struct RealWindow : testing::Test {
    // A game driven inside the test process tells where the buttons are, since the real window can
    // only be clicked at points. The driver ends with the constructor; only the points remain.
    RealWindow() {
        Driver play;
        profileA = play.centreOf("button1");
        play.click("button1");
        newGame = play.centreOf("buttonnewgame");
    }

    // Read afresh on each call, and empty when no game is stored, so value() in a test also checks
    // that there is one.
    std::optional<SavedGame> saved() const { return SavedGame::fromValue(desktop.stored("P0gameState")); }

    /// Clicks until it shows, since a click during loading is lost.
    bool clickUntil(platform::Point point, const std::function<bool()>& done) {
        // The condition is tested before each click, so no further click follows once it holds.
        // The pause leaves the game time to react, or a second click could land on the next
        // screen.
        return eventually([&] {
            if (done()) return true;
            desktop.click(point);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return false;
        });
    }

    /// The floor is light where the loading screen and the walls are dark.
    bool showsTheChamber() const { return (desktop.colourAt({880, 444}) & 0xff00) > 0xa000; }
    // Both signs are needed, as a loading screen can stand still too.
    bool waitsPaused() {
        return eventually([this] { return showsTheChamber() && desktop.isStill(); });
    }
    bool runs() {
        return eventually([this] { return !desktop.isStill(); });
    }

    RealDesktop desktop;
    platform::Point profileA, newGame;
};

}

TEST_F(RealWindow, ANewPlayerStartsAGameAndClosingTheWindowKeepsIt) {
    const auto game = desktop.startGame();
    EXPECT_EQ(desktop.window().width, 1120);
    ASSERT_TRUE(clickUntil(profileA, [&] { return !desktop.stored("lastProfileUsed").isNone(); }));
    // One click is enough here, because the stored profile shows that loading is over.
    desktop.click(newGame);
    ASSERT_TRUE(eventually([&] { return !desktop.stored("P0totalGamesPlayed").isNone(); }));
    EXPECT_TRUE(runs());
    desktop.run("wmctrl -c 'Zorvane Mirrek'");
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_EQ(saved().value().levelNumber, 1);
    EXPECT_EQ(desktop.printed(), "");
}

TEST_F(RealWindow, WinPauseHideGoFullScreenQuitComeBackLoseAndStartAnew) {
    // One wall near the left edge wins this level; the next has half a minute.
    desktop.resumeAtNextStart(Board{.atoms = {{{0, 0}}}, .walls = {{{1, 0}, {1, 1}}}, .mods = "T30"}.saved());
    desktop.addTray();
    auto game = desktop.startGame();
    ASSERT_TRUE(waitsPaused());
    desktop.key("p Up");
    // The pixel is floor in the chamber and turns black when the level is over.
    ASSERT_TRUE(clickUntil({112, 252}, [&] { return desktop.colourAt({880, 444}) == 0; }));
    ASSERT_TRUE(eventually([&] { return saved().value().outcome == C::OUTCOME_LEVEL_COMPLETED; }));

    desktop.key("Return");
    // Stillness or movement alone would not show that the next level has replaced the screen
    // before it.
    ASSERT_TRUE(eventually([&] { return showsTheChamber(); }));
    ASSERT_TRUE(runs());
    desktop.key("p");
    ASSERT_TRUE(waitsPaused());

    desktop.key("F5");
    // The hidden window has no size; only the tray icon brings it back.
    ASSERT_TRUE(eventually([&] { return desktop.window().isEmpty(); }));
    ASSERT_TRUE(eventually([&] { return saved().value().levelNumber == 2; }));
    desktop.clickTrayIcon();
    ASSERT_TRUE(eventually([&] { return desktop.hasFocus(); }));
    ASSERT_TRUE(waitsPaused());

    desktop.key("F11");
    ASSERT_TRUE(eventually([&] { return desktop.window().width == desktop.screenWidth; }));
    ASSERT_TRUE(waitsPaused());
    // A point above the game's own area, which full screen leaves black.
    EXPECT_EQ(desktop.colourAt({448, -20}), 0u);
    desktop.key("Return");
    ASSERT_TRUE(runs());
    desktop.key("ctrl+q");
    ASSERT_EQ(game->exitCode(), 0);
    const SavedGame left = saved().value();

    game = desktop.startGame();
    // Full screen is remembered from the run before.
    ASSERT_TRUE(eventually([&] { return desktop.window().width == desktop.screenWidth; }));
    ASSERT_TRUE(waitsPaused());
    desktop.key("F5");
    ASSERT_TRUE(eventually([&] { return desktop.window().isEmpty(); }));
    desktop.clickTrayIcon();
    ASSERT_TRUE(eventually([&] { return desktop.hasFocus(); }));
    // Starting, hiding and coming back all happen while paused, so neither the board nor the time
    // may have moved since the game was left.
    EXPECT_EQ(saved().value().board, left.board);
    EXPECT_EQ(saved().value().time, left.time);

    desktop.run("xdotool key p keydown b");
    ASSERT_TRUE(eventually([&] { return saved().value().gameOver; }));
    // The key stays down for 1.5 s after the game is lost, and none of its repeats may get into
    // the name typed next.
    desktop.run("xdotool sleep 1.5 keyup b type 'Pam B'");
    desktop.key("Return");
    ASSERT_TRUE(eventually([&] { return !saved(); }));
    EXPECT_EQ(desktop.stored("P0name").text(), "Pam B");
    // Return is sent again and again, as a single press could come too early. The stored count is
    // the same sign of a new game as in the first test.
    ASSERT_TRUE(eventually([&] {
        desktop.run("xdotool key Return sleep 0.5");
        return !desktop.stored("P0totalGamesPlayed").isNone();
    }));
    EXPECT_EQ(desktop.printed(), "");
}

TEST_F(RealWindow, SignalsEndTheGameLikeExitAlsoOnADenseScreen) {
    const SavedGame first = Board{.atoms = {{{5, 5}}}}.saved();
    desktop.resumeAtNextStart(first);
    int time = first.time;
    for (const int number : {SIGTERM, SIGINT}) {
        // The second round runs with Qt scaling by 1.5, where points and pixels no longer agree.
        const auto game = desktop.startGame(number == SIGINT ? "QT_SCALE_FACTOR=1.5" : "");
        ASSERT_TRUE(waitsPaused());
        desktop.run("xdotool key p sleep 1");
        ASSERT_TRUE(runs());
        game->signal(number);
        EXPECT_EQ(game->exitCode(), 0);
        // The time counts down, so a lower value shows that the signal saved this round's play.
        // The next round has to get below it again.
        EXPECT_LT(saved().value().time, time);
        time = saved().value().time;
    }
}

TEST_F(RealWindow, TheLastFrameBeforeTheFramesSleepIsShownAtOnce) {
    // Paused, nothing moves and the frames sleep, so the frame that lights the button under the pointer is the last:
    // if it waited to be shown with the next, it would wait until something else moved.
    const SavedGame paused = Board{.atoms = {{{5, 5}}}}.saved();
    const platform::Point unpause = [] {
        auto play = Driver::playing();
        play.key('p');
        return play.centreOf("buttonunpause");
    }();
    desktop.resumeAtNextStart(paused);
    // Moves the pointer away from the button, which must be unlit when its colours at rest are
    // taken.
    desktop.run("xdotool mousemove 0 0");
    const auto game = desktop.startGame();
    ASSERT_TRUE(waitsPaused());
    // Right of the pointer and above it, so that its own picture is not taken for the button's.
    const auto button = [&] {
        std::vector<unsigned> colours;
        for (double across = 0; across <= 40; across += 4)
            colours.push_back(desktop.colourAt(unpause + platform::Point{across, -4}));
        return colours;
    };
    const auto atRest = button();
    // xdotool expects screen coordinates, while the driver's points are relative to the window.
    const platform::Point pointer = desktop.toScreen(unpause + platform::Point{-40, 4});
    desktop.run("xdotool mousemove " + std::to_string(int(pointer.x)) + " " + std::to_string(int(pointer.y)));
    // At once, where nothing else would wake the frames for many seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool lit = false;
    while (!lit && std::chrono::steady_clock::now() < end) {
        lit = button() != atRest;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(lit);
}

TEST_F(RealWindow, KilledAtAnyMomentItStartsAgainWithItsData) {
    const SavedGame kept = Board{.atoms = {{{5, 5}}}, .level = 7}.saved();
    desktop.resumeAtNextStart(kept);
    // Start-up is when it writes the most.
    for (int delay = 150; delay < 1300; delay += 95) {
        Process game(desktop.gameCommand());
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        game.signal(SIGKILL);
        // 128 + 9 = 137 shows that the signal ended the game; any other code would mean it had
        // already stopped by itself.
        ASSERT_EQ(game.exitCode(), 128 + SIGKILL) << desktop.printed();
        // The stored game has to be readable and unchanged after each kill, not just after the
        // last.
        ASSERT_EQ(saved().value().board, kept.board) << delay;
    }
    const auto game = desktop.startGame();
    EXPECT_TRUE(waitsPaused());
    desktop.key("ctrl+w");
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_EQ(saved().value().levelNumber, 7);
}

TEST_F(RealWindow, WithoutADisplayOrBesideAnotherCopyItSaysSoInOneLine) {
    // Tried before another copy runs, so that the display is the only reason to refuse.
    EXPECT_EQ(Process(desktop.gameCommand("DISPLAY=")).exitCode(), 1);
    // The handle is kept to the end, so that this copy is there for both of the next starts to
    // meet.
    const auto first = desktop.startGame();
    EXPECT_EQ(Process(desktop.gameCommand()).exitCode(), 1);
    const TemporaryFolder anotherHome;
    // With another home the second copy shares no user data with the first, and is stopped by the
    // folder they run from.
    EXPECT_EQ(Process(desktop.gameCommand("HOME=" + anotherHome.path().string())).exitCode(), 1);
    EXPECT_EQ(desktop.printed(),
              "Zorvane Mirrek: cannot open a window, because no display is available.\n"
              "Zorvane Mirrek is already running.\n"
              "Zorvane Mirrek is already running from this folder, for another user or on another machine.\n");
}
