#pragma once

#include <functional>
#include <string>

#include "app/storage/BackgroundCache.h"
#include "app/storage/HighScores.h"
#include "app/storage/Memory.h"
#include "app/storage/ModMapPlayedData.h"
#include "app/storage/ProfileMemory.h"

/// What all profiles share during a run. Making it reads the stored data from disk.
class Storage {
public:
    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    Memory memory;
    HighScoreBook highScores{memory};
    ModMapPlayedData playHistory{memory};
    BackgroundCache backgrounds;
    /// Its render scale holds while no profile is entered, and the global settings are reached through it then.
    ProfileMemory profileA{*this, 0};

    /// Called when a profile has chosen another floor.
    std::function<void()> redrawBackground;

    /// "GUEST", or the profile's letter with the start of its name. Plain text: escape it for HTML.
    std::string getSealOfProfileId(int id) const;
};
