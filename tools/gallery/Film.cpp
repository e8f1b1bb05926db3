/*
 * Turns staged play into numbered PNG pictures. recordFilm resumes an opening and lets a Player
 * clear the level, taking pictures from a callback that follows the device clock, while the crash
 * and lava recorders get a Driver that is already in position and pass it to recordStretch, which
 * moves time on itself. Every recorder deletes its target folder first, so nothing else may be
 * kept there.
 */
#include <fstream>
#include <stdexcept>

#include "Player.h"
#include "Scenes.h"
#include "game/Zones.h"

namespace {

constexpr platform::Millis filmInterval = 40;

struct Size {
    int width, height;
};
constexpr Size stretchSizes[] = {{1280, 720}, {3840, 2160}};

/// The next stretch of play as numbered pictures, 25 to the second, in a folder for each size. Beside them, the lava
/// of each picture, a line each, so that a survey can tell which cells to look at.
void recordStretch(Driver& play, const std::filesystem::path& folder, platform::Millis length) {
    std::filesystem::remove_all(folder);
    for (const Size size : stretchSizes)
        std::filesystem::create_directories(folder / (std::to_string(size.width) + "x" + std::to_string(size.height)));
    std::ofstream lava(folder / "lava.txt");
    // Starting at 1000 keeps the names at four digits, so they sort in order: a stretch of 3000 ms
    // gives 75 pictures, 1000 to 1074.
    for (int number = 1000; number < 1000 + length / filmInterval; ++number) {
        for (const Size size : stretchSizes) {
            const auto name = std::to_string(size.width) + "x" + std::to_string(size.height);
            play.screenshot(folder / name / (std::to_string(number) + ".png"), size.width, size.height);
        }
        // Written before the wait, so the first line belongs to picture 1000, the second to 1001,
        // and so on.
        lava << play.level().zones().getLavaString() << '\n';
        play.wait(filmInterval);
    }
}

}

void recordFilm(const std::filesystem::path& folder) {
    constexpr platform::Millis interval = filmInterval, afterTheWin = 1600;
    constexpr int sailingAtSunset = 12;
    const SavedGame opening = openingWith(
        {{{4, 3}, C::DIRECTION_SOUTH_EAST}, {{9, 15}, C::DIRECTION_NORTH_WEST}, {{22, 12}, C::DIRECTION_NORTH_EAST}},
        sailingAtSunset);
    Driver play = Driver::resuming(opening, recommendedGraphics());
    play.waitForInputGate();

    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Player player(play);
    // The closure keeps its own count and due time between calls. Adding the interval to the due
    // time, not to the current time, stops late frames from slowing the rate: pictures at 0 and 50
    // ms leave the next one due at 80, not 90.
    player.afterEachFrame = [&, number = 1000, due = play.device().clockMs()]() mutable {
        if (play.device().clockMs() < due) return;
        due += interval;
        play.screenshot(folder / (std::to_string(number++) + ".png"), 896, 480);
    };
    player.clear(C::CELLS);
    if (play.level().outcome() != C::OUTCOME_LEVEL_COMPLETED) throw std::runtime_error("the level was lost");
    // These frames are run without the player, so the callback is called by hand, and its
    // numbering carries on.
    for (const auto end = play.device().clockMs() + afterTheWin; play.device().clockMs() < end; play.frames())
        player.afterEachFrame();
}

void recordCrashFilm(const std::filesystem::path& folder, C::DestructionStyle style) {
    Driver play = crashing(style);
    constexpr platform::Millis smokeLingers = 3600;
    recordStretch(play, folder, smokeLingers);
}

void recordLavaFilm(const std::filesystem::path& folder) {
    Driver play = lavaOfEveryKind();
    constexpr platform::Millis length = 3000;
    recordStretch(play, folder, length);
}
