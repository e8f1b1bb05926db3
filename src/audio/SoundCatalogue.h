#pragma once

#include <string_view>
#include <vector>

#include "audio/SFX.h"

/// Every sound file that the game can play, in the order of the ini file.
class SoundCatalogue {
public:
    /// Once only: the entries stay where they are for the rest of the run.
    void read(std::string_view iniText, platform::Mixer& mixer);

    /// The first entry of that name, or none.
    SFX* find(std::string_view fileName);
    /// That same entry, unless its file has failed to load.
    SFX* findAvailable(std::string_view fileName);

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<SFX> entries_;
};
