#include "Measuring.h"
#include "platform/Screen.h"
#include "platform/paint/Damage.h"

namespace {

constexpr int framesDrawn = 3600;
/// Runs of damaged frames against runs of full repaints, 10 of each. A run of full repaints streams the whole board
/// and window through the processor's caches, and damaged frames after it are paid cold for half a second or more
/// (at level 50 the 60th still costs a fifth more than one far into a run): a damaged run of 10 s of play is mostly
/// warm, as in play, where a full repaint comes only on an exposure or a resize.
constexpr int blocks = 10;
constexpr int damagedInBlock = 1200, repaintsInBlock = 60;

/// A window without a display, whose image is painted in place as a window's is. The first picture is not part of
/// any frame's time.
struct Window {
    Window(int width, int height)
        : memory(std::size_t(width) * height), pixels(platform::Bitmap::over(memory.data(), width, height)) {
        screen.refresh(pixels);
    }

    platform::Screen screen;
    std::vector<std::uint32_t> memory;
    platform::Bitmap pixels;
};

void damageAgainstEverything(benchmark::State& state) {
    auto play = Driver::atLevel(50);
    Window damaged(1920, 1080), whole(1920, 1080);
    Timings logic, damage, everything, runLogic, runDamage, runEverything;
    double rectangles = 0, regions = 0;
    for (auto _ : state) {
        // Frame by frame, a damaged frame and a full repaint of a second window in turn. The full repaint streams
        // the whole board and picture through the processor's caches between two damaged frames, so each damaged
        // frame here is paid cold: kept so the older figure stays in view, but it is not what a player's machine
        // does.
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
        // In play, damaged frames follow one another and a full repaint comes only on an exposure or a resize. So
        // long runs of damaged frames alternate with runs of full repaints, several of each, and the ratio is still
        // taken within one stretch of the same minutes.
        for (int block = 0; block < blocks; ++block) {
            // The window catches up with the frames played during the full repaints, outside the measure.
            damaged.screen.refresh(damaged.pixels);
            for (int frame = 0; frame < damagedInBlock; ++frame) {
                runLogic.measure([&] { play.frames(); });
                runDamage.measure([&] { damaged.screen.refresh(damaged.pixels); });
            }
            for (int frame = 0; frame < repaintsInBlock; ++frame) {
                runLogic.measure([&] { play.frames(); });
                whole.screen.invalidate();
                runEverything.measure([&] { whole.screen.refresh(whole.pixels); });
            }
        }
    }
    state.counters["frame_ms"] = runLogic.mean() + runDamage.mean();
    state.counters["everything_ms"] = runLogic.mean() + runEverything.mean();
    state.counters["share"] = state.counters["frame_ms"] / state.counters["everything_ms"];
    state.counters["interleaved_frame_ms"] = logic.mean() + damage.mean();
    state.counters["interleaved_everything_ms"] = logic.mean() + everything.mean();
    state.counters["interleaved_share"] =
        state.counters["interleaved_frame_ms"] / state.counters["interleaved_everything_ms"];
    state.counters["window_rectangles"] = rectangles / (framesDrawn / 3);
    state.counters["window_regions"] = regions / (framesDrawn / 3);
    state.SetLabel("share at most 0.15 (damaged frames in runs, as in play)");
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
