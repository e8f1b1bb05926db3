#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "platform/Device.h"
#include "platform/Signal.h"

namespace platform {

class Inputs;
class Node;
struct PointerEvent;

/// What a frame handler answers when asked when it next has work: a time of the clock, which is the coming frame if
/// it has come, or `never`, while only input, a window event or another handler can give it any.
inline constexpr Millis never = std::numeric_limits<Millis>::max();

/// The handlers of every frame. A frame comes only when one of them has work, so each may say when it next has some;
/// one that does not say has work in every frame. Whenever a frame comes, every handler is called.
class FrameHandlers {
public:
    FrameHandlers() = default;
    FrameHandlers(const FrameHandlers&) = delete;
    FrameHandlers& operator=(const FrameHandlers&) = delete;
    ~FrameHandlers();

    Listener listen(std::function<void()> handler, std::function<Millis()> nextDue = {});
    /// On the next frame only, which is then due at once.
    Listener once(std::function<void()> handler);
    void emit();
    /// The earliest time at which a handler has work.
    Millis nextDue(Millis now);

private:
    struct Slot : Listener::Link {
        std::function<void()> handler;
        std::function<Millis()> nextDue;
        bool once = false;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slot> add(std::function<void()> handler);
    void prune();

    Slots slots_;
};

/// One run of the program on a device: the stage, the frames, input and chance. The functions below reach the one
/// that exists.
class Runtime {
public:
    Runtime(Device& machine, std::uint64_t randomSeed);
    ~Runtime();

    /// Starts both streams of random numbers again.
    void seed(std::uint64_t randomSeed);
    /// Hands out what has finished loading, then calls the frame handlers.
    void runFrame();
    /// When the next frame has work: at once if work beside the frames has finished or the display was changed after
    /// the last frame, else when the earliest frame handler has some.
    Millis nextFrameDue();
    /// After a frame is painted: the pictures that painting itself drew into are no change of the display, so they
    /// call for no frame after it.
    void notePainted();

    Device& device;
    /// Frames a second, from 1 to 120.
    int frameRate = 120;

    FrameHandlers frame;
    Signal<> activated, deactivated;
    /// The player or the system asked the program to end.
    Signal<> closing;

    Node& stage() { return *stage_; }
    Inputs& inputs() { return *inputs_; }
    /// Two streams: chance in play, and chance in looks, which may draw as much as it likes without changing play.
    double nextPlayRandom();
    double nextDecorRandom();
    std::uint64_t playChanceState() const { return playChance_; }
    Listener inBackground(std::function<void()> work, std::function<void()> done);

private:
    struct Job;

    std::unique_ptr<Node> stage_;
    std::unique_ptr<Inputs> inputs_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::uint64_t playChance_ = 0, decorChance_ = 0;
    std::uint64_t changesAfterFrame_ = 0;
};

Runtime& runtime();
Device& device();
const Folders& folders();

/// The root of the display tree. Every pointer event that is not stopped ends here.
Node& stage();
Size stageSize();
/// Where the pointer is on the stage.
Point pointerPosition();

Millis clockMs();
Millis wallClockMs();

/// Uniform in [0, 1), for what can change the outcome of play.
double random();
/// Uniform in [0, 1), for looks and sounds, so that they never change a game.
double decorRandom();
/// One of 0 to `count` - 1, by one draw of `random` or of `decorRandom`.
int randomBelow(std::size_t count);
int decorRandomBelow(std::size_t count);

int frameRate();
void setFrameRate(int framesPerSecond);

/// On every frame from the next on. Handlers run in the order in which they were added. A handler that can say when
/// it next has work gives `nextDue`, which is asked after every frame and must answer the clock's time of the first
/// frame in which calling the handler matters; between that and the frame before, the frames may not come at all.
Listener onFrame(std::function<void()> handler, std::function<Millis()> nextDue = {});
/// On the next frame only.
Listener onNextFrame(std::function<void()> handler);
/// The next release of the left button, wherever it is and whoever stops it, after the nodes have heard it.
Listener onNextRelease(std::function<void(PointerEvent&)> handler);
/// Every move of the pointer, wherever it is.
Listener onPointerMove(std::function<void(PointerEvent&)> handler);

/// Does the work beside the frames; it must touch nothing but what it has captured by value. `done` is called before
/// a later frame, unless the listener is gone by then.
Listener inBackground(std::function<void()> work, std::function<void()> done);

/// From any thread: something that the frames take up has come, so a frame is due even if no handler said so.
void wakeFrames();

}
