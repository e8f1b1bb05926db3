#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/Constants.h"

/// The way that an end has yet to go along a drawn path, as saved games hold it: "N", "E", "S" or "W" for each move,
/// then "*", where the end completes its wall.
namespace WallPath {

struct Share {
    int startCell;
    std::string way;
};

/// The two ends of a pair start at the path's two ends and meet in the middle.
Share firstHalf(std::span<const int> cells);
Share secondHalf(std::span<const int> cells);
Share whole(std::span<const int> cells);

std::optional<C::Direction> nextDirection(std::string_view way);
bool isUsedUp(std::string_view way);

}
