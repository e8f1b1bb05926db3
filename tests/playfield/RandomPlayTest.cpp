#include <gtest/gtest.h>

#include <cstdlib>

#include "playfield/RandomPlayer.h"
#include "rules/Mods.h"

namespace {

/// The games are dealt out to this many tests, which can run side by side.
constexpr int batches = 4;
constexpr platform::Millis gameLength = 40'000;

/// RANDOM_PLAY_ROUND=n plays other games than the usual ones, which are round 0. A seed's thousands are its round.
std::uint64_t seedOfGame(int game) {
    const char* round = std::getenv("RANDOM_PLAY_ROUND");
    return (round ? std::strtoull(round, nullptr, 10) : 0) * 1000 + game;
}

class RandomPlay : public testing::TestWithParam<int> {
protected:
    void playGames(std::size_t count, const std::function<RandomPlayer::Setup(RandomPlayer&, int game)>& setupOf) {
        for (int game = GetParam(); game < static_cast<int>(count); game += batches) {
            RandomPlayer player(seedOfGame(game));
            if (const auto fault = player.play(setupOf(player, game), gameLength)) ADD_FAILURE() << *fault;
        }
    }
};

TEST_P(RandomPlay, EveryPreset) {
    playGames(C::MOD_PRESETS.size(), [](RandomPlayer& player, int game) {
        return RandomPlayer::Setup{std::string(C::MOD_PRESETS[game].modStr), player.pickLevel()};
    });
}

TEST_P(RandomPlay, AnyModsTogether) {
    playGames(24, [](RandomPlayer& player, int) { return RandomPlayer::Setup{player.pickMods(), player.pickLevel()}; });
}

TEST_P(RandomPlay, Rooms) {
    playGames(8, [](RandomPlayer& player, int) { return RandomPlayer::Setup{.mods = "", .room = player.pickRoom()}; });
}

TEST_P(RandomPlay, ExtremeGames) {
    const RandomPlayer::Setup extremes[] = {
        // 173 atoms in a chamber of 240 cells, and in one with even less room.
        {"DBL-FRA-GRP-HE4-IMM-INT-MIN-PL1-PL3-PL5-SOL-WI4", 50},
        {"2WA-ADR-BON-DBL-DSH-FRA-FRE-GEN-HE4-HLP-IMM-INT-MED-MIS-PL1-PL3-PL5-STA-WI4", 50},
        // No time.
        {"00P-BON-FIN-SSS-TM5", 1},
        {"00P-BON-ETE-KEY-SSS-TM5", 1},
        // A need of 0 cells and one of 700.
        {"00P-BBB-IMM-MED", 2},
        {"90P-BBB-FRZ-IMM-MED-P05-P10-P20", 1},
        // Lava over the zones of rooms.
        {"015-HML-IMM-LAV-R1S-R6N-VML", 1},
        // Courses on top of each other.
        {"001-002-003-004-005-006-007-008-009-010-011-012-013-014-015-016-017-018-019-020-021-022-023-BON-IMM", 3},
    };
    playGames(std::size(extremes), [&](RandomPlayer&, int game) { return extremes[game]; });
}

INSTANTIATE_TEST_SUITE_P(Batch, RandomPlay, testing::Range(0, batches));

}
