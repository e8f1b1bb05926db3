#pragma once

#include <span>
#include <string_view>

#include "shared/Constants.h"

/// How an event with several sounds chooses among them. Profiles store these numbers.
enum MultiSoundMode : int {
    MULTISOUNDMODE_FULL_RANDOM = 100,
    /// At random, but never the same twice in a row.
    MULTISOUNDMODE_SEMI_RANDOM = 200,
    MULTISOUNDMODE_CYCLE = 300,
};

/// What never changes about an audio event.
struct AudioEventRow {
    C::AudioEvent id;
    /// The event's name in a profile's stored keys.
    std::string_view key;
    std::string_view title;
    /// Joined by "/"; empty for silence.
    std::string_view defaultFileNames = "";
    double defaultVolumeMod = 1;
    MultiSoundMode defaultMultiSoundMode = MULTISOUNDMODE_SEMI_RANDOM;
};

/// In display order.
std::span<const AudioEventRow, C::AUDIO_EVENTS> audioEventTable();
