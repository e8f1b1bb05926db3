/*
 * Lists the scenes of the menus, settings, help and results, each a name with a function that
 * plays the game up to its picture. Nothing is played while the list is made: a scene builds its
 * own Driver when its function is called. Most pass that Driver by value through after, which
 * clicks on and lets it settle; the loading and fading scenes do not, as they show a passing
 * moment. Result screens are reached by letting Player win or by resuming a board close to its
 * end.
 */
#include "Player.h"
#include "Scenes.h"
#include "app/storage/Storage.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"

namespace {

using Clicks = std::vector<std::string>;

/// A profile that has been played for a while, among rivals.
void giveAPast(Profile& profile) {
    profile.setName("Ada", false);
    for (int room = 0; room < 14; ++room) {
        // Leaves rooms 3, 8 and 13 open, so that the profile has both states: 11 of 14 are
        // completed.
        if (room % 5 != 3) profile.progress.setRoomAsCompleted(RoomsAndMissions::ROOMS[room].code);
    }
    for (const int mission : {0, 1, 6}) profile.progress.setMissionAsCompleted(RoomsAndMissions::MISSIONS[mission].id);

    constexpr const char* names[] = {"Ada", "Bruno", "Chiyo", "Dmitri the Bold"};
    for (int place = 0; place < 12; ++place) {
        const int level = 14 - place;
        // The scores fall from 14 * 14 * 1037 = 203,252 to 3 * 3 * 1037 = 9,333, with three games
        // for each of the four names; the scores in withOddNames and outOfTime are placed against
        // these.
        profile.storage.highScores().getInstanceOf("").insert({.score = level * level * 1037,
                                                               .name = names[place % 4],
                                                               .madeItToLevel = level,
                                                               .livesTaken = level * 2,
                                                               .timeUsed = level * 640,
                                                               .blacks = level * 430,
                                                               .fastShares = level * 0.9,
                                                               .gameNumber = place + 1,
                                                               .profileId = place % 4,
                                                               .livesHad = level * 6});
    }
}

/// Clicks its way on, and lets what moves come to rest.
Driver after(Driver play, const Clicks& clicks = {}) {
    for (const std::string& control : clicks) play.click(control);
    // The pointer leaves the window before the wait, so that no control is shown as hovered over.
    play.moveTo({-50, -50});
    play.wait(1500);
    return play;
}

Driver fromMainMenu(const Clicks& clicks) {
    return after(Driver::atMainMenu({.configure = giveAPast}), clicks);
}

// The wait for the screen comes first, as the fixed wait in after need not be enough for a game to
// end.
Driver reaching(C::MenuSlot screen, Driver play) {
    play.waitUntil([&] { return play.showsScreen(screen); });
    return after(std::move(play));
}

Driver whileLoading() {
    Driver play;
    play.quit();
    play.launch();
    play.frames(3);
    return play;
}

/// Half-way through the fade from the loading picture to the first screen.
Driver whileFadingIn() {
    Driver play;
    play.quit();
    play.launch();
    // The first screen counts as shown while the fade still runs, so the short wait after this
    // sets how far the fade has come.
    play.waitUntil([&] { return play.showsScreen(C::MENU_SCREEN_SELECT_PROFILE); });
    play.wait(120);
    return play;
}

Driver atTouchHints() {
    Driver play({.touch = true});
    play.app().setup(0, false);
    return after(std::move(play));
}

Driver inARoom() {
    return after(Driver::atMainMenu({.configure = [](Profile& profile) { profile.progress.setCurrentRoom("R1P"); }}));
}

Driver atModMap() {
    Driver play = fromMainMenu({"modcoverbtn"});
    const auto& preset = C::MOD_PRESETS[2];
    // The preset is found by the text it shows, so this must join title and string just as the
    // menu does.
    play.clickText(std::string(preset.title) + ": " + std::string(preset.modStr));
    return after(std::move(play));
}

/// Names as a file may hold them: turned round by direction marks, or broken by control characters.
Driver withOddNames() {
    Driver play = Driver::atMainMenu({.configure = [](Profile& profile) {
        giveAPast(profile);
        profile.setName("Ada\u202Eevil", false);
        constexpr const char* names[] = {"Eve\u202Enod 2", "ring\abell", "\u2067Tim\u2069 on\ntwo lines"};
        // From 300,000 down by one, these scores lie above the 203,252 of giveAPast and so take
        // the first three places.
        for (int place = 0; place < 3; ++place)
            profile.storage.highScores().getInstanceOf("").insert({.score = 300'000 - place,
                                                                   .name = names[place],
                                                                   .madeItToLevel = 20,
                                                                   .livesTaken = 9,
                                                                   .timeUsed = 9000,
                                                                   .blacks = 8000,
                                                                   .fastShares = 18,
                                                                   .gameNumber = 20 + place,
                                                                   .profileId = place,
                                                                   .livesHad = 60});
    }});
    return after(std::move(play), {"buttonhighscores"});
}

/// Opened from the main menu over a running game, whose heads-up display shows above and below it.
Driver atModMapOverAGame() {
    Driver play = Driver::atLevel(3, "", {.configure = giveAPast});
    // Player keeps a reference to this Driver, so it is made for one statement and gone before the
    // Driver is moved on.
    Player(play).clear(200);
    play.key(platform::Key::Escape);
    return after(std::move(play), {"modcoverbtn"});
}

Driver atSoundPicker() {
    Driver play = fromMainMenu({"buttonconfig", "buttonaudio"});
    play.app().viewSFXPicker(C::AUDIO_EVENT_WALLBUILDER_DEPLOYED);
    return after(std::move(play));
}

Driver paused() {
    Driver play = Driver::atLevel(3);
    Player(play).clear(200);
    play.key('p');
    return after(std::move(play));
}

Driver pausedWhileFrozen() {
    SavedGame saved = Board{.atoms = {{{3, 3}}, {{9, 12}}}, .mods = "FRZ"}.saved();
    saved.freezeTimeLeft = 100;
    Driver play = Driver::resuming(saved);
    play.key('p');
    return after(std::move(play));
}

// Asks for every cell, so Player builds until the level is decided; the game must then come to the
// given screen by itself.
Driver won(Driver play, C::MenuSlot screen) {
    Player(play).clear(C::CELLS);
    return reaching(screen, std::move(play));
}

Driver levelWon(bool withRivals) {
    const auto configure = [=](Profile& profile) {
        profile.useRecommendedGraphics();
        profile.set(setting::showLvlRecordsOfOtherProfiles, withRivals);
        profile.set(setting::minimalizeEndOfLevelScreen, !withRivals);
        for (int id = 0; withRivals && id < 4; ++id) {
            // A record is one default value and then three values for each of six bests, 19 in
            // all; id 1 gets the bests 9700, 7313, 2, 1570, 437 and 2919.
            Value::Array record{Value()};
            for (const int best :
                 {9000 + 700 * id, 6900 + 413 * id, 1 + id % 3, 1500 + 70 * id, 444 - 7 * id, 2870 + 49 * id})
                record.insert(record.end(), {best, 1.0, 7});
            ProfileMemory(profile.storage, id).store("record2", record);
        }
    };
    return won(Driver::atLevel(2, "", {.seed = 17, .configure = configure}), C::MENU_SCREEN_END_OF_LEVEL);
}

// Resumes with a time of 1, so the game ends without a move. The score decides what the result
// shows: 61,250 lies between the 8 * 8 * 1037 = 66,368 and 7 * 7 * 1037 = 50,813 of giveAPast and
// so comes eighth, while 0 is below them all.
Driver outOfTime(double score, const std::string& room = "") {
    SavedGame saved = Board{.atoms = {{{3, 3}}, {{9, 12}}}, .walls = {{{17, 0}, {27, 19}}}, .level = 6}.saved();
    saved.room = room;
    saved.modStr = RoomsAndMissions::getRoomModStr(room);
    saved.score = score;
    saved.time = 1;
    return reaching(C::MENU_SCREEN_END_OF_GAME, Driver::resuming(saved, {.configure = giveAPast}));
}

Driver allLevelsWon() {
    // Only columns 0 and 1 are open, so the level is won without another wall, and as it is the
    // last level, Enter leads on to the screen for all levels.
    const Board last{.atoms = {{{0, 3}}}, .walls = {{{2, 0}, {27, 19}}}, .level = 50};
    Driver play = reaching(C::MENU_SCREEN_END_OF_LEVEL, Driver::resuming(last));
    play.key(platform::Key::Enter);
    return reaching(C::MENU_SCREEN_COMPLETED_ALL_LEVELS, std::move(play));
}

}

