#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A rule variant that the player switches on or off. The texts are plain, not HTML.
struct Mod {
    std::string code;
    std::string title;
    std::string description;
};

/// Switching either mod on switches the other off.
struct ModExclusion {
    std::string_view first;
    std::string_view second;
};

struct ModPreset {
    std::string_view title;
    /// In normal form.
    std::string_view modStr;
    /// Begins with the share of the chamber to clear, in square brackets.
    std::string_view description;
};

namespace C {

/// The game's own mods, then the rooms that have a rule of their own, then the courses.
std::span<const Mod> MODS();
/// The row from which mods are listed only on request. It is that of IGN, which matters only with a course.
inline constexpr std::size_t roomModsStartIndex = 83;
/// Null for a code that is not in the catalogue.
const Mod* findMod(std::string_view code);

extern const std::span<const ModExclusion> MODS_INCOMPABILITIES;
/// The mods that switching this one on switches off, in the order of the table.
std::vector<std::string_view> modsExcludedBy(std::string_view code);

extern const std::span<const ModPreset> MOD_PRESETS;

/// The codes of a mod string, in its order.
std::vector<std::string_view> codesOf(std::string_view modStr);
/// The normal form of a mod string: ascending codes joined by "-", each once.
std::string sortModString(std::string_view modStr);
/// Null unless a preset has exactly this mod string.
const ModPreset* findPreset(std::string_view modStr);
/// The title of the preset with exactly this mod string.
std::optional<std::string_view> getPresetTitle(std::string_view modStr);

/// HTML, with the dashes greyed.
std::string makeModStringPresentable(std::string_view modStr);
std::string makeModStringPresentableConvertToPresetTitleIfPreset(std::string_view modStr);

}
