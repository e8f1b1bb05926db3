#pragma once

#include "platform/Drawing.h"

namespace art {

enum class Symbol {
    Play,
    Gauge,
    Trophy,
    Door,
    Person,
    Question,
    Sliders,
    Cross,
    Tick,
    Left,
    Right,
    Plus,
    Minus,
    Flask,
    Wall,
    Podium,
    Atom
};

/// A one-colour sign in a square of that side.
platform::Drawing drawSymbol(Symbol symbol, platform::Point centre, double side, platform::Colour colour);
/// The sign on a navy plate of that side.
platform::Drawing drawBadge(Symbol symbol, platform::Point centre, double side);

}
