#pragma once

#include <list>
#include <memory>
#include <span>

#include "platform/sound/Voice.h"

namespace platform {

/// An open sound device and the voices that play on it. For one thread only.
class SoundCard {
public:
    /// Keeps the sound libraries from complaining on standard error where there is no device.
    /// It sets the environment, so it belongs on the main thread, before a card is opened.
    static void hushLibraries();
    /// None where there is no such device.
    static std::unique_ptr<SoundCard> openSpeakers();
    static std::unique_ptr<SoundCard> openLoopback(int rate);

    ~SoundCard();

    void start(std::shared_ptr<Playback> playback) { voices_.emplace_back(std::move(playback)); }
    void feedVoices();
    bool isIdle() const { return voices_.empty(); }
    /// Paused speakers cost no processor time.
    void setPaused(bool paused);
    /// Mixes the loopback device's next stereo samples.
    void render(std::span<float> samples);

private:
    class Context;
    explicit SoundCard(std::unique_ptr<Context> context);

    std::unique_ptr<Context> context_;
    std::list<Voice> voices_;
};

}
