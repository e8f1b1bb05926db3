#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "support/Driver.h"

/// Plays one game with random presses, strokes and keys, saving and resuming now and then, and watches that the board
/// stays sound. The same seed and game give the same play.
class RandomPlayer {
public:
    struct Setup {
        std::string mods;
        int level = 1;
        /// In place of the mods and the level.
        std::string room = {};
    };

    explicit RandomPlayer(std::uint64_t seed) : seed_(seed), chance_(seed) {}

    /// Mods that a player could switch on together, rooms' rules and courses among them.
    std::string pickMods();
    int pickLevel();
    std::string pickRoom();

    /// The first thing that went wrong, with all that is needed to repeat it. The game may end before its time is up.
    std::optional<std::string> play(const Setup& setup, platform::Millis duration);

private:
    void start(const Setup& setup);
    void configure(Profile& profile);
    void act();
    void stroke();
    void holdKey();
    void saveAndResume();
    void watch();

    int below(std::size_t count) { return static_cast<int>(chance_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    Driver::Point anywhere();
    Driver::Point atAnEdge();

    const std::uint64_t seed_;
    std::mt19937_64 chance_;
    std::optional<Driver> driver_;
    platform::Listener watching_;
    platform::Millis played_ = 0;
};
