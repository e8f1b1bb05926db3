/*
 * Drives whole games from lists of input steps and boils the state of play down to one hash per
 * key frame, so that a later run can be compared with an earlier one. Recorder invents inputs from
 * a seed and sends them through a Session, which plays them on a Driver and collects the
 * fingerprints. replayGolden sends stored steps through a Session of its own and stops at the
 * first hash that differs. A Session starts from the settings in the GoldenRecord, so those must
 * be final before it is built. The record's write and read mirror each other and must change
 * together.
 */
#include "golden/GoldenReplay.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "game/Level.h"
#include "platform/Runtime.h"
#include "playfield/PlayArea.h"
#include "rules/GridRepresentator.h"
#include "support/Driver.h"

namespace {

using platform::Key;
using platform::MouseButton;

/// Few enough logic steps a frame that no key frame goes unseen.
constexpr int framesPerSecond = 30;
/// However the game goes, a recording ends after this much play.
constexpr int mostFrames = 60 * 60 * framesPerSecond;

// FNV-1a in 32 bits, where the product wraps by design. Bytes are taken as unsigned, since a
// negative char would flip the upper bits of the hash too.
std::uint32_t fingerprintOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char character : text) hash = (hash ^ character) * 16777619u;
    return hash;
}

/// The board, the score, the lives, the time and the black count: all that the rules decide. And the play stream,
/// so that a draw more or fewer shows in the key frame that makes it, before it has changed anything else.
std::string stateOf(const Game& game) {
    // The caller must have made sure that there is a current level, as observe() does.
    const Level& level = *game.currentLevel();
    char score[32];
    // Seventeen significant digits tell any two doubles apart; a stream's usual six would hide a
    // small drift in the score.
    std::snprintf(score, sizeof score, "%.17g", game.score());
    std::ostringstream state;
    // The bars keep neighbours from running together: level 1 with score 23 must not read like
    // level 12 with score 3.
    state << GridRepresentator::doExport(level.playArea().grid) << '|' << level.levelNumber << '|' << score << '|'
          << game.lives() << '|' << game.time() << '|' << game.numberOfBlackCells() << '|'
          << platform::runtime().playChanceState();
    return state.str();
}

Driver::Options optionsOf(const GoldenRecord& record) {
    // The record is captured by value, so the callback stays valid however long the options
    // outlive the caller's record.
    const auto configure = [record](Profile& profile) {
        profile.set(setting::gameRenderScale, 1);
        // Steps count frames and not seconds, so a record replays alike only at the frame rate it
        // was made with.
        profile.set(setting::targetFPS, framesPerSecond);
        profile.set(setting::speed, record.fastSpeed);
        profile.set(setting::destructionStyle, C::DestructionStyle(record.destructionStyle));
        profile.set(setting::doEffectOnWallFills, record.effectOnFills);
        profile.set(setting::doEffectOnSingleWallConstructions, record.effectOnSingleWalls);
        profile.set(setting::doEffectOnPendingWalls, record.effectOnPendingWalls);
        profile.set(setting::showWallBorder, record.wallBorder);
        profile.set(setting::deployOnDown, record.deployOnDown);
    };
    return {.seed = record.game.seed, .withAssets = false, .configure = configure};
}

// A room takes precedence, and the record's mods and level are then ignored. Otherwise level 1 is
// started as an ordinary game and any other level is entered directly.
Driver startOf(const GoldenRecord& record) {
    const GoldenGame& game = record.game;
    if (!game.room.empty()) return Driver::inRoom(game.room, optionsOf(record));
    if (game.level == 1) return Driver::playing(game.mods, optionsOf(record));
    return Driver::atLevel(game.level, game.mods, optionsOf(record));
}

MouseButton buttonOf(int code) {
    return code == 'R' ? MouseButton::Right : MouseButton::Left;
}

