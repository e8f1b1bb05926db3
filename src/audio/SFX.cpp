/*
 * Turns a catalogue line into a sound file and passes its plays to the mixer. A queued play is
 * only a remembered volume until playIfQueuedToPlay sends it off, while playAtOnce goes straight
 * to the mixer.
 */
#include "audio/SFX.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

#include "platform/Runtime.h"
#include "shared/ControlSettings.h"

namespace {

/// What is not a number, or is negative, counts as 0.
double offsetInMs(std::string_view seconds) {
    while (seconds.ends_with(' ')) seconds.remove_suffix(1);
    const char* const end = seconds.data() + seconds.size();
    double value = 0;
    // The whole text has to be a number: "1.5" gives 1500 ms, but "1.5s" gives 0.
    const bool isNumber = std::from_chars(seconds.data(), end, value).ptr == end;
    return isNumber && value > 0 && std::isfinite(value * 1000) ? value * 1000 : 0;
}

// A rooted name would replace the audio folder when joined to it. Only whole ".." parts are
// refused, so "a..b.mp3" passes.
bool staysInsideItsFolder(const std::filesystem::path& name) {
    return !name.has_root_path() && std::find(name.begin(), name.end(), "..") == name.end();
}

}

SFX::SFX(std::string_view line, bool music, platform::Mixer& mixer) : mixer_(&mixer), isMusic_(music) {
    if (const auto tab = line.find('\t'); tab != line.npos) {
        startTimeMs_ = offsetInMs(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fileName_ = line;
    if (staysInsideItsFolder(fileName_)) sound_.emplace(platform::folders().application / "audio" / fileName_);
}

double SFX::getLengthOfAudioInMillisecondsss() const {
    // wasPlayed_ is set only once the entry was available, so sound_ holds a value here.
    return wasPlayed_ ? sound_->loadedLengthMs() - startTimeMs_ : 0;
}

void SFX::queueForPlay(double volume) {
    playAtVolume_ = std::max(playAtVolume_.value_or(volume), volume);
}

void SFX::playIfQueuedToPlay() {
    if (playAtVolume_) playAtOnce(*std::exchange(playAtVolume_, std::nullopt));
}

platform::Channel SFX::playAtOnce(double volume) {
    if (!isAvailable()) return {};
    wasPlayed_ = true;
    return mixer_->play(*sound_, C::isPC() ? startTimeMs_ : startTimeMs_ / 10, volume);
}
