#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sound/Mixer.h"

/// One entry of the sound catalogue: a file, and the play asked of it in this frame.
class SFX {
public:
    /// The line is a file name, or a start offset in seconds, a tab and a file name.
    SFX(std::string_view line, bool music, platform::Mixer& mixer);

    const std::string& fileName() const { return fileName_; }
    bool isMusic() const { return isMusic_; }
    double startTimeMs() const { return startTimeMs_; }
    /// False for good once the file has failed to load.
    bool isAvailable() const { return sound_ && !sound_->failedToLoad(); }
    /// The length loaded so far less the start offset; 0 before the first play.
    double getLengthOfAudioInMillisecondsss() const;

    bool isQueuedToPlay() const { return playAtVolume_.has_value(); }
    platform::Channel playAtOnce(double volume);

private:
    /// The catalogue keeps the queue (`SoundCatalogue::queueForPlay`).
    friend class SoundCatalogue;
    void queueForPlay(double volume);
    void playIfQueuedToPlay();

    platform::Mixer* mixer_;
    std::string fileName_;
    bool isMusic_;
    double startTimeMs_ = 0;
    /// None when the name leads out of the audio folder.
    std::optional<platform::Sound> sound_;
    bool wasPlayed_ = false;
    std::optional<double> playAtVolume_;
};