/// The game played a step at a time, with a fingerprint taken after every key frame.
class Session {
public:
    // Observes once before any step, so that the first level is already known when the first input
    // arrives.
    explicit Session(const GoldenRecord& record, std::optional<std::size_t> drawAfter = std::nullopt)
        : driver_(startOf(record)), drawAfter_(drawAfter) {
        observe();
    }

    void apply(const GoldenStep& step) {
        switch (step.verb) {
        case 'f':
            // Observes after each single frame. Were "f 14" played in one go, all key frames
            // within it would share the state of the last. The frame is counted first, so that the
            // place noted for a failure includes it.
            for (int frame = 0; frame < step.a; ++frame) driver_.frames(), ++frames_, observe();
            break;
        case 'm': driver_.moveTo({double(step.a), double(step.b)}); break;
        case 'd': driver_.press(buttonOf(step.a)); break;
        case 'u': driver_.release(buttonOf(step.a)); break;
        case 'k': driver_.keyDown({Key(step.a)}); break;
        case 'K': driver_.keyUp({Key(step.a)}); break;
        // The flag is set before the observe() below, which must know that the level it finds may
        // be a resumed one.
        case 's': driver_.app().reloadCurrentGame(), resuming_ = true; break;
        case 'r': driver_.restartAndResume(), resuming_ = true; break;
        case 'n': driver_.app().startNewGame(); break;
        default: throw std::runtime_error(std::string("no such step: ") + step.verb);
        }
        // Inputs can change the level without a frame passing, as 'n' does. After 'f' this finds
        // no further key frame, because the loop has caught up.
        observe();
    }

    Driver& driver() { return driver_; }
    const std::vector<std::uint32_t>& fingerprints() const { return fingerprints_; }
    // Takes an index from zero into a list that grows in step with the fingerprints; an index past
    // the end throws.
    const std::string& whereOf(std::size_t keyFrame) const { return places_.at(keyFrame); }
    int frames() const { return frames_; }

private:
    // Adds a fingerprint for each key frame that the level has passed since the last look, and
    // notes where it was. keyFrame_ is the number of the level's key frames dealt with so far.
    void observe() {
        const Game* const game = driver_.app().currentGame();
        // Without a level there is nothing to fingerprint, and resuming_ stays set until a level
        // is there to use it.
        if (!game || !game->currentLevel()) return;
        const Level& level = *game->currentLevel();
        // A level that was saved goes on from the key frame where it was saved; any other is counted from its start,
        // so that the first level of a game that starts later is counted as the first of a game that starts at 1.
        const bool resumed = std::exchange(resuming_, false);
        // The exchange stores the new id while comparing the old one. A level resumed at key frame
        // 40 goes on with its 41st, where counting from 0 would add 40 fingerprints for play
        // already covered.
        if (std::exchange(levelId_, level.id()) != level.id()) keyFrame_ = resumed ? level.keyFrameNumber() : 0;
        // If the count falls back within the same level, say from 50 to 10, counting goes on from
        // 10. Otherwise key frames 11 to 50 would pass without a fingerprint.
        if (level.keyFrameNumber() < keyFrame_) keyFrame_ = level.keyFrameNumber();
        const std::uint32_t fingerprint = fingerprintOf(stateOf(*game));
        for (; keyFrame_ < level.keyFrameNumber(); ++keyFrame_) {
            fingerprints_.push_back(fingerprint);
            places_.push_back("level " + std::to_string(level.levelNumber) + ", its key frame " +
                              std::to_string(keyFrame_ + 1) + ", after " + std::to_string(frames_) + " frames");
        }
        // The extra draw comes after the fingerprints are stored, so with 20 the first 20 still
        // match and the 21st is the first that can differ. The reset makes it happen once.
        if (drawAfter_ && fingerprints_.size() >= *drawAfter_) platform::random(), drawAfter_.reset();
    }

