#include "Measuring.h"
#include "app/storage/Storage.h"
#include "game/QuietLevel.h"
#include "support/RoomWin.h"

namespace {

/// The measured frames of logicAlone, a function of their own so that a profiler can be told to count only them.
[[gnu::noinline]] void playLogic(Driver& play, int frames) {
    play.frames(frames);
}

/// The same two minutes of a busy level, played afresh a few times: a busy machine only ever slows a run, so the
/// fastest is the one that says most about the program.
void logicAlone(benchmark::State& state) {
    constexpr int seconds = 120, rounds = 7;
    Timings run;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            auto play = Driver::atLevel(50, "ETE", {.hearsSounds = false});
            run.measure([&] { playLogic(play, seconds * 120); });
        }
    }
    state.counters["times_real_time"] = seconds * 1000 / run.fastest();
    state.counters["slowest_round"] = seconds * 1000 / run.slowest();
    state.SetLabel("fastest of 7, at least 3000");
}
BENCHMARK(logicAlone)->Apply(once);

void logicKeyFrames(benchmark::State& state, int level, const char* mods) {
    auto play = level == 1 ? Driver::playing(mods) : Driver::atLevel(level, mods);
    play.keyFrames(10);
    state.counters["atoms"] = play.atoms().size();
    Timings keyFrames;
    for (auto _ : state) {
        for (int frame = 0; frame < 7200 && play.level().outcome() == C::OUTCOME_UNDECIDED; ++frame) {
            keepBuilding(play, frame);
            const int before = play.level().keyFrameNumber();
            keyFrames.measure([&] { play.frames(); });
            if (play.level().keyFrameNumber() == before) keyFrames.forgetLast();
        }
    }
    state.counters["mean_ms"] = keyFrames.mean();
    state.counters["slowest_ms"] = keyFrames.slowest();
    state.SetLabel("slowest at most 2 ms");
}
BENCHMARK_CAPTURE(logicKeyFrames, 2, 1, "")->Apply(once);
BENCHMARK_CAPTURE(logicKeyFrames, 55, 50, "")->Apply(once);
BENCHMARK_CAPTURE(logicKeyFrames, 173, 50, "DBL-INT-PL1-PL3-PL5")->Apply(once);
BENCHMARK_CAPTURE(logicKeyFrames, 2_GRP_MIN_SOL, 1, "GRP-MIN-SOL")->Apply(once);
BENCHMARK_CAPTURE(logicKeyFrames, 55_GRP_MIN_SOL, 50, "GRP-MIN-SOL")->Apply(once);
BENCHMARK_CAPTURE(logicKeyFrames, 173_GRP_MIN_SOL, 50, "DBL-GRP-INT-MIN-PL1-PL3-PL5-SOL")->Apply(once);

void deferredWriteOf10000Keys(benchmark::State& state) {
    auto play = Driver::atMainMenu();
    Memory& memory = play.app().storage().memory();
    for (int key = 0; key < 10'000; ++key) memory.put("record" + std::to_string(key), Value::Array(19, key));
    play.frames(10);
    Timings frames;
    for (auto _ : state) {
        for (int frame = 0; frame < 600; ++frame) {
            if (frame % 10 == 0) memory.put("record0", frame);
            frames.measure([&] { play.frames(); });
        }
    }
    state.counters["slowest_ms"] = frames.slowest();
    state.SetLabel("slowest frame within 8.3 ms");
}
BENCHMARK(deferredWriteOf10000Keys)->Apply(once);

/// As the room solver rehearses: a quiet copy of the room's level, and a key frame of it, again and again.
void rehearsals(benchmark::State& state, const char* room) {
    RoomReplay replay(RoomWin{room, 1, {}});
    for (int keyFrame = 0; keyFrame < 10; ++keyFrame) replay.step();
    QuietLevel ahead(replay.driver.level());
    int rehearsed = 0;
    Timings run;
    for (auto _ : state) {
        run.measure([&] {
            for (; rehearsed < 100'000; ++rehearsed) {
                QuietLevel copy(ahead);
                stepQuietly(copy);
                // Every so often the play goes on from the copy, so that the rehearsals cover the room.
                if (rehearsed % 50 == 0 && copy.outcome() == C::OUTCOME_UNDECIDED) stepQuietly(ahead);
            }
        });
    }
    state.counters["copies_and_key_frames_a_second"] = 2 * rehearsed * 1000 / run.total();
    state.SetLabel("at least 100000");
}
BENCHMARK_CAPTURE(rehearsals, plain, "R7K")->Apply(once);
BENCHMARK_CAPTURE(rehearsals, missiles_and_two_pairs, "R6L")->Apply(once);
BENCHMARK_CAPTURE(rehearsals, wallcrawler, "R1G")->Apply(once);
BENCHMARK_CAPTURE(rehearsals, score_with_four_atoms, "R9M")->Apply(once);
BENCHMARK_CAPTURE(rehearsals, bonus_and_freeze, "R42")->Apply(once);
BENCHMARK_CAPTURE(rehearsals, general_missiles_and_minimum_area, "R6V")->Apply(once);

}
