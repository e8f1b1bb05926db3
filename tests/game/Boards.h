#pragma once

#include <gtest/gtest.h>

#include "game/DestructionPool.h"
#include "game/HUD.h"
#include "game/PlayfieldView.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "support/Driver.h"

/// One atom, stuck for good in a dead end at the top left, so that walls can be built in peace. Three cells are black.
inline Board quietBoard(std::string mods = "") {
    return {.atoms = {{{0, 0}}}, .walls = {{{0, 1}, {2, 1}}}, .mods = std::move(mods)};
}

/// On the quiet board this blackens 480 cells more.
inline void buildWinningWall(Driver& play) {
    play.buildWall({4, 10}, Vertical);
}

inline void waitForScreen(Driver& play, C::MenuSlot screen) {
    play.waitUntil([&] { return play.showsScreen(screen); });
}

inline void goToNextLevel(Driver& play) {
    waitForScreen(play, C::MENU_SCREEN_END_OF_LEVEL);
    play.frames();
    play.key(platform::Key::Enter);
}

inline bool isOut(const Driver& play, EndColour colour) {
    return play.level().playArea().end(colour)->visible();
}

/// Options that switch these settings on or off.
inline Driver::Options with(std::vector<std::pair<Setting<bool>, bool>> choices) {
    return {.configure = [choices](Profile& profile) {
        for (const auto& [choice, on] : choices) profile.set(choice, on);
    }};
}
