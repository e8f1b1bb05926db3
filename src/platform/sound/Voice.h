#pragma once

#include <array>
#include <memory>

#include "platform/sound/Decoder.h"
#include "platform/sound/Playback.h"

namespace platform {

/// Streams one play into a source of the open sound card.
class Voice {
public:
    explicit Voice(std::shared_ptr<Playback> playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Follows the channel's volume and refills what has been heard. False once there is nothing more to do.
    bool feed();

private:
    bool makeSource();
    void applyVolume(double volume);
    void queueNextPiece(unsigned buffer);

    std::shared_ptr<Playback> playback_;
    Decoder decoder_;
    unsigned source_ = 0;
    /// About a second of sound in all.
    std::array<unsigned, 6> buffers_{};
    bool fadedOut_ = false;
};

}
