#pragma once

#include "shared/Constants.h"

class AudioMaster;

/// Whether a more important sound, raised in this frame or still playing, keeps the event quiet.
bool isBlockedByHigherPrioSound(C::AudioEvent event, const AudioMaster& master);
