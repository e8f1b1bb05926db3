/*
 * Declares yes-or-no questions about the balls in one zone of a level, each asked for one
 * appearance; the level comes by const reference, so asking is not meant to change it.
 */
#pragma once

#include <string_view>

#include "shared/Constants.h"

class Level;

/// Tests of the atoms that stand in a zone.
namespace C {

bool isOneOrMoreOfGivenBallAppearanceInHighlightedArea(const Level& level, std::string_view zone, Gfx kind);
bool isGivenNumberOrMoreOfBallAppearanceInHighlightedArea(const Level& level, std::string_view zone, Gfx kind,
                                                          int count);
bool isExactlyOneOfGivenBallAppearanceInHighlightedAreaAndNoOtherBallAppearance(const Level& level,
                                                                                std::string_view zone, Gfx kind);

}
