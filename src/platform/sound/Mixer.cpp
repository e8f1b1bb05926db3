/*
 * Turns a play request into a Playback record that the caller's Channel shares with the output.
 * Which output is used is settled once, on construction: none, speakers fed by their own thread,
 * or a loopback that mixes inside listen. Channels never touch the card; they set atomic fields
 * that the feeding side reads on its next round, and the complete flag comes back the same way.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Runtime.h"
#include "platform/sound/Playback.h"
#include "platform/sound/SoundCard.h"

namespace platform {

// Copies of a Sound share this record, and so does each of its plays, which is how a failure met
// while feeding shows up here.
Sound::Sound(std::filesystem::path path) : file_(std::make_shared<SoundFile>()) {
    file_->path = std::move(path);
}

bool Sound::failedToLoad() const {
    return file_->failed;
}

double Sound::loadedLengthMs() const {
    return file_->lengthMs;
}

void Channel::setVolume(double volume) {
    if (playback_) playback_->volume = volume;
}

void Channel::stop() {
    // Dropping the handle alone would let the sound play on; the flag is what ends it, at the next
    // feeding. After this isComplete answers false, since the handle is empty.
    if (playback_) playback_->stopped = true;
    playback_.reset();
}

bool Channel::isComplete() const {
    return playback_ && playback_->complete;
}

class Mixer::Output {
public:
    virtual ~Output() = default;
    /// False where there is no device to play on.
    virtual bool start(std::shared_ptr<Playback> playback) = 0;
    virtual bool mayPlay() = 0;
    virtual std::vector<float> listen(int /*ms*/) { return {}; }
};

namespace {

using namespace std::chrono_literals;

/// The device is opened and fed on a thread of its own, so that neither it nor the frames wait for the other.
class Speakers final : public Mixer::Output {
public:
    ~Speakers() override {
        // Without a play there has been no thread, and nothing to join.
        if (!feeder_.joinable()) return;
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wake_.notify_one();
        feeder_.join();
    }

    bool start(std::shared_ptr<Playback> playback) override {
        {
            // Checked under the same lock as the push, so a play is either refused here or is in
            // the list when giveUp empties it.
            const std::lock_guard lock(mutex_);
            if (absent_) return false;
            waiting_.push_back(std::move(playback));
        }
        // The play is already in the list, so a new thread finds work at once. The thread handle
        // is not guarded by the mutex, so plays have to come from one thread.
        if (!feeder_.joinable()) feeder_ = std::thread([this] { feed(); });
        wake_.notify_one();
        return true;
    }

    bool mayPlay() override {
        const std::lock_guard lock(mutex_);
        return !absent_;
    }

private:
    static constexpr auto feedEvery = 25ms;
    static constexpr auto pauseAfter = 10s;

    void feed() {
        const auto card = SoundCard::openSpeakers();
        if (!card) return giveUp();
        while (waitForWork(*card)) {
            // Starting a voice opens and decodes its file, which happens here after takeWaiting
            // has let go of the lock.
            for (auto& playback : takeWaiting()) card->start(std::move(playback));
            card->feedVoices();
        }
    }

    /// False when it is time to close.
    bool waitForWork(SoundCard& card) {
        const auto asked = [this] { return closing_ || !waiting_.empty(); };
        std::unique_lock lock(mutex_);
        // While voices play this wakes every 25 ms to refill them, or sooner for a new play or for
        // closing. Only a card that stayed idle for the full 10 seconds gets past this line.
        if (wake_.wait_for(lock, card.isIdle() ? pauseAfter : feedEvery, asked) || !card.isIdle()) return !closing_;

        // The device may be slow to answer, and the game must not wait for the lock meanwhile.
        lock.unlock();
        card.setPaused(true);
        lock.lock();
        // The condition is tested before sleeping, so a play that arrived while the lock was
        // released is not missed.
        wake_.wait(lock, asked);
        if (closing_) return false;
        lock.unlock();
        card.setPaused(false);
        return true;
    }

    std::vector<std::shared_ptr<Playback>> takeWaiting() {
        const std::lock_guard lock(mutex_);
        return std::exchange(waiting_, {});
    }

    void giveUp() {
        const std::lock_guard lock(mutex_);
        absent_ = true;
        // These plays were accepted but never got a voice, which would otherwise have marked them
        // complete.
        for (const auto& playback : std::exchange(waiting_, {})) playback->complete = true;
        wakeFrames();
    }

    // Guards the waiting list and the two flags below; the card itself stays with the feeding
    // thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<Playback>> waiting_;
    bool absent_ = false;
    bool closing_ = false;
    std::thread feeder_;
};

/// Mixes only when it is listened to, on the listener's thread.
class Loopback final : public Mixer::Output {
public:
    bool start(std::shared_ptr<Playback> playback) override {
        if (card_) card_->start(std::move(playback));
        return card_ != nullptr;
    }

    bool mayPlay() override { return card_ != nullptr; }

    std::vector<float> listen(int ms) override {
        if (!card_) return {};
        std::vector<float> mix(samplesIn(ms));
        // Starts the voices added since the last call, so that they sound from the first sample of
        // this stretch.
        card_->feedVoices();
        for (std::span<float> rest = mix; !rest.empty();) {
            // Blocks of at most 10 ms let the voices be refilled in between, however long the
            // stretch is.
            const auto block = rest.first(std::min(rest.size(), samplesIn(10)));
            card_->render(block);
            card_->feedVoices();
            rest = rest.subspan(block.size());
        }
        return mix;
    }

private:
    // The division comes before the doubling, so the count is always even and holds whole frames:
    // 25 ms gives 1102 frames, or 2204 samples.
    static std::size_t samplesIn(int ms) { return static_cast<std::size_t>(ms) * Mixer::loopbackRate / 1000 * 2; }

    std::unique_ptr<SoundCard> card_ = SoundCard::openLoopback(Mixer::loopbackRate);
};

}

Mixer::Mixer() {
    const SoundOutput wanted = device().soundOutput();
    if (wanted == SoundOutput::None) return;
    SoundCard::hushLibraries();
    if (wanted == SoundOutput::Loopback)
        output_ = std::make_unique<Loopback>();
    else
        output_ = std::make_unique<Speakers>();
}

Mixer::~Mixer() = default;

Channel Mixer::play(const Sound& sound, double offsetMs, double volume) {
    if (!output_) return {};
    auto playback = std::make_shared<Playback>();
    playback->file = sound.file_;
    playback->offsetMs = offsetMs;
    playback->volume = volume;

    Channel channel;
    // The output gets its own share, so the play outlives the handle.
    if (output_->start(playback)) channel.playback_ = std::move(playback);
    return channel;
}

bool Mixer::mayPlay() const {
    return output_ && output_->mayPlay();
}

std::vector<float> Mixer::listen(int ms) {
    return output_ ? output_->listen(ms) : std::vector<float>{};
}

}
