#pragma once

#include <string>

#include "support/Driver.h"

/// A page of the settings: its section's button on the root page, and its number there.
struct Page {
    const char* section;
    int number = 1;
};

/// From the root page.
inline void open(Driver& play, Page page) {
    play.click(page.section);
    for (int next = 2; next <= page.number; ++next) play.click(page.section + std::to_string(next));
}

inline void openSettings(Driver& play) {
    if (!play.showsScreen(C::MENU_SCREEN_MAIN)) play.key(platform::Key::Escape);
    play.click("buttonconfig");
}

inline Driver atPage(Page page, Driver::Options options = {}) {
    auto play = Driver::atMainMenu(std::move(options));
    openSettings(play);
    open(play, page);
    return play;
}

/// What the control reads, with " | " between its lines.
inline std::string reading(const Driver& play, std::string_view control) {
    std::string text = play.texts(control);
    text.erase(0, text.find_first_not_of('\n'));
    text.erase(text.find_last_not_of('\n') + 1);
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, " | ");
    return text;
}

inline constexpr Page general1{"buttongeneral"}, general2{"buttongeneral", 2}, general3{"buttongeneral", 3};
inline constexpr Page controls1{"buttoncontrols"}, controls2{"buttoncontrols", 2}, controls3{"buttoncontrols", 3};
inline constexpr Page graphics1{"buttongfx"}, graphics2{"buttongfx", 2}, graphics3{"buttongfx", 3},
    graphics4{"buttongfx", 4};
inline constexpr Page modsPage{"buttonmods"}, audioPage{"buttonaudio"};
