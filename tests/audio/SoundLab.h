#pragma once

#include <string>
#include <vector>

#include "audio/AudioMaster.h"
#include "support/Driver.h"

/// The game at its main menu, unmuted at full volume, with a catalogue of the test's own. Its sounds are steady levels,
/// so the level of the mix tells which of them play, and how loud.
class SoundLab : public Driver {
public:
    struct File {
        std::string name;
        /// In hundredths of the full scale.
        int level;
        int ms = 100;
        /// The level of the second half, where it differs.
        int laterLevel = level;
    };

    /// The audio folder also holds "damaged", which is no sound file.
    SoundLab(const std::string& iniText, const std::vector<File>& files, bool onTouchDevice = false);

    AudioMaster& master() const { return app().audioMaster(); }
    void choose(C::AudioEvent event, const std::vector<std::string>& names, double factor = 1,
                MultiSoundMode mode = MULTISOUNDMODE_SEMI_RANDOM);

    /// Lets that much time pass, in the game and in the mix. Gives the level at its end, in hundredths.
    int levelAfter(int ms = 30);
    /// Raises the events together and gives the level at which they sound.
    int levelOf(const std::vector<C::AudioEvent>& events);
    /// The same, and then lets a short sound end.
    int levelOfOnePlay(C::AudioEvent event);
};
