/*
 * Opens a sound file with libsndfile and hands it out as stereo floats, at most 8192 frames at a
 * time. A file that can't be used leaves the handle null, so isOpen has to be checked before
 * skipTo or nextPiece.
 */
#include "platform/sound/Decoder.h"

#include <sndfile.h>

#include <cstdio>

namespace platform {

namespace {

constexpr sf_count_t framesPerPiece = 8192;

}

void Decoder::Close::operator()(SNDFILE* file) const {
    sf_close(file);
}

Decoder::Decoder(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return;

    SF_INFO info{};
    file_.reset(sf_open(path.string().c_str(), SFM_READ, &info));
    if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) file_.reset();
    if (!file_) return;

    rate_ = info.samplerate;
    channels_ = static_cast<std::size_t>(info.channels);
    frames_ = static_cast<double>(info.frames);
    decoded_.resize(framesPerPiece * channels_);
}

void Decoder::skipTo(double offsetMs) {
    // At 44100 Hz, 500 ms gives frame 22050. Less than one frame, or a negative offset, leaves the
    // file at its start.
    const double frame = offsetMs * rate_ / 1000;
    if (frame >= 1)
        pastTheEnd_ = frame >= frames_ || sf_seek(file_.get(), static_cast<sf_count_t>(frame), SEEK_SET) < 0;
}

std::span<const float> Decoder::nextPiece() {
    const sf_count_t frames = pastTheEnd_ ? 0 : sf_readf_float(file_.get(), decoded_.data(), framesPerPiece);
    // Mono goes to both sides; of more than two channels, the first two are kept.
    const std::size_t right = channels_ > 1 ? 1 : 0;
    stereo_.clear();
    for (sf_count_t frame = 0; frame < frames; ++frame) {
        const float* samples = &decoded_[static_cast<std::size_t>(frame) * channels_];
        stereo_.push_back(samples[0]);
        stereo_.push_back(samples[right]);
    }
    return stereo_;
}

}
