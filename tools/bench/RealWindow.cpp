#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "Measuring.h"
#include "platform/Screen.h"
#include "support/RealDesktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A line of the process's status, such as "VmRSS:".
double megabytes(pid_t process, const std::string& label) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != label;) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Of each process, over the same five seconds.
std::vector<double> percentsOfACore(const std::vector<const Process*>& processes) {
    std::vector<clockid_t> clocks;
    for (const Process* process : processes) clock_getcpuclockid(process->id(), &clocks.emplace_back());
    const auto used = [&clocks] {
        std::vector<double> seconds;
        for (const clockid_t clock : clocks) {
            timespec time;
            clock_gettime(clock, &time);
            seconds.push_back(time.tv_sec + time.tv_nsec / 1e9);
        }
        return seconds;
    };
    std::this_thread::sleep_for(1s);
    const std::vector<double> before = used();
    std::this_thread::sleep_for(5s);
    std::vector<double> percents = used();
    for (std::size_t i = 0; i < percents.size(); ++i) percents[i] = (percents[i] - before[i]) / 5 * 100;
    return percents;
}

double percentOfACore(const Process& process) {
    return percentsOfACore({&process})[0];
}

void windowAtLevel50(benchmark::State& state) {
    RealDesktop desktop(1920, 1080);
    desktop.addTray();
    desktop.resumeAtNextStart(Driver::atLevel(50).game().snapshot());
    desktop.store("P0showInFullscreen", true);
    for (auto _ : state) {
        const auto game = desktop.startGame();
        std::this_thread::sleep_for(2s);
        desktop.key("p");
        const std::vector<double> playing = percentsOfACore({game.get(), &desktop.server()});
        state.counters["playing_%"] = playing[0];
        state.counters["server_playing_%"] = playing[1];
        desktop.key("p");
        state.counters["paused_%"] = percentOfACore(*game);
        desktop.key("F5");
        state.counters["hidden_%"] = percentOfACore(*game);
        state.counters["peak_MB"] = megabytes(game->id(), "VmHWM:");
    }
    state.SetLabel("paused at most 0.3% of a core, hidden at most 3%; peak at most 250 MB");
}
BENCHMARK(windowAtLevel50)->Apply(once);

/// Seen from outside, as the player sees it: the longest time that the screen stands still while fifty atoms move.
void windowAt3840(benchmark::State& state) {
    RealDesktop desktop(3840, 2160);
    desktop.resumeAtNextStart(Driver::atLevel(50).game().snapshot());
    desktop.store("P0showInFullscreen", true);
    for (auto _ : state) {
        const auto game = desktop.startGame();
        std::this_thread::sleep_for(2s);
        desktop.key("p");
        std::this_thread::sleep_for(1s);
        constexpr double seconds = 10;
        const RealDesktop::Changes changes = desktop.changesOfScreen(seconds);
        state.counters["frames_a_second"] = changes.count / seconds;
        state.counters["longest_gap_ms"] = changes.longestGap;
    }
    state.SetLabel("longest gap between frames under 9 ms");
}
BENCHMARK(windowAt3840)->Apply(once);

void windowLaunch(benchmark::State& state) {
    const RealDesktop desktop;
    // The guest's button, the one light button of the profile bar, stands where the loading screen is dark. The
    // board around the bar will not do: the title's letters are black wall.
    auto first = desktop.startGame();
    const platform::Point guest = desktop.toScreen({570, 250});
    first.reset();
    const auto isLight = [&] { return (desktop.colourOnScreen(guest) & 0xff00) > 0xe000; };
    for (auto _ : state) {
        eventually([&] { return !isLight(); });
        const auto start = Clock::now();
        const Process game(desktop.gameCommand());
        eventually(isLight);
        state.counters["to_profile_selection_s"] = std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.SetLabel("within 1.3 s");
}
BENCHMARK(windowLaunch)->Apply(once);

void memoryOverManyGames(benchmark::State& state) {
    auto play = Driver::atLevel(50);
    const Value level50 = play.game().snapshot().toValue();
    platform::Screen screen;
    platform::Bitmap window(1920, 1080);
    for (auto _ : state) {
        for (int game = 1; game <= 200; ++game) {
            play.profile().progress.setGameState(level50);
            play.app().resumeSavedGame();
            play.key('p');
            play.deploy({14, 10}, Vertical);
            play.keyFrames(5);
            screen.refresh(window);
            play.game().setTime(1);
            play.waitUntil([&] { return play.showsScreen(C::MENU_SCREEN_END_OF_GAME); });
            screen.refresh(window);
            play.frames();
            play.key(platform::Key::Enter);
            if (game == 10 || game == 200)
                state.counters["game_" + std::to_string(game) + "_MB"] = megabytes(getpid(), "VmRSS:");
        }
    }
    state.SetLabel("no growth");
}
BENCHMARK(memoryOverManyGames)->Apply(once);

}
