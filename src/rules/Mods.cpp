/*
 * Answers questions about mod codes and mod strings: it looks codes up in the catalogue, finds the
 * partners a mod shuts out, and splits, sorts and displays strings such as "INT-SEN". Sorting
 * comes before any preset lookup, since presets are compared by their exact text. The views
 * returned by codesOf point into the caller's string, which must outlive them.
 */
#include "rules/Mods.h"

#include <algorithm>
#include <map>

#include "platform/Html.h"

namespace {

// Each pair is listed once, in either order, because modsExcludedBy looks at both sides.
constexpr ModExclusion exclusions[] = {
    {"LIM", "XTR"}, {"LIM", "LIV"}, {"XTR", "LIV"}, {"STR", "SSS"}, {"HRD", "ESY"}, {"50P", "10P"}, {"XTR", "IMM"},
    {"ETE", "IMM"}, {"ETE", "SSS"}, {"BBB", "KEY"}, {"FRE", "HUG"}, {"PL1", "MI1"}, {"T10", "SSS"}, {"T10", "STR"},
    {"T10", "T20"}, {"T10", "T30"}, {"T10", "T90"}, {"T20", "SSS"}, {"T20", "STR"}, {"T20", "T30"}, {"T20", "T90"},
    {"T30", "SSS"}, {"T30", "STR"}, {"T30", "T90"}, {"T90", "SSS"}, {"T90", "STR"}, {"WAL", "DRA"}, {"WAL", "ONE"},
    {"WAL", "2WA"}, {"S25", "S50"}, {"S25", "S75"}, {"S25", "S99"}, {"S50", "S75"}, {"S50", "S99"}, {"S75", "S99"},
    {"00P", "10P"}, {"00P", "50P"}, {"00P", "90P"}, {"10P", "90P"}, {"50P", "90P"}, {"WAL", "REA"},
};

}

constinit const std::span<const ModExclusion> C::MODS_INCOMPABILITIES = exclusions;

// The pointer leads into the catalogue itself, so it stays valid while the game runs.
const Mod* C::findMod(std::string_view code) {
    const auto mods = MODS();
    const auto found = std::ranges::find(mods, code, &Mod::code);
    return found == mods.end() ? nullptr : &*found;
}

std::vector<std::string_view> C::modsExcludedBy(std::string_view code) {
    std::vector<std::string_view> partners;
    for (const ModExclusion& pair : MODS_INCOMPABILITIES) {
        if (pair.first == code) partners.push_back(pair.second);
        if (pair.second == code) partners.push_back(pair.first);
    }
    return partners;
}

std::vector<std::string_view> C::codesOf(std::string_view modStr) {
    std::vector<std::string_view> codes;
    // The next start is one past the dash after the last piece. "INT-SEN" gives pieces at 0 and 4,
    // then 8 ends the loop. Without a further dash, substr cuts the oversized count to the end of
    // the string.
    for (std::size_t start = 0; start < modStr.size(); start += codes.back().size() + 1)
        codes.push_back(modStr.substr(start, modStr.find('-', start) - start));
    return codes;
}

std::string C::sortModString(std::string_view modStr) {
    constexpr std::size_t codeLength = 3;
    // A string without a dash comes back unchanged, even when it is shorter than a code.
    if (modStr.find('-') == std::string_view::npos) return std::string(modStr);

    std::map<std::string_view, std::string_view> firstPieceByCode;
    for (const std::string_view piece : codesOf(modStr))
        if (piece.size() >= codeLength) firstPieceByCode.emplace(piece.substr(0, codeLength), piece);

    std::string sorted;
    for (const auto& [code, piece] : firstPieceByCode) {
        if (!sorted.empty()) sorted += '-';
        sorted += piece;
    }
    return sorted;
}

const ModPreset* C::findPreset(std::string_view modStr) {
    const auto found = std::ranges::find(MOD_PRESETS, modStr, &ModPreset::modStr);
    return found == MOD_PRESETS.end() ? nullptr : &*found;
}

std::optional<std::string_view> C::getPresetTitle(std::string_view modStr) {
    const ModPreset* preset = findPreset(modStr);
    return preset ? std::optional(preset->title) : std::nullopt;
}

std::string C::makeModStringPresentable(std::string_view modStr) {
    // Escaping comes first; afterwards it would also escape the font tags added below.
    std::string html;
    // Mod strings also come from the stored play history, which may hold anything.
    for (const char character : platform::escapeHtml(modStr)) {
        if (character == '-')
            html += "<font color='#888888'>-</font>";
        else
            html += character;
    }
    return html;
}

std::string C::makeModStringPresentableConvertToPresetTitleIfPreset(std::string_view modStr) {
    const auto title = getPresetTitle(modStr);
    return title ? "<font color='#444444'>" + std::string(*title) + "</font>" : makeModStringPresentable(modStr);
}
