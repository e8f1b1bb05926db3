#pragma once

#include <bitset>
#include <span>
#include <string_view>

#include "platform/Chance.h"
#include "shared/Constants.h"

/// The cells that are black wall, by cell number.
using WallSet = std::bitset<C::CELLS>;

/// A small drawing with its top left cell. 'X' is a wall, '/' begins the next row and anything else is left open.
struct WallPiece {
    int column;
    int row;
    std::string_view rows;

    WallSet walls() const;
};

/// A piece repeated so that the whole looks the same after a half-turn.
struct StagePattern {
    enum class Symmetry {
        /// The piece and its half-turn about the chamber's centre.
        Turned,
        /// The piece and its mirror images in the three other quarters.
        Mirrored,
    };

    Symmetry symmetry;
    WallPiece piece;

    WallSet walls() const;
};

namespace StagePatterns {

/// What random stages are made of.
extern const std::span<const StagePattern> PATTERNS;

WallSet title();
/// A union of patterns drawn from the chance, with at least 56 walls, some in the border band and some outside it.
WallSet getRandomMap(platform::Chance& chance);
/// One of four lines that run inward from an edge, chosen by a number from 0 to below 1.
WallSet helpfulStart(double chance);
WallSet frame(int rows, int columns);

}
