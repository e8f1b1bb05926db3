#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// A stream of chance that can be handed to what draws from it.
class Chance {
public:
    /// Uniform in [0, 1).
    virtual double next() = 0;
    /// One of 0 to `count` - 1, by one draw.
    int below(std::size_t count);

protected:
    ~Chance() = default;
};

/// The runtime's stream for what can change the outcome of play: the same as `random`.
Chance& playChance();

/// A stream of its own, apart from the runtime's, for play that is looked at but not shown.
class SeededChance final : public Chance {
public:
    explicit SeededChance(std::uint64_t seed) : state_(seed) {}
    double next() override;

private:
    std::uint64_t state_;
};

/// A stream of its own that draws what the play stream is to draw next, and leaves that stream as it is.
SeededChance followingPlay();

}
