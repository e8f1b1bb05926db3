/*
 * Keeps the one current runtime and drives its frames; the free functions forward to it, so most
 * of them need a living `Runtime`. A frame hands out finished background work, calls the frame
 * handlers, updates the hover and then notes the display's change count. `nextFrameDue` compares
 * against that count, and `notePainted` renews it after painting. Other threads touch only a job's
 * finished flag and the atomic device pointer.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/Chance.h"
#include "platform/Inputs.h"
#include "platform/Node.h"
#include "platform/Numbers.h"

namespace platform {
namespace {

Runtime* current = nullptr;
/// The one that other threads may wake.
std::atomic<Device*> waking = nullptr;

/// SplitMix64: the same numbers with every compiler and library.
std::uint64_t nextBits(std::uint64_t& state) {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

double unitOf(std::uint64_t bits) {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and never 1.
    return double(bits >> 11) * 0x1p-53;
}

/// Holds nothing: it reads the runtime's stream.
class RuntimePlayChance final : public Chance {
public:
    double next() override { return random(); }
};

}

struct Runtime::Job : Listener::Link {
    /// Apart from the job, which only the frames' thread may touch.
    std::shared_ptr<std::atomic<bool>> isFinished = std::make_shared<std::atomic<bool>>(false);
    std::function<void()> done;
};

Runtime::Runtime(Device& machine, std::uint64_t randomSeed)
    : device(machine), stage_(std::make_unique<Node>("stage")), inputs_(std::make_unique<Inputs>(*stage_)) {
    seed(randomSeed);
    current = this;
    waking = &device;
}

Runtime::~Runtime() {
    // The children go while `current` is still set, so code that runs as they are destroyed can
    // still reach the runtime.
    stage_->removeAllChildren();
    if (current == this) current = nullptr;
    Device* mine = &device;
    // Clears the pointer only if it still names this device; a runtime made later on another
    // device keeps its own.
    waking.compare_exchange_strong(mine, nullptr);
}

void Runtime::seed(std::uint64_t randomSeed) {
    // The seed is a local copy that each call advances, so the two streams start from different
    // states, and equal seeds repeat both.
    playChance_ = nextBits(randomSeed);
    decorChance_ = nextBits(randomSeed);
}

double Runtime::nextPlayRandom() {
    return unitOf(nextBits(playChance_));
}

double Runtime::nextDecorRandom() {
    return unitOf(nextBits(decorChance_));
}

void Runtime::runFrame() {
    // Work that an answer starts is answered no sooner than the next frame.
    for (std::size_t waiting = jobs_.size(); waiting > 0 && *jobs_.front()->isFinished; --waiting) {
        const std::shared_ptr<Job> job = jobs_.front();
        jobs_.erase(jobs_.begin());
        // Answers go out in the order in which the jobs were started: a finished job waits behind
        // an unfinished one. The job has left the list before `done` runs, so `done` may start new
        // work. If its listener was stopped, the job is dropped without a call.
        const auto done = std::move(job->done);
        if (std::exchange(job->listening, false)) done();
    }
    frame.emit();
    inputs_->updateHover();
    changesAfterFrame_ = displayChanges();
}

Millis Runtime::nextFrameDue() {
    const Millis now = device.clockMs();
    if (displayChanges() != changesAfterFrame_) return now;
    if (std::ranges::any_of(jobs_, [](const auto& job) { return bool(*job->isFinished); })) return now;
    return frame.nextDue(now);
}

void Runtime::notePainted() {
    changesAfterFrame_ = displayChanges();
}

Listener Runtime::inBackground(std::function<void()> work, std::function<void()> done) {
    const auto job = jobs_.emplace_back(std::make_shared<Job>());
    job->done = std::move(done);
    // The thread gets the work and the flag but not the job or the runtime, so stopping the
    // listener prevents only `done`, not the work.
    device.runInBackground([work = std::move(work), isFinished = job->isFinished] {
        work();
        *isFinished = true;
        // After the flag is set, or the woken frame could come too early to find the job finished.
        wakeFrames();
    });
    return Listener(job);
}

Runtime& runtime() {
    return *current;
}

Device& device() {
    return current->device;
}

const Folders& folders() {
    return device().folders();
}

Node& stage() {
    return current->stage();
}

Size stageSize() {
    return device().stageSize();
}

Point pointerPosition() {
    return current->inputs().pointer();
}

Millis clockMs() {
    return device().clockMs();
}

Millis wallClockMs() {
    return device().wallClockMs();
}

double random() {
    return current->nextPlayRandom();
}

double decorRandom() {
    return current->nextDecorRandom();
}

int randomBelow(std::size_t count) {
    // A draw of 0.7 with a count of 6 gives 4.2, so 4. A count of 0 gives 0.
    return truncate(random() * static_cast<double>(count));
}

int Chance::below(std::size_t count) {
    return truncate(next() * static_cast<double>(count));
}

Chance& playChance() {
    static RuntimePlayChance chance;
    return chance;
}

SeededChance followingPlay() {
    // The state is passed by value, so draws from the result leave the play stream where it is.
    return SeededChance(current->playChanceState());
}

double SeededChance::next() {
    return unitOf(nextBits(state_));
}

int decorRandomBelow(std::size_t count) {
    return truncate(decorRandom() * static_cast<double>(count));
}

int frameRate() {
    return current->frameRate;
}

void setFrameRate(int framesPerSecond) {
    current->frameRate = std::clamp(framesPerSecond, 1, 120);
}

Listener onFrame(std::function<void()> handler, std::function<Millis()> nextDue) {
    return current->frame.listen(std::move(handler), std::move(nextDue));
}

Listener onNextFrame(std::function<void()> handler) {
    return current->frame.once(std::move(handler));
}

Listener onNextRelease(std::function<void(PointerEvent&)> handler) {
    return current->inputs().pointerReleased.once(std::move(handler));
}

Listener onPointerMove(std::function<void(PointerEvent&)> handler) {
    return current->inputs().pointerMoved.listen(std::move(handler));
}

Listener inBackground(std::function<void()> work, std::function<void()> done) {
    return current->inBackground(std::move(work), std::move(done));
}

void wakeFrames() {
    // Without a runtime the pointer is null and the call does nothing.
    if (Device* const device = waking.load()) device->wakeFrames();
}

FrameHandlers::~FrameHandlers() {
    // Listeners may outlive the handlers, and this makes them report that they no longer listen.
    for (const auto& slot : slots_) slot->listening = false;
}

Listener FrameHandlers::listen(std::function<void()> handler, std::function<Millis()> nextDue) {
    const auto slot = add(std::move(handler));
    slot->nextDue = std::move(nextDue);
    return Listener(slot);
}

Listener FrameHandlers::once(std::function<void()> handler) {
    const auto slot = add(std::move(handler));
    slot->once = true;
    return Listener(slot);
}

void FrameHandlers::emit() {
    prune();
    // A handler may add handlers, which hear the next frame, and drop any, which are not called again.
    for (const auto& slot : Slots(slots_)) {
        if (!slot->listening) continue;
        // Ended before the call, so a nested `emit` cannot call it twice.
        if (slot->once) slot->listening = false;
        slot->handler();
    }
}

Millis FrameHandlers::nextDue(Millis now) {
    prune();
    // With no handlers the answer stays `never`. At time 1000, answers of 1500 and 1200 give 1200,
    // while one of 900 gives 1000.
    Millis due = never;
    for (const auto& slot : slots_) {
        if (slot->once || !slot->nextDue) return now;
        due = std::min(due, slot->nextDue());
        if (due <= now) return now;
    }
    return due;
}

std::shared_ptr<FrameHandlers::Slot> FrameHandlers::add(std::function<void()> handler) {
    prune();
    slots_.push_back(std::make_shared<Slot>());
    slots_.back()->handler = std::move(handler);
    return slots_.back();
}

void FrameHandlers::prune() {
    std::erase_if(slots_, [](const auto& slot) { return !slot->listening; });
}

}
