#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

struct SoundFile;
struct Playback;

/// A compressed sound file. Nothing is read until it is played, and then it is streamed.
class Sound {
public:
    explicit Sound(std::filesystem::path path);

    /// A play found the file missing or unreadable.
    bool failedToLoad() const;
    /// 0 until a play has opened the file.
    double loadedLengthMs() const;

private:
    friend class Mixer;
    std::shared_ptr<SoundFile> file_;
};

/// One play of a sound, which goes on when the handle is dropped. An empty channel never sounds and never completes.
class Channel {
public:
    Channel() = default;
    explicit operator bool() const { return playback_ != nullptr; }

    void setVolume(double volume);
    /// Also empties the handle.
    void stop();
    /// The sound has played to its end, or its file failed to load.
    bool isComplete() const;

private:
    friend class Mixer;
    std::shared_ptr<Playback> playback_;
};

/// The device's sound output. It is opened by the first play, and no call waits for the device or for a file.
class Mixer {
public:
    static constexpr int loopbackRate = 44100;

    Mixer();
    ~Mixer();

    /// Plays overlap, and a volume above 1 amplifies. Without a sound device the channel is empty.
    Channel play(const Sound& sound, double offsetMs, double volume);
    /// False once it is known that there is no device, which does not come back.
    bool mayPlay() const;

    /// Mixes the next stretch of the loopback device, whose time passes only here: left and right samples in turn.
    /// Empty on any other output.
    std::vector<float> listen(int ms);

    class Output;

private:
    std::unique_ptr<Output> output_;
};

}
