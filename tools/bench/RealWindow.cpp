#include <unistd.h>

#include <atomic>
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

/// How much of a core each process used over the same five seconds, and how often its first thread, which runs the
/// frames, woke up.
struct Use {
    double percentOfACore = 0;
    double wakeUpsASecond = 0;
};

std::vector<Use> usesOf(const std::vector<const Process*>& processes) {
    std::vector<clockid_t> clocks;
    for (const Process* process : processes) clock_getcpuclockid(process->id(), &clocks.emplace_back());
    const auto used = [](clockid_t clock) {
        timespec time;
        clock_gettime(clock, &time);
        return time.tv_sec + time.tv_nsec / 1e9;
    };
    const auto wakeUps = [](const Process& process) {
        const std::string id = std::to_string(process.id());
        std::ifstream status("/proc/" + id + "/task/" + id + "/status");
        double count = 0;
        for (std::string word; status >> word && word != "voluntary_ctxt_switches:";) {
        }
        status >> count;
        return count;
    };
    std::this_thread::sleep_for(1s);
    std::vector<Use> before;
    for (std::size_t i = 0; i < processes.size(); ++i) before.push_back({used(clocks[i]), wakeUps(*processes[i])});
    std::this_thread::sleep_for(5s);
    std::vector<Use> uses;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        uses.push_back({(used(clocks[i]) - before[i].percentOfACore) / 5 * 100,
                        (wakeUps(*processes[i]) - before[i].wakeUpsASecond) / 5});
    }
    return uses;
}

Use useOf(const Process& process) {
    return usesOf({&process})[0];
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
        const std::vector<Use> playingAndServer = usesOf({game.get(), &desktop.server()});
        const Use playing = playingAndServer[0];
        state.counters["server_playing_%"] = playingAndServer[1].percentOfACore;
        desktop.key("p");
        const Use paused = useOf(*game);
        desktop.key("F5");
        const Use hidden = useOf(*game);
        state.counters["playing_%"] = playing.percentOfACore;
        state.counters["paused_%"] = paused.percentOfACore;
        state.counters["hidden_%"] = hidden.percentOfACore;
        // Within one run, so that the machine's speed cancels out; and wake-ups, which it does not change at all.
        state.counters["paused_per_playing"] = paused.percentOfACore / playing.percentOfACore;
        state.counters["paused_wake_ups_a_second"] = paused.wakeUpsASecond;
        state.counters["playing_wake_ups_a_second"] = playing.wakeUpsASecond;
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
        // Meanwhile a thread that asks to wake as often as the frames do shows what a busy machine alone adds.
        std::atomic<bool> watching = true;
        double latest = 0;
        std::thread sleeper([&] {
            constexpr auto period = std::chrono::nanoseconds(1s) / 120;
            for (auto due = Clock::now() + period; watching; due += period) {
                std::this_thread::sleep_until(due);
                latest = std::max(latest, std::chrono::duration<double, std::milli>(Clock::now() - due).count());
            }
        });
        const RealDesktop::Changes changes = desktop.changesOfScreen(seconds);
        watching = false;
        sleeper.join();
        state.counters["frames_a_second"] = changes.count / seconds;
        state.counters["longest_gap_ms"] = changes.longestGap;
        state.counters["machine_late_ms"] = latest;
    }
    state.SetLabel("longest gap between frames under 9 ms; machine_late_ms is how late the machine woke a thread");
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
