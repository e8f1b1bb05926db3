#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

#include "support/Driver.h"

/// Processor times of a repeated piece of work, in milliseconds.
class Timings {
public:
    template <typename Work>
    void measure(Work work) {
        const double start = now();
        work();
        all_.push_back(now() - start);
    }

    void forgetLast() { all_.pop_back(); }
    double total() const { return std::accumulate(all_.begin(), all_.end(), 0.0); }
    double mean() const { return total() / all_.size(); }
    double slowest() const { return std::ranges::max(all_); }
    double fastest() const { return std::ranges::min(all_); }
    double slowestIn100() {
        std::sort(all_.begin(), all_.end());
        return all_[all_.size() * 99 / 100];
    }

private:
    static double now() {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    std::vector<double> all_;
};

/// Every figure comes from one scripted stretch of play.
inline void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

/// Starts a wall somewhere else every second, and keeps the game from ending.
inline void keepBuilding(Driver& play, int frame) {
    play.game().setLives(50);
    play.game().setTime(5000);
    if (frame % 120 != 0) return;
    const int turn = frame / 120;
    play.moveTo(play.centreOf(Spot{turn * 11 % C::COLUMNS, turn * 7 % C::ROWS}));
    for (const auto button : {platform::MouseButton::Right, platform::MouseButton::Left}) {
        play.press(button);
        play.release(button);
    }
}
