#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Driver.h"

/// One picture of the gallery: the game is played up to the moment that it shows.
struct Scene {
    std::string name;
    std::function<Driver()> play;
};

std::vector<Scene> screenScenes();
std::vector<Scene> playScenes();

/// A level played from its first wall to its win, as numbered pictures, 25 to the second.
void recordFilm(const std::filesystem::path& folder);
/// The moments after an end is destroyed, and lava of all three kinds, each at two window sizes.
void recordCrashFilm(const std::filesystem::path& folder, C::DestructionStyle style);
void recordLavaFilm(const std::filesystem::path& folder);

Driver::Options recommendedGraphics();
/// In the frame in which an end is destroyed, with recommended graphics and that style.
Driver crashing(C::DestructionStyle style);
/// A level with still lava and lava flowing both ways, with recommended graphics.
Driver lavaOfEveryKind();
/// A level that has just begun, with these atoms, and that picture behind its walls.
SavedGame openingWith(std::vector<Board::Atom> atoms, int picture);
