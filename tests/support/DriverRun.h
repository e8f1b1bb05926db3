#pragma once

#include <bitset>
#include <utility>

#include "app/Main.h"
#include "support/Driver.h"

/// The program from one launch to its end, and what the driver has noted about it.
struct Driver::Run {
    Run(TestDevice& device, std::uint64_t seed) : runtime(device, seed) {}

    platform::Runtime runtime;
    std::bitset<C::AUDIO_EVENTS> raised;
    platform::Listener listeningForSounds;
    Main program;

    /// What a frame's length leaves over of a microsecond, times the frame rate.
    int clockRemainder = 0;
    Point pointer;
    bool fingerIsDown = false;
    std::uint64_t levelId = 0;
    platform::Millis gateOpensAt = 0;
};
