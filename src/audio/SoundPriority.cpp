/*
 * Decides whether an event stays quiet, from the flags raised in this frame and the stop times of
 * earlier sounds. The mission-complete sound overrides the others while it plays; after that each
 * event has its own list of blockers. The function changes nothing.
 */
#include "audio/SoundPriority.h"

#include "audio/AudioMaster.h"

// Every flag that is read here belongs to an event with a smaller id. That event has been examined already, and has
// lost its flag if it had nothing to play, so silence never blocks a sound.
bool isBlockedByHigherPrioSound(C::AudioEvent event, const AudioMaster& master) {
    using enum C::AudioEvent;
    const auto playing = [&](auto... others) { return (master.event(others).isCurrentlyPlaying() || ...); };
    const auto raised = [&](auto... others) { return (master.event(others).triggered || ...); };

    // Answered before the next check, or the sound would be blocked by its own earlier play.
    if (event == AUDIO_EVENT_MISSION_COMPLETE) return false;
    if (playing(AUDIO_EVENT_MISSION_COMPLETE)) return true;

    // Looks at the flags only, so a won or lost sound still running from an earlier frame does not
    // count.
    const bool levelEnds = raised(AUDIO_EVENT_WON, AUDIO_EVENT_LOST);
    switch (event) {
    // Blocked by its own previous play, so it does not overlap itself.
    case AUDIO_EVENT_PAINT: return playing(AUDIO_EVENT_PAINT);
    case AUDIO_EVENT_WALLCRAWLER_MOVE:
    // Either of the two, while playing, blocks both.
    case AUDIO_EVENT_WALLCRAWLER_EMERGE: return playing(AUDIO_EVENT_WALLCRAWLER_MOVE, AUDIO_EVENT_WALLCRAWLER_EMERGE);
    case AUDIO_EVENT_TIME_UNFREEZE: return playing(AUDIO_EVENT_BALL_DISAPPEAR_WALLBUILDER);
    case AUDIO_EVENT_ADRENALINE_RUSH: return levelEnds || raised(AUDIO_EVENT_CAPTURE_FREEZE_ATOM);
    case AUDIO_EVENT_WALLBUILDER_DESTROYED: return levelEnds || raised(AUDIO_EVENT_WALLBUILDER_LAVA);
    case AUDIO_EVENT_WALLBUILDER_DEPLOYED:
        return levelEnds || raised(AUDIO_EVENT_AUTOFILL, AUDIO_EVENT_AREA_BUILT, AUDIO_EVENT_WALL_BUILT,
                                   AUDIO_EVENT_WALLBUILDER_LAVA, AUDIO_EVENT_WALLBUILDER_DESTROYED);
    case AUDIO_EVENT_AREA_BUILT:
        return levelEnds || raised(AUDIO_EVENT_BALL_TELEPORT_DASH, AUDIO_EVENT_BALL_TELEPORT_GENERAL,
                                   AUDIO_EVENT_BALL_TELEPORT, AUDIO_EVENT_AUTOFILL);
    // While the autofill flag is raised, both the area and the wall sound are blocked.
    case AUDIO_EVENT_WALL_BUILT: return levelEnds || raised(AUDIO_EVENT_AUTOFILL, AUDIO_EVENT_AREA_BUILT);
    case AUDIO_EVENT_WALLBUILDER_LAVA:
    case AUDIO_EVENT_BOUNCE_SHIELD:
    case AUDIO_EVENT_BOUNCE_WALLBUILDER:
    case AUDIO_EVENT_BOUNCE_ATOM:
    case AUDIO_EVENT_BOUNCE_WALL: return levelEnds;
    case AUDIO_EVENT_MISSILE_SOLO_LAUNCH: return raised(AUDIO_EVENT_MISSILE_DUAL_LAUNCH);
    default: return false;
    }
}
