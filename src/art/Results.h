#pragma once

#include "art/Theme.h"
#include "platform/Drawing.h"

/// The marks and surfaces of the screens that show records and scores.
namespace art {

namespace mark {

/// A record's value that another profile beats.
inline constexpr Rgb beaten = 0x993333;
/// An old value that the new record beats.
inline constexpr Rgb superseded = 0x999999;
inline constexpr Rgb completedSoft = 0x55cc55;

}

/// The tab that says whose record a block shows.
enum class Seal { Plain, Old, First, New };
inline constexpr double sealHeight = 20;
inline constexpr double sealIndent = 12;

/// It reaches `sealIndent` to the left of its origin, where its text begins.
platform::Drawing drawSeal(Seal seal, double width);
platform::Drawing drawSealEnd(Seal seal);
/// Stands for a record block while it is dragged.
platform::Drawing drawDraggedBlock(platform::Size size);
/// A medal for the first three rows of a table, and a plain number for the others.
platform::Drawing drawRank(int rank, platform::Point centre);

}