    Driver driver_;
    std::optional<std::size_t> drawAfter_;
    std::uint64_t levelId_ = 0;
    bool resuming_ = false;
    int keyFrame_ = 0;
    int frames_ = 0;
    std::vector<std::uint32_t> fingerprints_;
    std::vector<std::string> places_;
};

/// Presses, strokes and keys as an eager beginner makes them, with a save and a restart now and then.
class Recorder {
public:
    // The inputs have a generator of their own, so choosing them takes nothing from the play
    // stream. The order of draws here and in act() decides what a seed yields: moving one changes
    // every record made afterwards.
    explicit Recorder(GoldenRecord& record) : record_(record), chance_(record.game.seed * 7919 + 17) {
        record_.fastSpeed = !oneIn(5);
        record_.destructionStyle = below(C::DESTRUCTION_STYLES);
        for (bool* each : {&record_.effectOnFills, &record_.effectOnSingleWalls, &record_.effectOnPendingWalls,
                           &record_.wallBorder, &record_.deployOnDown})
            *each = oneIn(2);
        // The session can't be built earlier, because it reads the settings drawn above when it
        // starts the game.
        session_.emplace(record_);
    }

    void play() {
        // A game that is lost or completed is followed by a new one in the same record, until
        // there are enough key frames or mostFrames is reached, which is 60 * 60 * 30 = 108000
        // frames.
        while (int(session_->fingerprints().size()) < record_.game.keyFrames && session_->frames() < mostFrames) {
            const Game& game = session_->driver().game();
            if (game.isOver() || game.hasCompletedAllLevels()) {
                emit({'n'});
            } else {
                act();
            }
        }
        record_.fingerprints = session_->fingerprints();
        // The last act may run past the wanted key frame, so the surplus is cut. The minimum keeps
        // a short recording short, where a plain resize would fill it up with zeros that were
        // never played.
        record_.fingerprints.resize(std::min<std::size_t>(record_.fingerprints.size(), record_.game.keyFrames));
    }

private:
    void act() {
        const Game& game = session_->driver().game();
        // Of 100 choices, 0 and 1 save and reload, and 2 restarts one time in three, falling
        // through otherwise. If the game isn't running, the rest press Enter. In a running game,
        // those below 15 hold an arrow, 15 to 24 click right, 25 to 44 draw a stroke, and 45 to 99
        // click left, or draw a stroke in the two modes asked for.
        const int choice = below(100);
        if (choice < 2) {
            emit({'s'});
            unpause();
        } else if (choice < 3 && oneIn(3)) {
            emit({'r'});
            unpause();
        } else if (!game.isRunning()) {
            press(Key::Enter);
        } else if (choice < 15) {
            holdArrow();
        } else if (choice < 25) {
            click(anywhere(), 'R');
        } else if (choice < 45 || game.steering().drawingWallsMode() || game.steering().wallcrawlerMode()) {
            stroke();
        } else {
            click(anywhere(), 'L');
        }
        // Lets 0 to 14 frames pass, so that inputs fall at uneven distances.
        emit({'f', below(framesPerSecond / 2)});
    }

    void unpause() {
        // Asks the session for the game again, since act() took its reference before the reload or
        // restart. The key goes through emit(), so a replay resumes play at the same point.
        if (session_->driver().game().gamePaused()) press(Key{'P'});
    }

    // The key is held for one frame and released for another, so that the game gets a frame in
    // either state. The commas guarantee the order.
    void press(Key key) { emit({'k', int(key)}), emit({'f', 1}), emit({'K', int(key)}), emit({'f', 1}); }

    void holdArrow() {
        constexpr Key arrows[] = {Key::Left, Key::Up, Key::Right, Key::Down};
        const Key arrow = arrows[below(std::size(arrows))];
        emit({'k', int(arrow)}), emit({'f', below(15)}), emit({'K', int(arrow)});
    }

    void click(GoldenStep at, int button) {
        emit(at), emit({'d', button}), emit({'f', 1}), emit({'u', button}), emit({'f', 1});
    }