std::vector<Scene> screenScenes() {
    // The name becomes the picture's file name and is matched by its start, so each must be
    // unique, and its first word groups it.
    std::vector<Scene> scenes{
        {"start-loading", whileLoading},
        {"start-fading-in", whileFadingIn},
        {"start-profiles", [] { return after(Driver()); }},
        {"start-touch-hints", atTouchHints},
        {"menu-first-visit", [] { return after(Driver::atMainMenu()); }},
        {"menu-room", inARoom},
        {"menu-mod-map", atModMap},
        {"menu-mod-map-over-a-game", atModMapOverAGame},
        {"menu-pause", paused},
        {"menu-pause-noise", pausedWhileFrozen},
        {"settings-sound-picker", atSoundPicker},
        {"result-level", [] { return levelWon(false); }},
        {"result-level-records", [] { return levelWon(true); }},
        {"result-level-comparison", [] { return after(levelWon(true), {"myowncoverFrame1"}); }},
        {"result-game-over", [] { return outOfTime(0); }},
        {"result-game-high-score", [] { return outOfTime(61'250); }},
        {"result-room-lost", [] { return outOfTime(0, "R7K"); }},
        {"result-room-won",
         [] { return won(Driver::inRoom("R7K", recommendedGraphics()), C::MENU_SCREEN_END_OF_GAME); }},
        {"result-all-levels", allLevelsWon},
        {"result-high-scores-odd-names", withOddNames},
    };
    const auto reachedBy = [&](const std::string& name, const Clicks& clicks) {
        // The inner function copies the clicks, as it runs long after the reference given here has
        // gone.
        scenes.push_back({name, [=] { return fromMainMenu(clicks); }});
    };
    reachedBy("menu-free-play", {});
    reachedBy("menu-headquarters-rooms", {"buttonroomsmissions"});
    reachedBy("menu-headquarters-missions", {"buttonroomsmissions", "missionscover"});
    reachedBy("result-high-scores", {"buttonhighscores"});
    reachedBy("result-high-scores-detail", {"buttonhighscores", "coverhof"});

    reachedBy("help", {"buttonhelp"});
    for (const std::string page :
         {"playing", "controls", "wallbuilder", "goal", "scoring", "speed", "lists", "mods", "legend"})
        reachedBy("help-" + page, {"buttonhelp", "button" + page});

    reachedBy("settings", {"buttonconfig"});
    const std::pair<std::string, int> sections[] = {
        {"general", 3}, {"controls", 3}, {"gfx", 4}, {"mods", 1}, {"audio", 1}};
    for (const auto& [section, pages] : sections) {
        Clicks clicks{"buttonconfig"};
        // The clicks grow from page to page, since a page is reached through those before it:
        // settings-gfx-3 clicks buttonconfig, buttongfx, buttongfx2 and buttongfx3. Page 1 has no
        // number in its control but has one in its scene's name.
        for (int page = 1; page <= pages; ++page) {
            clicks.push_back("button" + section + (page == 1 ? "" : std::to_string(page)));
            reachedBy("settings-" + section + "-" + std::to_string(page), clicks);
        }
    }
    return scenes;
}
