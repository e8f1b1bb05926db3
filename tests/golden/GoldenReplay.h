#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

/// A game that was played once and written down: how it was started, every input in order, and a fingerprint of the
/// play after each key frame. Played again, the same inputs must give the same fingerprints.
struct GoldenGame {
    /// What the table of games names; the file is named after it.
    std::string name;
    std::string mods;
    int level = 1;
    /// In place of the mods and the level.
    std::string room;
    std::uint64_t seed = 1;
    /// Key frames to play, over all levels.
    int keyFrames = 0;
};

/// Names the game and how it starts, where a failed test shows its parameter.
void PrintTo(const GoldenGame& game, std::ostream* out);

/// One input, or frames passing. Written a line each: "f 5", "m 320 208", "d L", "u R", "k 38", "K 38", and "s", "r",
/// "n" for saving and loading in the same run, quitting and resuming in a new one, and a new game.
struct GoldenStep {
    char verb = 'f';
    int a = 0, b = 0;
};

struct GoldenRecord {
    GoldenGame game;
    /// The settings that the game was played with, as the player would set them.
    bool fastSpeed = true, effectOnFills = false, effectOnSingleWalls = false, effectOnPendingWalls = false,
         wallBorder = false, deployOnDown = false;
    int destructionStyle = 0;
    std::vector<GoldenStep> steps;
    /// After each key frame, in the order played.
    std::vector<std::uint32_t> fingerprints;

    std::string write() const;
    static GoldenRecord read(const std::string& text);
};

std::filesystem::path goldenFile(const std::string& name);

/// Plays the game with made-up but plausible inputs, which its seed picks, and writes down what happened.
GoldenRecord recordGolden(const GoldenGame& game);

/// Plays the record's inputs again. None if every key frame matched; else where and how the play first differed.
/// `drawAfter` draws once more from the play stream when that many key frames have been played, as a fault would.
std::optional<std::string> replayGolden(const GoldenRecord& record,
                                        std::optional<std::size_t> drawAfter = std::nullopt);
