#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"
#include "support/Driver.h"

namespace {

/// The input, read as a series of choices.
struct Choices {
    std::string_view rest;

    std::size_t below(std::size_t count) {
        std::size_t value = 0;
        for (std::size_t range = 1; range < count && !rest.empty(); range <<= 8, rest.remove_prefix(1)) {
            value = value << 8 | static_cast<unsigned char>(rest.front());
        }
        return value % count;
    }
};

Value spoilt(const Value& old, Choices& choices) {
    constexpr double extremes[] = {-1,    0.5,           559,          560,
                                   1e300, -2147483648.0, 2147483647.0, std::numeric_limits<double>::quiet_NaN()};
    switch (choices.below(8)) {
    case 0: return {};
    case 1: return choices.below(2) == 0;
    case 2: return static_cast<int>(choices.below(256));
    case 3: return extremes[choices.below(std::size(extremes))];
    case 4: return std::string(choices.below(600), char(choices.below(128)));
    case 5: return Value::Array(choices.below(10), static_cast<int>(choices.below(600)));
    default: break;
    }
    if (std::string text = old.text(); !text.empty()) {
        const std::size_t place = choices.below(text.size());
        text[place] = char(choices.below(128));
        return text;
    }
    Value::Array elements = old.array();
    if (elements.empty()) return old.number() + 1;
    Value& element = elements[choices.below(elements.size())];
    element = spoilt(element, choices);
    return elements;
}

void playABit(Driver& play, Choices& choices) {
    for (int move = 0; move < 4; ++move) {
        if (!play.app().noMenuIsVisible() && !play.showsScreen(C::MENU_SCREEN_MAIN)) play.key(platform::Key::Enter);
        play.wait(450);
        const platform::Point from{choices.below(28) * 32.0, choices.below(20) * 24.0};
        if (play.app().noMenuIsVisible()) play.drag(from, from + platform::Point{choices.below(3) * 150.0, 40}, 3);
    }
}

/// Past the pause and the input gate after it, a wall where the choices say, and a key frame or two of it. Each frame
/// draws the board and the counters again, so the frames are long: one to reach the gate and one for each key frame.
void playOn(Driver& play, Choices& choices) {
    if (play.showsScreen(C::MENU_SCREEN_PAUSE)) {
        play.keyDown({platform::Key{'P'}});
        play.keyUp({platform::Key{'P'}});
    } else if (!play.app().noMenuIsVisible() && !play.showsScreen(C::MENU_SCREEN_MAIN)) {
        platform::setFrameRate(10);
        play.key(platform::Key::Enter);
    }
    if (!play.app().noMenuIsVisible()) return;
    // The gate opens 875 ms after the pause.
    platform::setFrameRate(1);
    play.frames();
    const platform::Point from{choices.below(28) * 32.0, choices.below(20) * 24.0};
    play.moveTo(from);
    play.press();
    // A key frame is 200 ms, or less when fast.
    platform::setFrameRate(5);
    play.frames();
    play.moveTo(from + platform::Point{choices.below(3) * 150.0, 40});
    play.release();
    play.frames();
}

/// A record of real play, and the room or mods that it was played with.
struct Start {
    std::string room, mods;
    Value::Array record;
};

/// Every preset in free play and every room, after a few walls and after a few more. Made once, so that each input
/// pays only for its own resumed game.
std::vector<Start> startsOfPlay(Driver& play) {
    std::vector<Start> starts;
    const std::size_t count = C::MOD_PRESETS.size() + RoomsAndMissions::ROOMS.size();
    for (std::size_t index = 0; index < count; ++index) {
        const bool inRoom = index >= C::MOD_PRESETS.size();
        const std::string room{inRoom ? RoomsAndMissions::ROOMS[index - C::MOD_PRESETS.size()].code : ""};
        const std::string mods{inRoom ? "" : C::MOD_PRESETS[index].modStr};
        platform::runtime().seed(index);
        play.profile().mods.applyMods(mods);
        play.profile().progress.setCurrentRoom(room);
        play.app().startNewGame();
        // The same choices for every start, as though read from the bytes of its number.
        const std::string bytes(16, char(index * 37 + 11));
        Choices moves{bytes};
        for (int move = 0; move < 3 && play.app().currentGame(); ++move) {
            playABit(play, moves);
            starts.push_back({room, mods, play.game().snapshot().toValue().array()});
        }
    }
    return starts;
}

/// A profile at the main menu, and the mods last set in it.
struct Player {
    Driver play = Driver::atMainMenu({.withAssets = false, .configure = [](Profile& profile) {
                                          profile.set(setting::gameRenderScale, 1);
                                          profile.set(setting::targetFPS, 10);
                                      }});
    std::string modsSet;
};

/// What the inputs store piles up in the profile, above all the high scores of the mods that their records make up,
/// and the whole memory is written again after each change. So the inputs play in a fresh profile now and then.
Player& playerForNextInput() {
    constexpr std::size_t inputsAProfile = 2048;
    static std::optional<Player> player;
    static std::size_t inputs = 0;
    if (player && ++inputs % inputsAProfile != 0) return *player;
    player.reset();
    // The files of the profile before go with it.
    platform::setKeepingFilesInMemory(false);
    platform::setKeepingFilesInMemory(true);
    return player.emplace();
}

}

/// Random bytes are hardly ever a record, so a real one is taken, spoilt in a few places, resumed and played on.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Nothing here looks at a picture, and painting them would cost more than the rest of each input. Nor does
    // anything read the profile again in another run, so it need not wait for the disk.
    [[maybe_unused]] static const bool unpainted =
        (platform::setPaintingPictures(false), platform::setKeepingFilesInMemory(true), true);
    static const std::vector<Start> starts = [] {
        Player maker;
        return startsOfPlay(maker.play);
    }();
    auto& [play, modsSet] = playerForNextInput();
    Choices choices{{data, size}};
    platform::runtime().seed(choices.below(256));
    const Start& start = starts[choices.below(starts.size())];
    Value::Array record = start.record;
    for (std::size_t changes = 1 + choices.below(6); changes > 0; --changes) {
        Value& slot = record[choices.below(record.size())];
        slot = spoilt(slot, choices);
    }
    if (choices.below(8) == 7) record.resize(choices.below(record.size()));
    // Setting the mods stores each one, so they are left alone when the last input had the same.
    if (std::exchange(modsSet, start.mods) != start.mods) play.profile().mods.applyMods(start.mods);
    play.profile().progress.setCurrentRoom(start.room);
    play.profile().progress.setGameState(record);
    play.app().resumeSavedGame();
    playOn(play, choices);
    return 0;
}
