#pragma once

#include "app/storage/Storage.h"
#include "platform/Text.h"
#include "support/Driver.h"

/// A level that is lost at once, for want of time.
inline SavedGame outOfTime(double score, int level = 3, const std::string& mods = "") {
    SavedGame saved = Board{.atoms = {{{3, 3}}}, .mods = mods, .level = level}.saved();
    saved.score = score;
    saved.time = 1;
    return saved;
}

/// A level that is won at once: all but its first columns are black.
inline SavedGame walledIn(int freeColumns, int lives = 5, int level = 3) {
    return Board{.atoms = {{{0, 3}}}, .walls = {{{freeColumns, 0}, {27, 19}}}, .level = level, .lives = lives}.saved();
}

inline void waitForScreen(Driver& play, C::MenuSlot screen) {
    play.waitUntil([&] { return play.showsScreen(screen); });
    play.frames(2);
}

/// Plays a game that is about to end in the entered profile.
inline void playOut(Driver& play, const SavedGame& saved, C::MenuSlot screen) {
    play.profile().progress.setGameState(saved.toValue());
    play.app().resumeSavedGame();
    play.key('p');
    waitForScreen(play, screen);
}

inline Driver atTheEndOf(const SavedGame& saved, C::MenuSlot screen, Driver::Options options = {}) {
    Driver play = Driver::resuming(saved, std::move(options));
    waitForScreen(play, screen);
    return play;
}

inline HighScores& tablesOf(const Driver& play, const std::string& mods = "") {
    return play.app().storage().highScores().getInstanceOf(mods);
}

/// A field's text with its marks: "[0000ff]12" in that colour, and "_" before what is underlined.
inline std::string marked(const Driver& play, std::string_view field) {
    const auto* text = dynamic_cast<const platform::Text*>(play.find(field));
    if (!text) return "(not showing)";
    std::string result;
    for (const platform::TextRun& run : text->runs()) {
        result += (run.underline ? "_" : "") + (run.colour ? "[" + run.colour->hex() + "]" : "") + run.text;
    }
    return result;
}
