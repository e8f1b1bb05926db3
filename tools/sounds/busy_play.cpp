#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "audio/AudioMaster.h"
#include "support/Driver.h"
#include "support/TemporaryFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

/// OpenAL Soft's file output takes its settings from a file of its own.
void writeToWaveFile(const std::filesystem::path& configuration, const std::filesystem::path& wave) {
    std::ofstream(configuration) << "[general]\ndrivers=wave\nfrequency=44100\nchannels=stereo\nsample-type=float32\n"
                                 << "[wave]\nfile=" << std::filesystem::absolute(wave).string() << "\n";
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", configuration.c_str(), 1);
}

}

/// Plays a crowded level for a minute as a hurried player would, deploying all the time, at the game's own pace, and
/// records what the speakers give out. It never runs out of lives, so the play stays busy. The same presses every time.
/// Beside the recording it writes how often each sound event that has a sound was raised (OUTPUT.events: count, tab,
/// title), which weighs each effect by how often a player hears it.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: busy_play OUTPUT.wav SECONDS EFFECTS_PERCENT MUSIC_PERCENT [ASSETS_FOLDER]\n");
        return EXIT_FAILURE;
    }
    const int seconds = std::atoi(argv[2]), effects = std::atoi(argv[3]), music = std::atoi(argv[4]);
    constexpr int level = 25;
    std::mt19937_64 chance(1);

    TemporaryFolder settings;
    writeToWaveFile(settings.path() / "alsoft.conf", argv[1]);
    Driver::Options options{.sound = platform::SoundOutput::Speakers};
    if (argc > 5) {
        // Other sounds, to compare with.
        const std::filesystem::path assets = std::filesystem::absolute(argv[5]);
        options.prepare = [assets](TestDevice& device) {
            for (const char* name : {"audio", "ZVC.ini"}) {
                std::filesystem::remove(device.places.application / name);
                std::filesystem::create_symlink(assets / name, device.places.application / name);
            }
        };
    }
    options.configure = [&](Profile& profile) {
        profile.set(setting::muteAudio, false);
        profile.set(setting::sfxVolume, effects);
        profile.set(setting::musicVolume, music);
    };
    Driver play = Driver::atLevel(level, "IMM", std::move(options));

    const auto start = Clock::now();
    std::array<int, C::AUDIO_EVENTS> raised{};
    const platform::Millis began = play.device().clockMs();
    platform::Millis nextPress = began;
    while (play.device().clockMs() - began < seconds * 1000) {
        if (play.device().clockMs() >= nextPress && play.game().currentLevel() && play.level().levelNumber == level) {
            const Spot spot{static_cast<int>(chance() % C::COLUMNS), static_cast<int>(chance() % C::ROWS)};
            play.deploy(spot, chance() % 2 ? Vertical : Horizontal);
            nextPress = play.device().clockMs() + 500 + static_cast<platform::Millis>(chance() % 1500);
        } else {
            play.frames();
        }
        for (int id = 0; id < C::AUDIO_EVENTS; ++id) raised[id] += play.raised(C::AudioEvent(id));
        play.forgetSounds();
        // The game's clock must not run ahead of the speakers'.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(play.device().clockMs() - began));
    }
    std::ofstream counts(std::filesystem::path(argv[1]).replace_extension(".events"));
    for (int id = 0; id < C::AUDIO_EVENTS; ++id) {
        const AudioMasterEvent& event = play.app().audioMaster().event(C::AudioEvent(id));
        if (raised[id] && event.isAbleToPlay() && !event.isMusicEvent())
            counts << raised[id] << '\t' << event.getTitle() << '\n';
    }
    play.kill();
    return EXIT_SUCCESS;
}
