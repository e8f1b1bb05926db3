/*
 * Turns the time left in a level into warning sounds, with one counter marking how far down the
 * list of shares the level has come.
 */
#include "game/TimeWarnings.h"

#include <array>

#include "game/Host.h"

namespace {
struct Warning {
    double shareLeft;
    C::AudioEvent sound;
};
// The shares must fall from first to last, as counting stops at the first one not yet reached.
constexpr std::array warnings{
    Warning{0.75, C::AUDIO_EVENT_75P_TIME_LEFT},
    Warning{0.5, C::AUDIO_EVENT_50P_TIME_LEFT},
    Warning{0.25, C::AUDIO_EVENT_25P_TIME_LEFT},
    Warning{0.1, C::AUDIO_EVENT_10P_TIME_LEFT},
};
}

void TimeWarnings::reset(int timeAtTheStartOfLevel, int timeLeft) {
    timeAtTheStartOfLevel_ = timeAtTheStartOfLevel;
    warningsGiven_ = warningsDue(timeLeft);
}

void TimeWarnings::timeChanged(int timeLeft) {
    // From a start of 200, a drop from 160 to 90 raises two sounds, for 150 and 100. The counter
    // never falls here, so regained time repeats none.
    for (const std::size_t due = warningsDue(timeLeft); warningsGiven_ < due; ++warningsGiven_)
        zvc->raise(warnings[warningsGiven_].sound);
}

std::size_t TimeWarnings::warningsDue(int timeLeft) const {
    std::size_t due = 0;
    while (due < warnings.size() && timeLeft <= timeAtTheStartOfLevel_ * warnings[due].shareLeft) ++due;
    return due;
}
