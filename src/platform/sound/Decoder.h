#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct sf_private_tag;

namespace platform {

/// Reads a sound file piece by piece, always as stereo.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& path);

    bool isOpen() const { return file_ != nullptr; }
    int rate() const { return rate_; }
    double lengthMs() const { return frames_ * 1000 / rate_; }

    void skipTo(double offsetMs);
    /// Left and right samples in turn, valid until the next call; empty at the end.
    std::span<const float> nextPiece();

private:
    struct Close {
        void operator()(sf_private_tag* file) const;
    };

    std::unique_ptr<sf_private_tag, Close> file_;
    int rate_ = 1;
    std::size_t channels_ = 0;
    double frames_ = 0;
    bool pastTheEnd_ = false;
    std::vector<float> decoded_;
    std::vector<float> stereo_;
};

}