    void stroke() {
        emit(anywhere()), emit({'d', 'L'});
        // Draws one to three legs with the button held, each followed by 0 to 7 frames.
        for (int legs = 1 + below(3); legs > 0; --legs) emit(anywhere()), emit({'f', below(8)});
        emit({'u', 'L'});
    }

    GoldenStep anywhere() {
        // Braces evaluate from left to right, so the column is drawn before the row with any
        // compiler. The centre is rounded to whole numbers because steps store integers, and play
        // gets the same rounded point as the record.
        const platform::Point point = session_->driver().centreOf(Spot{below(C::COLUMNS), below(C::ROWS)});
        return {'m', int(std::lround(point.x)), int(std::lround(point.y))};
    }

    // Inputs must go to the session through here: one applied without being stored would be
    // missing from the replay, which would then drift away.
    void emit(const GoldenStep& step) {
        record_.steps.push_back(step);
        session_->apply(step);
    }

    // The count must not be 0. A remainder is used because the standard fixes the output of
    // mt19937_64 but not that of its distributions, which may differ between libraries.
    int below(std::size_t count) { return static_cast<int>(chance_() % count); }
    bool oneIn(int count) { return below(count) == 0; }

    GoldenRecord& record_;
    std::mt19937_64 chance_;
    std::optional<Session> session_;
};

/// The settings as the player sees them, for a failure.
std::string settingsOf(const GoldenRecord& record) {
    std::string text = record.fastSpeed ? "fast speed" : "slow speed";
    text += ", destruction style " + std::to_string(record.destructionStyle);
    const std::pair<bool, const char*> flags[] = {{record.effectOnFills, "effect on fills"},
                                                  {record.effectOnSingleWalls, "effect on single walls"},
                                                  {record.effectOnPendingWalls, "effect on pending walls"},
                                                  {record.wallBorder, "wall border"},
                                                  {record.deployOnDown, "deploy on down"}};
    for (const auto& [on, name] : flags) text += std::string(", ") + (on ? "" : "no ") + name;
    return text;
}

}

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// GoldenGame and outside the unnamed one.
void PrintTo(const GoldenGame& game, std::ostream* out) {
    *out << game.name << " (";
    if (!game.room.empty())
        *out << "room " << game.room;
    else
        *out << "mods \"" << game.mods << "\", level " << game.level;
    *out << ", seed " << game.seed << ", " << game.keyFrames << " key frames)";
}

// Writes labelled lines in a fixed order. The six flags stand together as digits, so fast speed
// and wall border alone with style 3 give "settings 100010 3".
std::string GoldenRecord::write() const {
    std::ostringstream out;
    out << "game " << game.name << '\n'
        << "mods " << game.mods << '\n'
        << "level " << game.level << '\n'
        << "room " << game.room << '\n'
        << "seed " << game.seed << '\n'
        << "keyframes " << game.keyFrames << '\n'
        << "settings " << fastSpeed << effectOnFills << effectOnSingleWalls << effectOnPendingWalls << wallBorder
        << deployOnDown << ' ' << destructionStyle << '\n';
    out << "steps " << steps.size() << '\n';
    for (const GoldenStep& step : steps) {
        out << step.verb;
        // The cast writes the letter, 'L', and not its code, 76.
        if (step.verb == 'd' || step.verb == 'u') out << ' ' << char(step.a);
        if (step.verb == 'f' || step.verb == 'k' || step.verb == 'K' || step.verb == 'm') out << ' ' << step.a;
        if (step.verb == 'm') out << ' ' << step.b;
        out << '\n';
    }
    // The count is still decimal; hex applies from the first fingerprint on. They are written ten
    // to a line.
    out << "fingerprints " << fingerprints.size() << '\n' << std::hex;
    for (std::size_t index = 0; index < fingerprints.size(); ++index)
        out << fingerprints[index] << (index % 10 == 9 || index + 1 == fingerprints.size() ? '\n' : ' ');
    return out.str();
}

