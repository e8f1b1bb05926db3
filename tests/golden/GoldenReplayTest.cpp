#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "golden/GoldenReplay.h"
#include "rules/Mods.h"

namespace {

/// The games that pin down how the game plays. Each is played from its stored inputs and must give, key frame after
/// key frame, what it gave when it was written down.
std::vector<GoldenGame> goldenGames() {
    std::vector<GoldenGame> games = {
        {.name = "plain", .seed = 11, .keyFrames = 1500},
        {.name = "plain-level-12", .level = 12, .seed = 12, .keyFrames = 900},
        {.name = "plain-level-50", .level = 50, .seed = 13, .keyFrames = 600},
        {.name = "drawing", .mods = "DRA-IMM", .seed = 21, .keyFrames = 900},
        {.name = "wallcrawler", .mods = "IMM-WAL", .seed = 22, .keyFrames = 900},
        {.name = "lava", .mods = "HML-IMM-LAV-VML", .level = 4, .seed = 23, .keyFrames = 900},
        {.name = "missiles", .mods = "GEN-IMM-MIS", .level = 6, .seed = 24, .keyFrames = 900},
        {.name = "dash-frame", .mods = "DSH-FRA-IMM-WI4", .level = 5, .seed = 25, .keyFrames = 900},
        {.name = "hugging", .mods = "HUG-IMM-MIN-SOL", .level = 8, .seed = 26, .keyFrames = 900},
        {.name = "helpers", .mods = "ADR-BON-FRZ-HLP-MED", .level = 3, .seed = 27, .keyFrames = 900},
        {.name = "radiation", .mods = "BLT-BOU-IMM-INV-RAD-STA", .level = 7, .seed = 28, .keyFrames = 900},
        {.name = "one-end", .mods = "COV-IMM-ONE-S50-TIM", .level = 2, .seed = 29, .keyFrames = 900},
    };
    for (const char* room : {"R22", "R5X", "R89", "R3M", "R55", "R0U"})
        games.push_back({.name = std::string("room-") + room, .room = room, .seed = 31, .keyFrames = 500});
    for (std::size_t index = 0; index < C::MOD_PRESETS.size(); ++index) {
        games.push_back({.name = "preset-" + std::to_string(index + 1),
                         .mods = std::string(C::MOD_PRESETS[index].modStr),
                         .level = 1 + int(index % 4),
                         .seed = 100 + index,
                         .keyFrames = 700});
    }
    return games;
}

class GoldenReplay : public testing::TestWithParam<GoldenGame> {};

/// ZORVANE_RECORD_GOLDEN=1 writes the records afresh, for a change that alters play on purpose.
TEST_P(GoldenReplay, PlaysAsRecorded) {
    const GoldenGame& game = GetParam();
    const auto file = goldenFile(game.name);
    if (std::getenv("ZORVANE_RECORD_GOLDEN")) {
        const GoldenRecord record = recordGolden(game);
        ASSERT_EQ(int(record.fingerprints.size()), game.keyFrames) << "the game ended too soon to be a record";
        std::ofstream(file) << record.write();
    }
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no record; ZORVANE_RECORD_GOLDEN=1 writes one";
    const GoldenRecord record = GoldenRecord::read({std::istreambuf_iterator<char>(in), {}});
    ASSERT_EQ(record.game.mods, game.mods) << "the record is of another game; write it afresh";
    if (const auto difference = replayGolden(record)) ADD_FAILURE() << game.name << ": " << *difference;
}

GoldenRecord recordOf(const std::string& name) {
    std::ifstream in(goldenFile(name));
    return GoldenRecord::read({std::istreambuf_iterator<char>(in), {}});
}

/// A chance draw that changes nothing else yet is caught in the key frame after it, which is counted from the start
/// of the first level, whichever level the game starts at.
TEST(GoldenFingerprint, CatchesOneDrawMoreAtOnce) {
    const struct {
        const char* game;
        const char* failure;
    } cases[] = {
        {"plain", "at key frame 21 (level 1, its key frame 21,"},
        {"plain-level-12", "at key frame 21 (level 12, its key frame 21,"},
    };
    for (const auto& each : cases) {
        const auto difference = replayGolden(recordOf(each.game), 20);
        ASSERT_TRUE(difference) << each.game;
        EXPECT_NE(difference->find(each.failure), std::string::npos) << each.game << ": " << *difference;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GoldenReplay, testing::ValuesIn(goldenGames()), [](const auto& test) {
    std::string name = test.param.name;
    for (char& character : name)
        if (character == '-') character = '_';
    return name;
});

}
