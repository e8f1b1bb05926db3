#pragma once

#include <array>

#include "menus/widgets/Button.h"

struct SelectProfileLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{640, 148};

    Button* addButton(int number, Button::Style style) {
        return &root.add<Button>("button" + std::to_string(number), Rect{12.0 + (number - 1) * 156, 76, 148, 60}, "",
                                 style, art::Symbol::Person);
    }

    platform::Node& root;
    Label& title = root.add<Label>("title", Rect{12, 10, 616, 34}, art::lettering::title.centred(), "Who is playing?");
    Label& note = root.add<Label>("note", Rect{12, 44, 616, 20}, art::lettering::note.centred(),
                                  "Each profile keeps its own settings, records and unfinished game.");
    /// By profile id; the guest is last.
    std::array<Button*, 4> buttons{addButton(1, Button::Style::Strong), addButton(2, Button::Style::Strong),
                                   addButton(3, Button::Style::Strong), addButton(4, Button::Style::Plain)};
};
