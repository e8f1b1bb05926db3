#pragma once

#include <string>
#include <vector>

#include "game/SavedGame.h"
#include "shared/Constants.h"

/// A cell, as (column, row).
struct Spot {
    int column = 0, row = 0;

    int cell() const { return row * C::COLUMNS + column; }
    auto operator<=>(const Spot&) const = default;
};

/// A level in mid-play, described by what stands in it.
struct Board {
    struct Atom {
        Spot at;
        C::Direction heading = C::DIRECTION_SOUTH_EAST;
        C::Gfx kind = C::GFX_BALL;
    };
    /// Black from one corner to the other, both included.
    struct Wall {
        Spot from, to;
    };

    std::vector<Atom> atoms;
    std::vector<Wall> walls;
    std::string mods;
    int level = 1;
    int lives = 5;

    /// The record that resumes it; change its members for anything else.
    SavedGame saved() const;
};
