#pragma once

#include <optional>

#include "platform/sound/Mixer.h"
#include "shared/Constants.h"

class AudioMaster;
class AudioMasterEvent;

/// Plays the music tracks one after the other.
class MusicRotation {
public:
    explicit MusicRotation(AudioMaster& master) : master_(master) {}

    /// The first track is drawn at random.
    void allow();
    void forbid();
    void setHardMusicStop(bool stop);
    /// Silences the running track, and has the next ones start silent, until it is lifted.
    void setHushed(bool hushed);
    /// Gives the running track the master's volume, or none while muted.
    void applyVolume();

    /// Moves on if the running track has ended or failed to load.
    void noticeEndOfMusic();
    void startMusicIfNotPlayingAndIsAllowed();
    /// Whether the next frame has work for it: the running track has ended, or frames are counted before the next
    /// try. Playing, or when nothing could start, it has none.
    bool hasWork() const;

    std::optional<C::AudioEvent> runningTrack() const { return channel_ ? currentMusicTrack_ : std::nullopt; }

private:
    AudioMasterEvent* advanceToPlayableTrack();

    AudioMaster& master_;
    platform::Channel channel_;
    /// The track last tried or playing.
    std::optional<C::AudioEvent> currentMusicTrack_;
    double musicVolumeMod_ = 1;
    int musicCheckCooldown_ = 0;
    bool allowed_ = false;
    bool hushed_ = false;
    bool hardMusicStop_ = false;
};
