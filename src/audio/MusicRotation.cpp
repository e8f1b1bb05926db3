/*
 * Runs one music channel and moves on to the next playable track when the current one ends.
 * noticeEndOfMusic frees the channel and asks for a new start, which is refused while music is
 * forbidden, muted or hard-stopped. A start that finds nothing to play sets a countdown that
 * delays the next attempt.
 */
#include "audio/MusicRotation.h"

#include "audio/AudioMaster.h"

namespace {

constexpr int trackCount = C::AUDIO_EVENT_FINAL_MUSIC_TRACK - C::AUDIO_EVENT_MUSIC_TRACK01 + 1;
constexpr int framesBetweenAttempts = 120;

// With 10 tracks, the last one gives index 10, and 10 % 10 leads back to the first.
C::AudioEvent trackAfter(std::optional<C::AudioEvent> track) {
    const int index = track ? *track - C::AUDIO_EVENT_MUSIC_TRACK01 + 1 : platform::decorRandomBelow(trackCount);
    return static_cast<C::AudioEvent>(C::AUDIO_EVENT_MUSIC_TRACK01 + index % trackCount);
}

}

void MusicRotation::allow() {
    allowed_ = true;
    currentMusicTrack_.reset();
}

void MusicRotation::forbid() {
    allowed_ = false;
    channel_.stop();
}

void MusicRotation::setHardMusicStop(bool stop) {
    hardMusicStop_ = stop;
    if (stop) channel_.stop();
}

void MusicRotation::setHushed(bool hushed) {
    hushed_ = hushed;
    if (hushed)
        channel_.setVolume(0);
    else
        applyVolume();
}

void MusicRotation::applyVolume() {
    channel_.setVolume(master_.isMute() ? 0 : master_.getMusicBaseVolume() * musicVolumeMod_);
}

void MusicRotation::noticeEndOfMusic() {
    if (!channel_.isComplete()) return;
    // The start below returns at once while a channel is held, so the ended one has to be dropped
    // first.
    channel_ = {};
    startMusicIfNotPlayingAndIsAllowed();
}

void MusicRotation::startMusicIfNotPlayingAndIsAllowed() {
    if (channel_ || !allowed_ || master_.isMute() || hardMusicStop_) return;
    // Counts calls, not time, and only those that pass the check above, so the countdown stands
    // still while muted.
    if (musicCheckCooldown_ > 0) {
        --musicCheckCooldown_;
        return;
    }
    if (AudioMasterEvent* const track = advanceToPlayableTrack()) {
        const BaseVolumes audible{master_.getSfxBaseVolume(), master_.getMusicBaseVolume()};
        channel_ = track->playNowAndSkipQueue(hushed_ ? BaseVolumes{} : audible);
        // Kept even for a track started in silence, because applyVolume needs it when the hush is
        // lifted.
        musicVolumeMod_ = track->getVolumeMod();
    }
    if (!channel_) musicCheckCooldown_ = framesBetweenAttempts;
}

bool MusicRotation::hasWork() const {
    if (channel_) return channel_.isComplete();
    return allowed_ && !master_.isMute() && !hardMusicStop_ && master_.mixer().mayPlay();
}

AudioMasterEvent* MusicRotation::advanceToPlayableTrack() {
    // One short of a full round, so that a lone track is followed by a pause before it is heard again.
    for (int tried = 0; tried < trackCount - 1; ++tried) {
        // A track that cannot play still becomes the current one, so the next attempt goes on
        // after it.
        currentMusicTrack_ = trackAfter(currentMusicTrack_);
        AudioMasterEvent& track = master_.event(*currentMusicTrack_);
        if (track.isAbleToPlay()) return &track;
    }
    return nullptr;
}
