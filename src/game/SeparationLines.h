#pragma once

#include "platform/Colour.h"
#include "platform/Geometry.h"

class LevelLayers;
class PlayArea;

/// Joins every two atoms of one colour, when a level that asks to keep the colours apart has ended.
void drawLinesBetweenBalls(LevelLayers& layers, const PlayArea& playArea, bool won);

/// A dashed line that keeps clear of the atoms at its two ends.
void drawSeparationLine(LevelLayers& layers, platform::Point from, platform::Point to, platform::Colour colour,
                        bool thick);