// Labels are read past without being checked, so the order of the lines is what gives the values
// their meaning.
GoldenRecord GoldenRecord::read(const std::string& text) {
    std::istringstream in(text);
    GoldenRecord record;
    GoldenGame& game = record.game;
    std::string word, settings;
    const auto restOfLine = [&in] {
        std::string rest;
        std::getline(in, rest);
        // Drops the one space after the label. Names and mods are read by the line because they
        // may be empty, and a plain read would then take the next label instead.
        return rest.empty() ? rest : rest.substr(1);
    };
    in >> word, game.name = restOfLine();
    in >> word, game.mods = restOfLine();
    in >> word >> game.level >> word, game.room = restOfLine();
    in >> word >> game.seed >> word >> game.keyFrames >> word >> settings >> record.destructionStyle;
    if (settings.size() != 6) throw std::runtime_error("a golden record's settings are garbled");
    // Must list the flags in the order in which write() puts them out.
    bool* const flags[] = {&record.fastSpeed,           &record.effectOnFills,
                           &record.effectOnSingleWalls, &record.effectOnPendingWalls,
                           &record.wallBorder,          &record.deployOnDown};
    for (std::size_t index = 0; index < settings.size(); ++index) *flags[index] = settings[index] == '1';
    std::size_t count = 0;
    in >> word >> count;
    for (; count > 0; --count) {
        GoldenStep& step = record.steps.emplace_back();
        in >> step.verb;
        if (step.verb == 'd' || step.verb == 'u') {
            // Read as a character, since reading 'L' into an int would fail and stop all further
            // reading.
            char button = 0;
            in >> button, step.a = button;
        }
        if (step.verb == 'f' || step.verb == 'k' || step.verb == 'K' || step.verb == 'm') in >> step.a;
        if (step.verb == 'm') in >> step.b;
    }
    in >> word >> count >> std::hex;
    record.fingerprints.resize(count);
    for (std::uint32_t& fingerprint : record.fingerprints) in >> fingerprint;
    // One check covers all the reads above, because a stream that has failed stays failed until it
    // is cleared.
    if (!in) throw std::runtime_error("a golden record is cut short");
    return record;
}

std::filesystem::path goldenFile(const std::string& name) {
    return std::filesystem::path(ASSETS_FOLDER).parent_path() / "tests" / "golden" / "games" / (name + ".txt");
}

GoldenRecord recordGolden(const GoldenGame& game) {
    GoldenRecord record{.game = game};
    Recorder(record).play();
    return record;
}

std::optional<std::string> replayGolden(const GoldenRecord& record, std::optional<std::size_t> drawAfter) {
    Session session(record, drawAfter);
    // Kept between calls, so that each fingerprint is compared once, however many steps follow.
    std::size_t checked = 0;
    const auto firstDifference = [&]() -> std::optional<std::string> {
        const auto& played = session.fingerprints();
        for (; checked < std::min(played.size(), record.fingerprints.size()); ++checked) {
            if (played[checked] != record.fingerprints[checked])
                return "the play first differs at key frame " + std::to_string(checked + 1) + " (" +
                       session.whereOf(checked) + "), played with " + settingsOf(record);
        }
        return std::nullopt;
    };
    for (const GoldenStep& step : record.steps) {
        session.apply(step);
        // The comparison must come before the check for the end, or a difference in the last
        // recorded key frame would pass unnoticed.
        if (auto difference = firstDifference()) return difference;
        if (session.fingerprints().size() >= record.fingerprints.size()) return std::nullopt;
    }
    // Reached when the steps run out early: everything played did match, but recorded key frames
    // are left over.
    return "the play ended after " + std::to_string(session.fingerprints().size()) + " key frames, where " +
           std::to_string(record.fingerprints.size()) + " were recorded";
}
