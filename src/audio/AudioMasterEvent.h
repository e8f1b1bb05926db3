#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioEventTable.h"
#include "platform/Runtime.h"
#include "platform/sound/Mixer.h"

class Profile;
class SFX;
class SoundCatalogue;

/// The profile's two volumes, 1 meaning 100 %.
struct BaseVolumes {
    double sfx = 0;
    double music = 0;
};

/// Something in the game that can sound, with the entered profile's choice of sounds for it.
class AudioMasterEvent {
public:
    /// Stored in place of the file names by a profile that follows the event's defaults.
    static constexpr std::string_view KEYWORD_USE_DEFAULTS = "/d/";
    static constexpr std::array<std::string_view, 3> level50DoneFanfare = {"gather.wav.mp3", "UnderAttack.WAV.mp3",
                                                                           "fmag.mp3"};

    AudioMasterEvent(const AudioEventRow& row, SoundCatalogue& catalogue);

    /// Asks for the sound. The audio master looks at it, and clears it, once per display frame.
    bool triggered = false;
    /// What the event list shows of the event is out of date.
    platform::Signal<> changed;

    C::AudioEvent id() const { return row_.id; }
    std::string_view getTitle() const { return row_.title; }
    bool isMusicEvent() const;

    const std::vector<std::string>& getFileNamesArray() const { return fileNamesArray_; }
    double getVolumeMod() const { return volumeMod_; }
    MultiSoundMode getMultiSoundMode() const { return multiSoundMode_; }
    bool isNotSilence() const { return !fileNames_.empty(); }
    bool isDefault() const;

    bool isAbleToPlay() const;
    bool isCurrentlyPlaying() const;

    /// Queues one of the sounds for the end of the frame. False when there is none to play.
    bool queueToPlay(BaseVolumes base);
    platform::Channel playNowAndSkipQueue(BaseVolumes base);

    void loadAndReflect(const Profile& profile);
    void saveAndUseDefault(Profile& profile);
    void saveAndUseSilence(Profile& profile);
    void saveAndChange(Profile& profile, std::span<const std::string> names, double volumeMod, MultiSoundMode mode);

private:
    void useDefault();
    void doChange(std::string_view fileNames, double volumeMod, MultiSoundMode mode);
    void save(Profile& profile, std::string_view fileNames) const;

    SFX* getSfx();
    int choosePosition(int candidates) const;
    SFX* chooseAndNoteStopTime();
    double volumeOf(const SFX& entry, BaseVolumes base) const;

    const AudioEventRow& row_;
    SoundCatalogue& catalogue_;

    std::string fileNames_;
    std::vector<std::string> fileNamesArray_;
    double volumeMod_ = 1;
    MultiSoundMode multiSoundMode_ = MULTISOUNDMODE_SEMI_RANDOM;

    platform::Millis stopTime_ = 0;
    /// Kept, so that choosing a sound allocates nothing.
    std::vector<SFX*> candidates_;
    int lastPos_ = -1;
};
