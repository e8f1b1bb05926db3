#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

// What the game's thread shares with the thread that feeds the speakers.
namespace platform {

struct SoundFile {
    std::filesystem::path path;
    std::atomic<bool> failed = false;
    std::atomic<double> lengthMs = 0;
};

struct Playback {
    std::shared_ptr<SoundFile> file;
    double offsetMs = 0;
    std::atomic<double> volume = 1;
    std::atomic<bool> stopped = false;
    std::atomic<bool> complete = false;
};

}
