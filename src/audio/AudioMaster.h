#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "audio/AudioMasterEvent.h"
#include "audio/MusicRotation.h"
#include "audio/SoundCatalogue.h"
#include "platform/Runtime.h"
#include "platform/sound/Mixer.h"

/// Turns the events raised in a display frame into sound, and keeps the music going.
class AudioMaster {
public:
    /// The events exist, and the frame handler runs, from here on. Without a catalogue they are silent.
    AudioMaster();
    AudioMaster(const AudioMaster&) = delete;
    AudioMaster& operator=(const AudioMaster&) = delete;

    /// Builds the catalogue. Once only.
    void init(std::string_view iniText) { sfx_.read(iniText, mixer_); }

    AudioMasterEvent& event(C::AudioEvent id) { return *sfxAudioEvents_[id]; }
    const AudioMasterEvent& event(C::AudioEvent id) const { return *sfxAudioEvents_[id]; }
    /// Asks for the event's sound in this display frame.
    void raise(C::AudioEvent id) { event(id).triggered = true; }
    /// In display order.
    std::vector<AudioMasterEvent*> getSortedList();
    SoundCatalogue& sfx() { return sfx_; }
    const MusicRotation& music() const { return music_; }
    platform::Mixer& mixer() { return mixer_; }
    const platform::Mixer& mixer() const { return mixer_; }

    void activate(bool mute, int sfxPercent, int musicPercent, bool preventInsanity);
    void setMute(bool mute);
    bool isMute() const { return isMute_; }
    bool insanityPrevention() const { return insanityPrevention_; }
    double getSfxBaseVolume() const { return base_.sfx; }
    double getMusicBaseVolume() const { return base_.music; }

    /// Every event takes the profile's choice of sounds.
    void loadAndReflect(const Profile& profile);
    /// The player enters a profile, which is greeted and lets the music play, or leaves it.
    void enteredProfile();
    void exitedProfile();
    void finishedLevel50(std::span<const std::string_view> fileNames);

    /// The music goes on in silence while the sound picker is open or the window is hidden.
    void enteredSfxPicker() { music_.setHushed(true); }
    void exitedSfxPicker() { music_.setHushed(false); }
    /// No music at all, while a touch device shows something else.
    void setHardMusicStop(bool stop) { music_.setHardMusicStop(stop); }

private:
    void tick();
    platform::Millis nextFrameDue() const;
    void queueToPlayIfTriggeredNotBlockedAndAble(AudioMasterEvent& candidate);
    void greetProfileOnceAble();

    platform::Mixer mixer_;
    SoundCatalogue sfx_;
    std::array<std::unique_ptr<AudioMasterEvent>, C::AUDIO_EVENTS> sfxAudioEvents_;
    MusicRotation music_{*this};
    BaseVolumes base_;
    bool isMute_ = true;
    bool insanityPrevention_ = true;
    /// Set while the "Enter Profile" sound waits for something to play.
    std::optional<platform::Millis> giveUpAfter_;
    platform::Listener frames_;
};
