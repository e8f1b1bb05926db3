#include <algorithm>
#include <limits>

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

}

/// Random bytes are hardly ever a record, so a real one is made, spoilt in a few places, resumed and played on.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Driver play = Driver::atMainMenu({.withAssets = false, .configure = [](Profile& profile) {
                                                 profile.set(setting::gameRenderScale, 1);
                                                 profile.set(setting::targetFPS, 10);
                                             }});
    Choices choices{{data, size}};
    platform::runtime().seed(choices.below(256));
    play.profile().mods.applyMods(C::MOD_PRESETS[choices.below(C::MOD_PRESETS.size())].modStr);
    const std::size_t room = choices.below(256);
    play.profile().progress.setCurrentRoom(room < RoomsAndMissions::ROOMS.size() ? RoomsAndMissions::ROOMS[room].code
                                                                                 : "");
    play.app().startNewGame();
    playABit(play, choices);
    if (!play.app().currentGame()) return 0;

    Value::Array record = play.game().snapshot().toValue().array();
    for (std::size_t changes = 1 + choices.below(6); changes > 0; --changes) {
        Value& slot = record[choices.below(record.size())];
        slot = spoilt(slot, choices);
    }
    if (choices.below(8) == 7) record.resize(choices.below(record.size()));
    play.profile().progress.setGameState(record);
    play.app().resumeSavedGame();
    playABit(play, choices);
    return 0;
}
