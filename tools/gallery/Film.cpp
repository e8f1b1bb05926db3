#include <stdexcept>

#include "Player.h"
#include "Scenes.h"

void recordFilm(const std::filesystem::path& folder) {
    constexpr platform::Millis interval = 40, afterTheWin = 1600;
    constexpr int sailingAtSunset = 12;
    const SavedGame opening = openingWith(
        {{{4, 3}, C::DIRECTION_SOUTH_EAST}, {{9, 15}, C::DIRECTION_NORTH_WEST}, {{22, 12}, C::DIRECTION_NORTH_EAST}},
        sailingAtSunset);
    Driver play = Driver::resuming(opening, recommendedGraphics());
    play.waitForInputGate();

    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Player player(play);
    player.afterEachFrame = [&, number = 1000, due = play.device().clockMs()]() mutable {
        if (play.device().clockMs() < due) return;
        due += interval;
        play.screenshot(folder / (std::to_string(number++) + ".png"), 896, 480);
    };
    player.clear(C::CELLS);
    if (play.level().outcome() != C::OUTCOME_LEVEL_COMPLETED) throw std::runtime_error("the level was lost");
    for (const auto end = play.device().clockMs() + afterTheWin; play.device().clockMs() < end; play.frames())
        player.afterEachFrame();
}
