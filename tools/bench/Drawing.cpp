#include "Measuring.h"
#include "platform/Screen.h"
#include "platform/paint/Damage.h"

namespace {

constexpr int framesDrawn = 3600;

/// A window without a display. The first picture is not part of any frame's time.
struct Window {
    Window(int width, int height) : pixels(width, height) { screen.refresh(pixels); }

    platform::Screen screen;
    platform::Bitmap pixels;
};

void damageAgainstEverything(benchmark::State& state) {
    auto play = Driver::atLevel(50);
    Window damaged(1920, 1080), whole(1920, 1080);
    Timings logic, damage, everything;
    double rectangles = 0, regions = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < framesDrawn / 3; ++frame) {
            logic.measure([&] { play.frames(); });
            std::vector<platform::PixelRect> areas;
            damage.measure([&] { areas = damaged.screen.refresh(damaged.pixels); });
            // As a window sends them.
            areas = platform::disjoint(areas);
            rectangles += double(areas.size());
            regions += double(platform::inRuns(areas).size());
            whole.screen.invalidate();
            everything.measure([&] { whole.screen.refresh(whole.pixels); });
        }
    }
    state.counters["frame_ms"] = logic.mean() + damage.mean();
    state.counters["everything_ms"] = logic.mean() + everything.mean();
    state.counters["share"] = state.counters["frame_ms"] / state.counters["everything_ms"];
    state.counters["window_rectangles"] = rectangles / (framesDrawn / 3);
    state.counters["window_regions"] = regions / (framesDrawn / 3);
    state.SetLabel("share at most 0.15");
}
BENCHMARK(damageAgainstEverything)->Apply(once);

void measureFrames(benchmark::State& state, Driver& play, Window window, bool building) {
    Timings frames;
    for (auto _ : state) {
        for (int frame = 0; frame < framesDrawn; ++frame) {
            if (building) keepBuilding(play, frame);
            frames.measure([&] {
                play.frames();
                window.screen.refresh(window.pixels);
            });
        }
    }
    state.counters["mean_ms"] = frames.mean();
    state.counters["slowest_in_100_ms"] = frames.slowestIn100();
}

void busyLevelAt1920(benchmark::State& state) {
    auto play = Driver::atLevel(50, "2WA-HML-LAV-MIS-VML", {.configure = &Profile::useRecommendedGraphics});
    measureFrames(state, play, {1920, 1080}, true);
    state.SetLabel("slowest in 100 within 8.3 ms");
}
BENCHMARK(busyLevelAt1920)->Apply(once);

void plainLevelAt3840(benchmark::State& state) {
    auto play = Driver::atLevel(50);
    measureFrames(state, play, {3840, 2160}, false);
    state.SetLabel("slowest in 100 within 16.7 ms");
}
BENCHMARK(plainLevelAt3840)->Apply(once);

}
