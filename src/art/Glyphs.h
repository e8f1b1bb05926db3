#pragma once

#include <optional>
#include <string_view>

#include "platform/Drawing.h"

/// The lettering of the heads-up display, in game pixels.
namespace art {

inline constexpr int glyphFrames = 26;
inline constexpr platform::Size glyphSize{28, 24};
/// Glyphs and titles stand this far into their pictures, and the plate reaches this far past them.
inline constexpr int hudPadding = 7;

/// Only digits, ".", "%" and "+" have frames. The glowing one is the dark halo that goes under the plain one.
std::optional<int> glyphFrame(char character, bool glowing);
int glyphAdvance(char character);
platform::Drawing drawGlyph(int frame);

double hudTitleWidth(std::string_view title);
/// With its halo. It stands one pixel higher than a glyph, because a field draws it one lower.
platform::Drawing drawHudTitle(std::string_view title);
/// What a field stands on, to be legible on any floor or picture. The board shows through it.
platform::Drawing drawHudPlate(int textWidth);

}
