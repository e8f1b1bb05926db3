/*
 * Holds the fixed facts about every audio event: its id, stored key, title and default sound
 * settings. The table is constant data, and audioEventTable is the one way to reach it from
 * outside. AudioMaster walks it once to create an event object for each row, filed by id, and
 * again whenever it needs the events in display order. The order of the rows therefore decides how
 * events are listed, not which of them takes precedence when several are triggered together.
 */
#include "audio/AudioEventTable.h"

namespace {

using enum C::AudioEvent;

// Four file names in one string, split at each "/". The row that uses them is the only one to ask
// for MULTISOUNDMODE_CYCLE; the others keep the semi-random default. Both lists of calls are named
// here only to keep their rows readable, and each serves a single event.
constexpr std::string_view wallcrawlerEmergeCalls = "cncmovout1.mp3/cncmovout2.mp3/cncmovout3.mp3/cncmovout4.mp3";
// The compiler joins these literals into one string of twenty names. Each line but the last must
// end in "/", because nothing is inserted at a join: without it, the first two lines would run
// together as "cnc2affirm1.mp3cnc2noprob.mp3", a single wrong name in place of two. The row gives
// neither volume nor mode, so these calls play at volume 1 and never repeat the same one twice in
// a row.
constexpr std::string_view wallcrawlerMoveCalls =
    "cnc1ackno.mp3/cnc1affirm1.mp3/cnc1yessir1.mp3/cnc2ackno.mp3/cnc2affirm1.mp3/"
    "cnc2noprob.mp3/cnc2ritaway.mp3/cnc2roger.mp3/cnc2ugotit.mp3/cnc2yessir1.mp3/"
    "cnc3ackno.mp3/cnc3affirm1.mp3/cnc3roger.mp3/cnc3ugotit.mp3/cnc3yessir1.mp3/"
    "cnc4ackno.mp3/cnc4affirm1.mp3/cnc4noprob.mp3/cnc4ritaway.mp3/cnc4yessir1.mp3";

// Fields left off the end of a row take the defaults of AudioEventRow: silence, volume 1,
// semi-random. To set a later field, the earlier ones must be written out, which is why the bounce
// on a wall has an empty file name before its 0.5. Volumes may exceed 1, as the 1.5 of a completed
// mission does. Keys need not follow the order of the rows (ACR stands between AAM and AAN), so a
// row can move freely, but its key must stay unique and unchanged, or settings stored in profiles
// no longer match it.
constexpr AudioEventRow rows[] = {
    {AUDIO_EVENT_WALLBUILDER_DEPLOYED, "AAA", "Wallbuilder Deployed", "GAP.WAV.mp3"},
    {AUDIO_EVENT_WALLBUILDER_DESTROYED, "AAB", "Wallbuilder Destroyed (normal)", "HIT3.WAV.mp3"},
    {AUDIO_EVENT_WALLBUILDER_LAVA, "AAC", "Wallbuilder Destroyed (lava)", "flamer2.wav.mp3", 0.75},
    {AUDIO_EVENT_WON, "AAD", "Won", "WINLEVEL.WAV.mp3", 0.75},
    {AUDIO_EVENT_LOST, "AAE", "Lost", "NEWBALLLL.WAV.mp3"},
    {AUDIO_EVENT_GOT_HIGHSCORE, "AAF", "Got Highscore", "CHEER.WAV.mp3", 0.95},
    {AUDIO_EVENT_CONFIRM_NEW_GAME, "AAG", "Confirm New Game", "CHORD.WAV.mp3", 0.75},
    {AUDIO_EVENT_GAME_OVER_NO_HIGHSCORE, "AAH", "Game Over (no hiscore)", "BUMMER.WAV.mp3"},
    {AUDIO_EVENT_GAME_OVER_GOT_HIGHSCORE, "AAI", "Game Over (got hiscore)", "EXPLOSON.WAV.mp3"},
    {AUDIO_EVENT_ROOM_OVER, "AAJ", "Room Over (lost)", "BUMMER.WAV.mp3"},
    {AUDIO_EVENT_ROOM_CLEARED, "AAK", "Room Cleared", "DITTY1.WAV.mp3"},
    {AUDIO_EVENT_NEXT_LEVEL_DIALOG, "AAL", "Level Completed Dialog", "complete.wav.mp3", 0.25},
    {AUDIO_EVENT_MISSILE_SOLO_LAUNCH, "AAM", "Missile Launch (solo)"},
    {AUDIO_EVENT_MISSILE_DUAL_LAUNCH, "ACR", "Missile Launch (dual)"},
    {AUDIO_EVENT_MISSILE_BOUNCE, "AAN", "Missile Bounce (on wall)"},
    {AUDIO_EVENT_MISSILE_EXPLODE_WALLBUILDER, "AAO", "Missile Explode (on wallbuilder)", "freeze.wav.mp3", 0.75},
    {AUDIO_EVENT_MISSILE_EXPLODE_WALL, "AAP", "Missile Explode (on wall)"},
    {AUDIO_EVENT_MISSILE_NEW_TARGET, "ACS", "Missile New Target"},
    {AUDIO_EVENT_BALL_TELEPORT, "AAQ", "Atom Teleport (other)", "TELEPORT.WAV.mp3"},
    {AUDIO_EVENT_BALL_TELEPORT_DASH, "AAR", "Atom Teleport (dash atom)", "plyrjmp8.mp3"},
    {AUDIO_EVENT_BALL_TELEPORT_GENERAL, "AAS", "Atom Teleport (general atom)", "r_tele4short.mp3"},
    {AUDIO_EVENT_WALL_BUILT, "AAT", "Wall Built (no fill)", "WIPESHORT.WAV.mp3"},
    {AUDIO_EVENT_AREA_BUILT, "AAU", "Wall Built (area filled)", "WIPE.WAV.mp3"},
    {AUDIO_EVENT_AUTOFILL, "AAV", "Auto-Fill (minimum area mod)", "hvydoor1short.wav.mp3"},
    {AUDIO_EVENT_BALL_APPEAR, "AAW", "Atom Fade In", "trans1.wav.mp3", 0.2},
    {AUDIO_EVENT_BALL_DISAPPEAR_PENDING_WALL, "AAX", "Atom Fade Out (hit pending wall)", "ArmorHit.mp3", 0.15},
    {AUDIO_EVENT_BALL_DISAPPEAR_WALLBUILDER, "ACP", "Atom Fade Out (wallbuilder crush)", "squish2.wav.mp3", 0.75},
    {AUDIO_EVENT_BALL_DISAPPEAR_OTHER, "ACQ", "Atom Fade Out (other)", "Temple129.WAV.mp3", 0.25},
    {AUDIO_EVENT_MISSION_COMPLETE, "AAY", "HQ Mission Completed", "LEVELUP.wav.mp3", 1.5},
    {AUDIO_EVENT_CAPTURE_BONUS_ATOM, "AAZ", "Capture Bounty Atom", "cashturn.wav.mp3", 0.5},
    {AUDIO_EVENT_NORMAL_BOUNTY, "ABA", "Normal Bounty (bonus atom)", "research.wav.mp3", 1.25},
    {AUDIO_EVENT_DOUBLE_BOUNTY, "ABB", "Double Bounty (bonus + freeze)", "discovery.wav.mp3", 0.75},
    {AUDIO_EVENT_CAPTURE_MEDKIT_ATOM, "ABC", "Capture Medkit Atom", "heal.wav.mp3"},
    {AUDIO_EVENT_NORMAL_LIFEGAIN, "ABD", "Receive Life (medkit atom)", "claim.wav.mp3"},
    {AUDIO_EVENT_DOUBLE_LIFEGAIN, "ABE", "Receive Lives (medkit + freeze)", "reinforce.wav.mp3"},
    {AUDIO_EVENT_CAPTURE_FREEZE_ATOM, "ABF", "Freeze Movement", "RecordScratch.wav.mp3", 0.75},
    {AUDIO_EVENT_TIME_UNFREEZE, "ABG", "Unfreeze Movement", "powrdn1.wav.mp3", 0.8},
    {AUDIO_EVENT_ENTER_PROFILE, "ABH", "Enter Profile"},
    {AUDIO_EVENT_EXIT_PROFILE, "ABI", "Exit Profile", "CHIMES.WAV.mp3"},
    {AUDIO_EVENT_BOUNCE_SHIELD, "ABJ", "Atom Bounce (on shield)", "ZZT.WAV.mp3"},
    {AUDIO_EVENT_BOUNCE_WALLBUILDER, "ABK", "Atom Bounce (on wallbuilder)", "scold2.wav.mp3"},
    {AUDIO_EVENT_BOUNCE_ATOM, "ABL", "Atom Bounce (on atom)", "BOUNCE.WAV.mp3", 0.75},
    {AUDIO_EVENT_BOUNCE_WALL, "ABM", "Atom Bounce (on wall)", "", 0.5},
    {AUDIO_EVENT_DIRECTION_UPDOWN, "ABN", "Toggle Direction (to up/down)"},
    {AUDIO_EVENT_DIRECTION_LEFTRIGHT, "ABO", "Toggle Direction (to left/right)"},
    {AUDIO_EVENT_ADRENALINE_RUSH, "ABP", "Adrenaline Atom Isolated", "haste.wav.mp3"},
    {AUDIO_EVENT_DASH, "ABQ", "Dash Atom Dashing", "wm_BootJmp.mp3", 0.25},
    {AUDIO_EVENT_MUSIC_TRACK01, "ABR", "Music Track 1", "CANYON.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK02, "ABS", "Music Track 2"},
    {AUDIO_EVENT_MUSIC_TRACK03, "ABT", "Music Track 3"},
    {AUDIO_EVENT_MUSIC_TRACK04, "ABU", "Music Track 4", "PASSPORT.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK05, "ABV", "Music Track 5"},
    {AUDIO_EVENT_MUSIC_TRACK06, "ABW", "Music Track 6"},
    {AUDIO_EVENT_MUSIC_TRACK07, "ABX", "Music Track 7", "CHIP01.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK08, "ABY", "Music Track 8"},
    {AUDIO_EVENT_MUSIC_TRACK09, "ABZ", "Music Track 9"},
    {AUDIO_EVENT_MUSIC_TRACK10, "ACA", "Music Track 10", "CHIP02.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK11, "ACB", "Music Track 11"},
    {AUDIO_EVENT_MUSIC_TRACK12, "ACC", "Music Track 12"},
    {AUDIO_EVENT_MUSIC_TRACK13, "ACD", "Music Track 13", "BALLADE.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK14, "ACE", "Music Track 14"},
    {AUDIO_EVENT_MUSIC_TRACK15, "ACF", "Music Track 15"},
    {AUDIO_EVENT_MUSIC_TRACK16, "ACG", "Music Track 16", "REGGAE.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK17, "ACH", "Music Track 17"},
    {AUDIO_EVENT_MUSIC_TRACK18, "ACI", "Music Track 18"},
    {AUDIO_EVENT_MUSIC_TRACK19, "ACJ", "Music Track 19", "JAZZ.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK20, "ACK", "Music Track 20"},
    {AUDIO_EVENT_MUSIC_TRACK21, "ACL", "Music Track 21"},
    {AUDIO_EVENT_MUSIC_TRACK22, "ACM", "Music Track 22", "CLOUDS.MID.mp3"},
    {AUDIO_EVENT_MUSIC_TRACK23, "ACN", "Music Track 23"},
    {AUDIO_EVENT_MUSIC_TRACK24, "ACO", "Music Track 24"},
    {AUDIO_EVENT_GAME_STARTED, "ACT", "New Game Started"},
    {AUDIO_EVENT_LEVEL_STARTED, "ACU", "Next Level Started"},
    {AUDIO_EVENT_ROOM_STARTED, "ACV", "Room Started"},
    {AUDIO_EVENT_75P_TIME_LEFT, "ACW", "75% Time Left"},
    {AUDIO_EVENT_50P_TIME_LEFT, "ACX", "50% Time Left"},
    {AUDIO_EVENT_25P_TIME_LEFT, "ACY", "25% Time Left", "BELL.WAV.mp3", 0.4},
    {AUDIO_EVENT_10P_TIME_LEFT, "ACZ", "10% Time Left"},
    {AUDIO_EVENT_DEPLOY_FAIL_NO_ROOM, "ADA", "Deployment Failed (no room)"},
    {AUDIO_EVENT_DEPLOY_FAIL_ALL_BUSY, "ADB", "Deployment Failed (all busy)"},
    {AUDIO_EVENT_DEPLOY_FAIL_PAUSE_PENALTY, "ADF", "Deployment Failed (recent pause)", "OOF3.WAV.mp3", 0.75},
    {AUDIO_EVENT_WALLCRAWLER_MOVE, "ADC", "Wallcrawler Move (sometimes)", wallcrawlerMoveCalls},
    {AUDIO_EVENT_WALLCRAWLER_EMERGE, "ADD", "Wallcrawler Emerge (sometimes)", wallcrawlerEmergeCalls, 1,
     MULTISOUNDMODE_CYCLE},
    {AUDIO_EVENT_PAINT, "ADE", "Paint Path (drawing walls mod)", "pressp15.mp3", 0.15},
};

}

// The extent in the return type must equal the number of rows, so adding an event to the enum's
// count without a row here, or the reverse, fails to compile. That checks only the count: with a
// repeated id, the later row would replace the earlier one's event in AudioMaster. The span stays
// valid for the whole run, since the rows are static.
std::span<const AudioEventRow, C::AUDIO_EVENTS> audioEventTable() {
    return rows;
}
