#include "platform/sound/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "platform/Runtime.h"

namespace platform {

namespace {

/// Far above any volume that can be asked for; it only keeps the mix finite.
constexpr double loudestGain = 16;

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}

Voice::Voice(std::shared_ptr<Playback> playback) : playback_(std::move(playback)), decoder_(playback_->file->path) {
    if (!decoder_.isOpen()) {
        playback_->file->failed = true;
        return;
    }
    playback_->file->lengthMs = decoder_.lengthMs();
    if (playback_->stopped || !makeSource()) return;
    decoder_.skipTo(playback_->offsetMs);
    for (ALuint buffer : buffers_) queueNextPiece(buffer);
}

Voice::~Voice() {
    if (source_ != 0) {
        alDeleteSources(1, &source_);
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    }
    playback_->complete = true;
    // The frames may be asleep, waiting for the end of the music.
    wakeFrames();
}

bool Voice::makeSource() {
    alGenSources(1, &source_);
    if (source_ == 0) return false;
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alSourcef(source_, AL_MAX_GAIN, loudestGain);
    // Left to left and right to right, without a simulated room or head.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The resamplers are listed from the roughest to the finest.
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    return true;
}

bool Voice::feed() {
    if (source_ == 0 || fadedOut_) return false;
    if (playback_->stopped) {
        // A change of gain is ramped, where a stop would click.
        applyVolume(0);
        fadedOut_ = true;
        return true;
    }
    applyVolume(playback_->volume);

    // Read first: a source that runs dry during the refill must not replay the buffers that it still holds.
    const bool playing = property(source_, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint heard = property(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queueNextPiece(buffer);
    }
    if (property(source_, AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(source_);
    return true;
}

void Voice::applyVolume(double volume) {
    alSourcef(source_, AL_GAIN, volume > 0 ? static_cast<float>(std::min(volume, loudestGain)) : 0.0f);
}

void Voice::queueNextPiece(ALuint buffer) {
    const auto piece = decoder_.nextPiece();
    if (piece.empty()) return;
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, piece.data(), static_cast<ALsizei>(piece.size_bytes()),
                 decoder_.rate());
    alSourceQueueBuffers(source_, 1, &buffer);
}

}
