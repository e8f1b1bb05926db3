/*
 * Splits a small set of markup into runs of text that share a look, and writes such markup. The
 * parser eats its input from the front: each helper either removes what it recognised or leaves
 * the view alone, and whatever is no known tag counts as text. Open font tags form a stack of
 * looks, while underlining is counted apart from it, so the two may overlap.
 */
#include "platform/Html.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

struct Entity {
    std::string_view markup, text;
};

constexpr Entity entities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&amp;", "&"},  {"&nbsp;", "\u00a0"},
                               {"<br>", "\n"}, {"<br/>", "\n"}, {"<br />", "\n"}};
constexpr int largestSize = 127;

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<std::string_view> takeQuoted(std::string_view& text) {
    // The closing quote must be the same kind as the opening one; the other kind may stand inside
    // the value.
    if (!text.starts_with('\'') && !text.starts_with('"')) return std::nullopt;
    const std::size_t end = text.find(text.front(), 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view value = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return value;
}

bool applyColour(std::string_view value, TextRun& look) {
    look.colour = skip(value, "#") ? Colour::fromHex(value) : std::nullopt;
    return look.colour.has_value();
}

bool applySize(std::string_view value, TextRun& look) {
    const int sign = skip(value, "+") ? 1 : skip(value, "-") ? -1 : 0;
    // Starting at -1 makes an empty value fail the range test below, as does a second sign in
    // "+-5".
    double size = -1;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data(), end, size).ptr != end || !(size >= 0 && size <= largestSize)) return false;
    // "14" sets the size and clears any change from outside. "+2" keeps the size and sets the
    // change to 2; it replaces an outer change and is not added to it.
    if (sign == 0) look.size = size;
    look.sizeChange = sign * size;
    return true;
}

/// The look inside the font tag that the text begins with; none if it is anything else.
std::optional<TextRun> takeFontTag(std::string_view& html, TextRun look) {
    // Works on a copy, so a tag with an unknown attribute or a bad value leaves `html` whole, and
    // its characters are then read as text.
    std::string_view rest = html;
    if (!skip(rest, "<font")) return std::nullopt;
    while (!skip(rest, ">")) {
        if (skip(rest, " ")) continue;
        const auto apply = skip(rest, "color=") ? applyColour : skip(rest, "size=") ? applySize : nullptr;
        const auto value = takeQuoted(rest);
        if (!apply || !value || !apply(*value, look)) return std::nullopt;
    }
    html = rest;
    return look;
}

std::string_view takeText(std::string_view& html) {
    for (const Entity& entity : entities) {
        if (skip(html, entity.markup)) return entity.text;
    }
    // The search starts at the second character, so at least one is taken even if it is a "<" that
    // opens no known tag. That is what lets the loop in `parseHtml` end.
    const std::string_view text = html.substr(0, html.find_first_of("<&", 1));
    html.remove_prefix(text.size());
    return text;
}

void appendText(std::vector<TextRun>& runs, const TextRun& look, std::string_view text) {
    const auto looksTheSame = [&look](const TextRun& run) {
        return run.colour == look.colour && run.size == look.size && run.sizeChange == look.sizeChange &&
               run.underline == look.underline;
    };
    // Pieces with the same look join: "a&lt;b" arrives in three parts and makes one run, "a<b".
    if (runs.empty() || !looksTheSame(runs.back())) runs.push_back(look);
    runs.back().text += text;
}

}

std::vector<TextRun> parseHtml(std::string_view html) {
    // The stack begins with the default look.
    std::vector<TextRun> runs, fonts(1);
    int underlines = 0;
    while (!html.empty()) {
        if (const auto font = takeFontTag(html, fonts.back())) {
            fonts.push_back(*font);
        } else if (skip(html, "</font>")) {
            // The default look stays, so a stray closing tag does no harm and `back` is valid
            // throughout.
            if (fonts.size() > 1) fonts.pop_back();
        } else if (skip(html, "<u>")) {
            ++underlines;
        } else if (skip(html, "</u>")) {
            underlines = std::max(0, underlines - 1);
        } else {
            // Set afresh before each piece, since the count may have changed after this look was
            // pushed.
            fonts.back().underline = underlines > 0;
            appendText(runs, fonts.back(), takeText(html));
        }
    }
    return runs;
}

// `parseHtml` turns the result back into the same text.
std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char character : text) {
        switch (character) {
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '&': html += "&amp;"; break;
        default: html += character;
        }
    }
    return html;
}

// The markup goes in as it is, so plain text must pass through `escapeHtml` first.
std::string colouredHtml(std::string_view html, Colour colour) {
    return "<font color='#" + colour.hex() + "'>" + std::string(html) + "</font>";
}

}
