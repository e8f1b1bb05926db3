#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/Device.h"
#include "platform/Signal.h"

namespace platform {

class Inputs;
class Node;
struct PointerEvent;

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

    Device& device;
    /// Frames a second, from 1 to 120.
    int frameRate = 120;

    Signal<> frame, activated, deactivated;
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

/// On every frame from the next on. Handlers run in the order in which they were added.
Listener onFrame(std::function<void()> handler);
/// On the next frame only.
Listener onNextFrame(std::function<void()> handler);
/// The next release of the left button, wherever it is and whoever stops it, after the nodes have heard it.
Listener onNextRelease(std::function<void(PointerEvent&)> handler);
/// Every move of the pointer, wherever it is.
Listener onPointerMove(std::function<void(PointerEvent&)> handler);

/// Does the work beside the frames; it must touch nothing but what it has captured by value. `done` is called before
/// a later frame, unless the listener is gone by then.
Listener inBackground(std::function<void()> work, std::function<void()> done);

}
