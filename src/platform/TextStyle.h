#pragma once

#include <string_view>

#include "platform/Colour.h"

namespace platform {

enum class Weight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, ExtraBold = 800, Black = 900 };
inline constexpr Weight allWeights[] = {Weight::Regular, Weight::Medium,    Weight::SemiBold,
                                        Weight::Bold,    Weight::ExtraBold, Weight::Black};
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set in the one font of the program.
struct TextStyle {
    /// The height of the em, in the units of the node or drawing.
    double size = 14;
    Colour colour = rgb(0x000000);
    Weight weight = Weight::Regular;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Breaks lines at the width of the box; inside a word only where the word is wider than the box.
    bool wrap = false;
    /// Sets the whole text smaller where it would not fit its box.
    bool shrinkToFit = false;
    double letterSpacing = 0;
    /// From baseline to baseline, as a multiple of the size.
    double lineHeight = 1.25;

    bool operator==(const TextStyle&) const = default;

    template <typename T>
    constexpr TextStyle with(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }
    constexpr TextStyle sized(double value) const { return with(&TextStyle::size, value); }
    constexpr TextStyle coloured(Colour value) const { return with(&TextStyle::colour, value); }
    constexpr TextStyle weighted(Weight value) const { return with(&TextStyle::weight, value); }
    constexpr TextStyle aligned(Align value) const { return with(&TextStyle::align, value); }
    constexpr TextStyle aligned(VerticalAlign value) const { return with(&TextStyle::verticalAlign, value); }
    constexpr TextStyle centred() const { return aligned(Align::Centre).aligned(VerticalAlign::Middle); }
    constexpr TextStyle wrapped() const { return with(&TextStyle::wrap, true); }
    constexpr TextStyle fitted() const { return with(&TextStyle::shrinkToFit, true); }
};

/// The width of one line of plain text.
double textWidth(std::string_view text, const TextStyle& style);

}
