/*
 * Builds a game whose sounds can be measured, and measures them. Before the game starts, the
 * constructor's options write wave files of constant level and a catalogue into the machine's
 * folder, and the entered profile is set to full volume so that nothing scales those levels. The
 * measuring methods then build on levelAfter, which moves the game and the mix forward in step.
 */
#include "audio/SoundLab.h"

#include <cstdint>
#include <fstream>

#include "platform/Numbers.h"

namespace {

// Writes 16-bit mono PCM, low byte first as the format demands. Level 10 becomes 10 * 32767 / 100
// = 3276.
void writeWave(const std::filesystem::path& path, const SoundLab::File& file) {
    constexpr int rate = platform::Mixer::loopbackRate;
    const int frames = file.ms * rate / 1000;
    std::ofstream out(path, std::ios::binary);
    const auto put = [&](int bytes, std::initializer_list<int> numbers) {
        for (const int number : numbers)
            for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(number >> 8 * byte));
    };
    out << "RIFF", put(4, {36 + 2 * frames});
    out << "WAVEfmt ", put(4, {16}), put(2, {1, 1}), put(4, {rate, 2 * rate}), put(2, {2, 16});
    out << "data", put(4, {2 * frames});
    for (int frame = 0; frame < frames; ++frame)
        put(2, {(frame < frames / 2 ? file.level : file.laterLevel) * INT16_MAX / 100});
}

DriverOptions optionsFor(const std::string& iniText, const std::vector<SoundLab::File>& files, bool onTouchDevice) {
    // Captures copies, because the options carry this function out of the scope of the parameters.
    const auto prepare = [=](TestDevice& machine) {
        const auto folder = machine.places.application / "audio";
        std::filesystem::create_directory(folder);
        for (const auto& file : files) writeWave(folder / file.name, file);
        std::ofstream(folder / "damaged") << std::string(5000, 'x');
        std::ofstream(machine.places.application / "ZVC.ini", std::ios::binary) << iniText;
    };
    const auto configure = [](Profile& entered) {
        entered.set(setting::muteAudio, false);
        entered.set(setting::sfxVolume, 100);
        entered.set(setting::musicVolume, 100);
    };
    return {.touch = onTouchDevice,
            .sound = platform::SoundOutput::Loopback,
            .withAssets = false,
            .prepare = prepare,
            .configure = configure};
}

}

SoundLab::SoundLab(const std::string& iniText, const std::vector<File>& files, bool onTouchDevice)
    : Driver(atMainMenu(optionsFor(iniText, files, onTouchDevice))) {}

void SoundLab::choose(C::AudioEvent event, const std::vector<std::string>& names, double factor, MultiSoundMode mode) {
    master().event(event).saveAndChange(profile(), names, factor, mode);
}

int SoundLab::levelAfter(int ms) {
    std::vector<float> mix;
    // The mix is drawn for just the time that the game clock moved, and only the last stretch is
    // kept. At least one step is needed: with 0 ms the mix stays empty and at() throws.
    for (const platform::Millis end = device().clockMs() + ms; device().clockMs() < end;) {
        const platform::Millis before = device().clockMs();
        frames();
        mix = master().mixer().listen(static_cast<int>(device().clockMs() - before));
    }
    // Rounding undoes the loss in the file: 3276 of 32768 is 9.998 hundredths, which gives 10
    // again.
    return platform::roundHalfUp(100.0 * mix.at(mix.size() - 1));
}

int SoundLab::levelOf(const std::vector<C::AudioEvent>& events) {
    // Raised before any frame runs, so that they all fall into the same one.
    for (const C::AudioEvent event : events) app().raise(event);
    return levelAfter();
}

int SoundLab::levelOfOnePlay(C::AudioEvent event) {
    const int level = levelOf({event});
    levelAfter(100);
    return level;
}
