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

    Memory& memory() { return memory_; }
    HighScoreBook& highScores() { return highScores_; }
    ModMapPlayedData& playHistory() { return playHistory_; }
    BackgroundCache& backgrounds() { return backgrounds_; }
    /// Its render scale holds while no profile is entered, and the global settings are reached through it then.
    ProfileMemory& profileA() { return profileA_; }

    /// What to do when a profile has chosen another floor.
    void onFloorChosen(std::function<void()> redraw) { redrawBackground_ = std::move(redraw); }
    void floorChosen() const {
        if (redrawBackground_) redrawBackground_();
    }

    /// "GUEST", or the profile's letter with the start of its name. Plain text: escape it for HTML.
    std::string getSealOfProfileId(int id) const;

private:
    Memory memory_;
    HighScoreBook highScores_{memory_};
    ModMapPlayedData playHistory_{memory_};
    BackgroundCache backgrounds_;
    ProfileMemory profileA_{*this, 0};
    std::function<void()> redrawBackground_;
};
