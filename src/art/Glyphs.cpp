/*
 * Draws the lettering of the display and the plate behind it. A character's frame is its place in
 * one of two strings that fill each other's gaps, so glyphFrame() and drawGlyph() depend on the
 * same strings. Titles are drawn whole from their text instead, in a smaller style. Glyphs and
 * titles start hudPadding from the left, and the plate adds that much on both sides.
 */
#include "art/Glyphs.h"

#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

constexpr std::string_view glowingOrder = "1234567890          . % + ";
constexpr std::string_view plainOrder = "          1234567890 . % +";

constexpr double plateHeight = 21, middle = plateHeight / 2;

constexpr TextStyle valueStyle = TextStyle{.size = 16, .weight = Weight::Bold}.centred();
constexpr TextStyle titleStyle{.size = 13, .weight = Weight::SemiBold, .verticalAlign = VerticalAlign::Middle};

Drawing halo(const Path& letters) {
    return Drawing().stroke(letters, play::ink.withAlpha(0.3), 2.4).fill(letters, play::ink.withAlpha(0.3));
}

}

std::optional<int> glyphFrame(char character, bool glowing) {
    const std::size_t frame = (glowing ? glowingOrder : plainOrder).find(character);
    // Spaces are filler in both strings, so find() would return a frame for one.
    if (character == ' ' || frame == std::string_view::npos) return std::nullopt;
    return static_cast<int>(frame);
}

int glyphAdvance(char character) {
    switch (character) {
    case ' ':
    case '.': return 6;
    case '+': return 13;
    case '%': return 17;
    // Digits share one advance, so a number keeps its width as its digits change.
    default: return 11;
    }
}

Drawing drawGlyph(int frame) {
    // Expects 0 to 25. Frame 2 is the glowing 3; frame 12 is a space in the first string, so it is
    // the plain 3.
    const bool glowing = glowingOrder[frame] != ' ';
    const std::string_view character = (glowing ? glowingOrder : plainOrder).substr(frame, 1);
    const Path letter = textPath(character, valueStyle, {hudPadding + glyphAdvance(character[0]) / 2.0, middle});
    return glowing ? halo(letter) : Drawing().fill(letter, play::white);
}

double hudTitleWidth(std::string_view title) {
    // Has to measure in the style that drawHudTitle() draws in, or the width would not fit the
    // title.
    return textWidth(title, titleStyle);
}

Drawing drawHudTitle(std::string_view title) {
    // Smaller letters, centred on the same line, would stand above the digits' baseline.
    constexpr double drop = (valueStyle.size - titleStyle.size) * 0.36;
    const Path letters = textPath(title, titleStyle, {hudPadding, middle + drop - 1});
    return halo(letters).fill(letters, play::glow.mixed(play::white, 0.5));
}

Drawing drawHudPlate(int textWidth) {
    const Rect plate{0, 0, textWidth + 2.0 * hudPadding, plateHeight};
    return Drawing()
        .fill(Path::roundedRect(plate, 6), play::navy.withAlpha(0.82))
        .stroke(Path::roundedRect(plate.grown(-0.5), 5.5), play::white.withAlpha(0.14), 1);
}

}
