#pragma once

#include <array>

#include "menus/widgets/Button.h"

/// A slim bar that sits in the gap between the two words of the title on the first board, and is no wider than the
/// middle letters, so that a new player can read the title around it.
struct SelectProfileLayout {
    using Rect = platform::Rect;
    static constexpr double pitch = 110;
    static constexpr platform::Size size{3 * pitch + 112, 30};

    Button* addButton(int number, Button::Style style) {
        return &root.add<Button>("button" + std::to_string(number), Rect{4.0 + (number - 1) * pitch, 3, 104, 24}, "",
                                 style);
    }

    platform::Node& root;
    /// By profile id; the guest is last.
    std::array<Button*, 4> buttons{addButton(1, Button::Style::Strong), addButton(2, Button::Style::Strong),
                                   addButton(3, Button::Style::Strong), addButton(4, Button::Style::Plain)};
};
