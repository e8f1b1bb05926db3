/*
 * Checks the catalogue of mods and the strings that combine their codes. A string has a normal
 * form, made by sortModString(), and presets are recognised by comparing with it exactly, so the
 * tests hold each preset to that form. They also tie the lists to each other: exclusions to known
 * codes, and presets to the rules they lead to.
 */
#include "rules/Mods.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/Rulebook.h"
#include "shared/Constants.h"

TEST(Mods, NormalFormSortsAndDropsWhatIsNotACode) {
    // Sorting goes by character, so digits come before letters: MI1 before MIN. Pieces of two
    // letters are dropped from a string with dashes, but "AB" alone comes back as it was given.
    const std::pair<const char*, const char*> cases[] = {
        {"INT-TRB-SEN", "INT-SEN-TRB"},
        {"MIN-MI1", "MI1-MIN"},
        {"BBB-50P-001", "001-50P-BBB"},
        {"INT-INT", "INT"},
        {"-INT--SEN-", "INT-SEN"},
        {"INTX-INT", "INTX"},
        {"AB-CD", ""},
        {"AB", "AB"},
        {"", ""},
    };
    for (const auto& [given, normal] : cases) EXPECT_EQ(C::sortModString(given), normal) << given;
}

TEST(Mods, TheCatalogueListsModsThenRoomsThenCourses) {
    const auto mods = C::MODS();
    ASSERT_EQ(mods.size(), 84u + 32 + 23);
    // Other lists are found by position: 84 mods fill places 0 to 83, the 32 rooms 84 to 115, and
    // the courses follow.
    EXPECT_EQ(mods[84].code + mods[84].title, "R7KRoom 2");
    EXPECT_EQ(mods[115].code + mods[115].title, "R13Room 99");
    EXPECT_EQ(mods.back().code + mods.back().title, "023Course 23");
    EXPECT_TRUE(mods.back().description.starts_with("Predefined stage entitled \""));

    std::set<std::string> codes;
    // insert() reports false for a code that is already in the set, so a duplicate fails and is
    // named.
    for (const Mod& mod : mods) EXPECT_TRUE(codes.insert(mod.code).second) << mod.code;
}

TEST(Mods, ExclusionsNameKnownModsAndWorkBothWays) {
    EXPECT_EQ(C::MODS_INCOMPABILITIES.size(), 41u);
    for (const auto& [first, second] : C::MODS_INCOMPABILITIES) {
        EXPECT_TRUE(C::findMod(first) && C::findMod(second)) << first << "-" << second;
    }
    // The pairs are searched on both sides, and the result has a fixed order, which this
    // comparison includes.
    EXPECT_EQ(C::modsExcludedBy("50P"), (std::vector<std::string_view>{"10P", "00P", "90P"}));
}

TEST(Mods, EveryPresetCanBeSwitchedOnAndStatesItsTrueGoal) {
    ASSERT_EQ(C::MOD_PRESETS.size(), 22u);
    for (const ModPreset& preset : C::MOD_PRESETS) {
        SCOPED_TRACE(preset.title);
        EXPECT_EQ(C::sortModString(preset.modStr), preset.modStr);
        // Whole-number division cuts the percentage off: 420 * 100 / 560 gives 75, for a
        // description that starts with "[75%]".
        const int percent = Rulebook(preset.modStr).getNumberOfClearedCellsNeededToCompleteALevel() * 100 / C::CELLS;
        EXPECT_TRUE(preset.description.starts_with("[" + std::to_string(percent) + "%]"));
        const ModSet mods(preset.modStr);
        for (const auto& [first, second] : C::MODS_INCOMPABILITIES) EXPECT_FALSE(mods.has(first) && mods.has(second));
    }
}

TEST(Mods, OnlyAPresetsExactStringIsShownByItsTitle) {
    EXPECT_EQ(C::makeModStringPresentableConvertToPresetTitleIfPreset("2WA-KEY"),
              "<font color='#444444'>The quick</font>");
    // The same two codes in the other order are no preset, so they appear one by one with a grey
    // dash between them.
    EXPECT_EQ(C::makeModStringPresentableConvertToPresetTitleIfPreset("KEY-2WA"),
              "KEY<font color='#888888'>-</font>2WA");
    EXPECT_EQ(C::makeModStringPresentableConvertToPresetTitleIfPreset(""), "");
    EXPECT_EQ(C::makeModStringPresentable("<u>"), "&lt;u&gt;");
}
