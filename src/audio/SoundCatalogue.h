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

    /// However often an entry is asked in a frame, it sounds once, at the loudest volume.
    void queueForPlay(SFX& entry, double volume);
    /// The entries queued since the last time, in catalogue order. Only those are looked at, however long the
    /// catalogue.
    void playQueued();
    bool hasQueued() const { return !queued_.empty(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<SFX> entries_;
    std::vector<SFX*> queued_;
};
