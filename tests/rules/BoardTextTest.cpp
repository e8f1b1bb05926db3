/*
 * Checks the text form of a saved board by building a play from a text and exporting it again. The
 * text is a header from T to t with one letter for each atom's kind, followed by one letter for
 * each cell. resumingText() goes in, textOf() comes out, and the tests compare the two for sound,
 * odd and unusable texts.
 */
#include <gtest/gtest.h>

#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"
#include "rules/GridRepresentator.h"
#include "support/Driver.h"

namespace {

std::string padded(std::string cells) {
    // Fills up with empty cells to the size of a board. The header must be added afterwards, or it
    // would be counted as cells.
    cells.resize(C::CELLS, ' ');
    return cells;
}

Driver resumingText(const std::string& text, int atoms, const std::string& mods = "") {
    SavedGame saved;
    saved.board = text;
    // The number of atoms is saved apart from the text, so the two can disagree, which the tests
    // below use.
    saved.numberOfBalls = atoms;
    saved.modStr = mods;
    return Driver::resuming(saved);
}

std::string textOf(const Driver& play) {
    return GridRepresentator::doExport(play.level().playArea().grid);
}

}

TEST(BoardText, EveryKindAndHeadingComesBack) {
    using namespace C;
    // One letter gives both the colour of an end and its heading, so four rows of four cover all
    // sixteen. The nine kinds in the header match the nine atoms at the end of the cells.
    const std::pair<const char*, std::array<Direction, 4>> ends[] = {
        {"nsyg", {DIRECTION_NORTH, DIRECTION_SOUTH, DIRECTION_NORTH, DIRECTION_SOUTH}},
        {"wezh", {DIRECTION_WEST, DIRECTION_EAST, DIRECTION_WEST, DIRECTION_EAST}},
        {"fjlp", {DIRECTION_SOUTH, DIRECTION_NORTH, DIRECTION_SOUTH, DIRECTION_NORTH}},
        {"ikmq", {DIRECTION_EAST, DIRECTION_WEST, DIRECTION_EAST, DIRECTION_WEST}},
    };
    for (const auto& [letters, headings] : ends) {
        const std::string text = "TFMQOruDAot" + padded(std::string(letters) + "RBYGX abcdabcda");
        auto play = resumingText(text, 9, "2WA");
        EXPECT_EQ(textOf(play), text);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(play.level().playArea().end(allEndColours[i])->direction(), headings[i]);
    }
}

TEST(BoardText, AnOddTextStillGivesASoundBoard) {
    // Missing or unknown kinds become o, and surplus ones are dropped. Unknown cells become empty,
    // and a short text is filled up. Atoms follow the lower of the two counts: 5 announced and one
    // found leaves one, 2 announced and three found leaves two.
    const struct {
        std::string text;
        int atoms;
        std::string becomes;
    } cases[] = {
        {padded("a b"), 2, "Toot" + padded("a b")},
        {"TOt" + padded("a b"), 2, "TOot" + padded("a b")},
        {"T?OOOt" + padded("a b"), 2, "ToOt" + padded("a b")},
        {"Toot"
         "a?Xb",
         2, "Toot" + padded("a Xb")},
        {"Tot" + padded("a"), 5, "Tot" + padded("a")},
        {"Tooot" + padded("a b c"), 2, "Toot" + padded("a b")},
    };
    for (const auto& [text, atoms, becomes] : cases) {
        auto play = resumingText(text, atoms);
        EXPECT_EQ(textOf(play), becomes);
        play.keyFrames(3);
        // After some moves, the atoms found on the cells must still match the list of balls.
        EXPECT_EQ(play.atoms().size(), play.level().playArea().balls().size()) << text;
    }
}

TEST(BoardText, AWallSavedWhileItsEndWasCrashingIsLeftOut) {
    // There is no red end in the text, so the red walls go; the blue ones keep theirs, e, and
    // stay.
    auto play = resumingText("Toot" + padded("RRRc BBe a"), 2);
    EXPECT_EQ(textOf(play), "Toot" + padded("   c BBe a"));
}

TEST(BoardText, ATextThatNoLevelCanBeBuiltFromIsRefused) {
    using GridRepresentator::countAtomsIfUsable;
    // Refused are no text, no atom, two ends of the same colour (n and w are both red), and a
    // yellow end without leave for it.
    for (const char* text : {"", "TootXX", "Totanw", "Totay"}) EXPECT_FALSE(countAtomsIfUsable(text, false)) << text;
    // This atom stands one past the last cell, so it does not count.
    EXPECT_FALSE(countAtomsIfUsable("Tot" + padded("") + "a", false));
    EXPECT_EQ(countAtomsIfUsable("Totayd", true), 2);
}
