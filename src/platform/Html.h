#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Colour.h"

namespace platform {

/// A stretch of text in one look. What it leaves open comes from the text's style.
struct TextRun {
    std::string text;
    std::optional<Colour> colour;
    std::optional<double> size;
    /// Added to the size.
    double sizeChange = 0;
    bool underline = false;

    bool operator==(const TextRun&) const = default;
};

/// Knows `<font color='#rrggbb' size='12'>` (or size '+2', '-2'), `<u>`, `<br>`, and `&nbsp;` `&lt;` `&gt;` `&amp;`.
/// All other markup stays as plain text, and blanks and line breaks are kept as they are.
std::vector<TextRun> parseHtml(std::string_view html);

/// HTML that shows the text literally.
std::string escapeHtml(std::string_view text);

/// The HTML in a colour.
std::string colouredHtml(std::string_view html, Colour colour);

}
