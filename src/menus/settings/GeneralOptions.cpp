/*
 * Builds the tables of the General section as plain data: rows that pair a stored on/off setting
 * with its texts and, for some, a test that decides whether the row is shown. Nothing is drawn or
 * stored here. MenuScreenConfig asks for the tables once, in its constructor, and makes one page
 * per table in the order given. A toggle refers to its setting and holds no value, so the tables
 * can be built without a profile.
 */
#include "menus/settings/Option.h"

using namespace setting;
using Toggle = Option::Toggle;

// clang-format off
std::vector<OptionTable> generalOptions() {
    // The three tables take frames 2 to 4, because MenuScreenConfig starts General at 2 and
    // Controls at 5; a fourth would get frame 5 and be replaced by the first page of Controls.
    // Where a test names two settings, both are needed: showLvlRecordsOfOtherProfiles can still be
    // stored as on while showLvlRecords is off and its own row is hidden, and a test of it alone
    // would leave the rows that depend on it on show.
    return {
        {C::CONFIG_SECTION_GENERAL, "Menus and the frame-rate meter", {
            {"remind", Toggle{doRemindAboutProfileAfterGameOver}, "Remind me whose profile this is",
             "Names the profile on the pause screen and when a game is over."},
            {"togglehs", Toggle{autoChangeBetweenHighScores}, "Rotate the high-score lists",
             "The daily, weekly and monthly lists take turns by themselves."},
            {"switchrooms", Toggle{stepThroughUnfinishedRoomsOnly}, "Skip cleared rooms",
             "Stepping to the next or previous room passes over those that you have cleared."},
            {"debugfps", Toggle{showDebugFPS}, "Show the frame rate",
             "A small meter in the bottom left corner."},
            {"debugfpsplus", Toggle{showDebugFPSPlus}, "Also show the slowest frame",
             "The meter adds the longest gap between two frames, in milliseconds.", whileOn<showDebugFPS>},
        }},
        {C::CONFIG_SECTION_GENERAL, "Level records and the list of mods", {
            {"showlvlrecords", Toggle{showLvlRecords}, "Show level records",
             "After each level, compares your result with your best on that level."},
            {"hidemyprogressscore", Toggle{hideMyProgressScore}, "Hide my progress score",
             "Your record card leaves out the game's running total; comparing still shows it.",
             whileOn<showLvlRecords>},
            {"showlvlrecordsofotherprofiles", Toggle{showLvlRecordsOfOtherProfiles}, "Show other profiles' records",
             "Sets their best results on the level beside yours.", whileOn<showLvlRecords>},
            {"hideothersprogressscore", Toggle{hideOthersProgressScore}, "Hide other profiles' progress scores",
             "Their record cards leave out the game's running total; comparing still shows it.",
             whileOn<showLvlRecords, showLvlRecordsOfOtherProfiles>},
            {"minimalizeendoflevelscreen", Toggle{minimalizeEndOfLevelScreen}, "Compact end-of-level screen",
             "Uses a smaller window when no other profile has a record of the level.",
             whileOn<showLvlRecords, showLvlRecordsOfOtherProfiles>},
            {"showroommods", Toggle{showRoomModsInListOfMods}, "List rooms and courses as mods",
             "The MODS page also offers the rules of the rooms and the predefined stages."},
        }},
        {C::CONFIG_SECTION_GENERAL, "Screen and start-up", {
            {"fullscreen", Toggle{showInFullscreen}, "Full screen",
             "On a keyboard, F11 switches it too."},
            {"menudimming", Toggle{allowScreenDimmingOnMenus}, "Let the screen dim in menus",
             "The screen is always kept awake while you play."},
            {"autoenter", Toggle{autoEnterLastProfile}, "Start with the last profile",
             "Skips the choice of profile when the game starts. This holds for all profiles."},
        }},
    };
}
// clang-format on
