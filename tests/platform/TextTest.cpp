/*
 * Checks text on its way from markup to pixels: which HTML becomes styled runs, how a Text wraps,
 * shrinks and kerns in its box, what an input field makes of keys, clicks and pastes, and how
 * numbers round and print. Most layout checks compare one Text with another, because exact sizes
 * depend on the font. The input field test works through a single field, so each of its steps
 * starts from the text and caret that the one before left.
 */
#include "platform/InputField.h"
#include "platform/Numbers.h"
#include "platform/OnADevice.h"

using namespace platform;
using Typing = OnADevice;

TEST(Html, OnlyTheSubsetIsMarkup) {
    // A closing font tag with nothing to close disappears. An unknown tag or attribute, a size
    // such as 1e99, an unfinished tag and an entity outside the subset stay in the text exactly as
    // written.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b&nbsp;c", "a\nb\u00a0c"},
        {"<font color=\"#ff0000\" size='+2'><u>x</u></font></font>y", "xy"},
        {"<img src='app:/ZVC.mem'><b>x</b>", "<img src='app:/ZVC.mem'><b>x</b>"},
        {"<font face='x'>a", "<font face='x'>a"},
        {"<font size='1e99'><font color='#ff", "<font size='1e99'><font color='#ff"},
        {"1 < 2 & 3 &copy;", "1 < 2 & 3 &copy;"},
    };
    Text text;
    for (const auto& [html, shown] : cases) {
        text.setHtml(html);
        EXPECT_EQ(text.text(), shown);
        text.setHtml(escapeHtml(html));
        EXPECT_EQ(text.text(), html);
    }
}

TEST(Html, FontsNest) {
    // The inner font names a size alone, so b keeps the outer blue; c is back to blue at the
    // default size, and d has neither.
    const std::vector<TextRun> expected{
        {"a", rgb(0x0000ff)}, {"b", rgb(0x0000ff), 9, 0, true}, {"c", rgb(0x0000ff)}, {"d"}};
    EXPECT_EQ(parseHtml("<font color='#0000ff'>a<font size='9'><u>b</u></font>c</font>d"), expected);
}

TEST(Texts, WrapAndShrinkIntoTheirBox) {
    const std::string words = "Fence the atoms in, one wall at a time";
    const Text line({}, {}, words);
    const Text wrapped(TextStyle{}.wrapped(), {0, 0, 100, 0}, words);
    const Text fitted(TextStyle{}.wrapped().fitted(), {0, 0, 100, 30}, words);
    EXPECT_NEAR(line.textWidth(), 250, 15) << "layouts rely on the one font";
    EXPECT_LE(wrapped.textWidth(), 100);
    EXPECT_EQ(wrapped.textHeight(), 3 * line.textHeight());
    EXPECT_LE(fitted.textWidth(), 100.001);
    EXPECT_LE(fitted.textHeight(), 30.001);
    EXPECT_GT(fitted.textHeight(), 20);
}

TEST(Texts, ShrinkToTheLargestStepThatFits) {
    const TextStyle style = TextStyle{}.wrapped();
    const Size box{120, 60};
    // Short paragraphs too, whose lines do not join when they get wider: they need a smaller step than the height's
    // usual fall with the square of the scale foretells.
    for (const std::string words : {"Fence the atoms in, one wall at a time. ", "Fence the atoms in,\none wall.\n"})
        for (const std::size_t repeats : {1, 2, 4, 8, 12, 16, 40}) {
            std::string text;
            for (std::size_t repeat = 0; repeat < repeats; ++repeat) text += words;
            // Step by step, from the largest: the first scale whose wider lines fit, or the smallest.
            double expected = 1;
            // Text at scale s is laid out at full size in a box widened by 1 / s: at 0.5, the 120
            // by 60 box becomes 240 wide and the lines may be 120 high. Each call overwrites
            // expected, so the last scale tried decides.
            const auto fitsAt = [&](double scale) {
                const Text wider(style, {0, 0, box.width / scale, 0}, text);
                const double room = std::min(box.width / wider.textWidth(), box.height / wider.textHeight());
                expected = std::min(scale, room);
                return room >= scale;
            };
            if (!fitsAt(1)) {
                double scale = 1;
                // The steps run 0.96, 0.9216 and so on, and end at the 30th at the latest, the
                // first at or below 0.3. If even that does not fit, expected is the smaller room.
                do scale *= 0.96;
                while (!fitsAt(scale) && scale > 0.3);
            }
            const Text fitted(style.fitted(), {0, 0, box.width, box.height}, text);
            EXPECT_NEAR(fitted.shrinkage(), expected, 1e-9) << repeats << " times " << words;
        }
}

TEST(Texts, AreLaidOutAfreshForEveryStyleBoxAndColour) {
    const std::string words = "Fence the atoms in";
    EXPECT_NEAR(textWidth(words, TextStyle{}.sized(28)), 2 * textWidth(words, {}), 1);
    const Text narrow(TextStyle{}.wrapped(), {0, 0, 60, 0}, words), wide(TextStyle{}.wrapped(), {0, 0, 400, 0}, words);
    EXPECT_GT(narrow.textHeight(), 2 * wide.textHeight());

    // Both calls below share words, style and box and differ in colour alone, so a layout kept
    // from the first must not lend its colour to the second.
    const auto dominantChannel = [](const char* html) {
        Text text(TextStyle{}.sized(40), {0, 0, 100, 50});
        text.setHtml(html);
        Bitmap picture(100, 50);
        picture.draw(text);
        double red = 0, blue = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) {
                red += picture.pixel(x, y).r, blue += picture.pixel(x, y).b;
            }
        }
        return red > blue ? 'r' : 'b';
    };
    EXPECT_EQ(dominantChannel("<font color='#ff0000'>Atom</font>"), 'r');
    EXPECT_EQ(dominantChannel("<font color='#0000ff'>Atom</font>"), 'b');
}

TEST(Texts, ShowTheCharactersTheyHoldAndKeepTheirKerning) {
    const struct {
        const char* whole;
        std::vector<const char*> pieces;
    } cases[] = {
        {"896x480", {"896", "x", "480"}},
        {"Rendering at: 1792x960", {"Rendering at: 1792", "x", "960"}},
        {"Left -> Right", {"Left -", ">", " Right"}},
    };
    for (const Weight weight : allWeights) {
        const TextStyle style = TextStyle{}.weighted(weight);
        const auto width = [&](const char* text) { return textWidth(text, style); };
        for (const auto& [whole, pieces] : cases) {
            double sum = 0;
            for (const char* piece : pieces) sum += width(piece);
            EXPECT_NEAR(width(whole), sum, 0.01) << whole << " at weight " << int(weight);
        }
        EXPECT_LT(width("AV"), width("A") + width("V") - 0.5) << "pairs are still kerned at weight " << int(weight);
    }
}

TEST_F(Typing, AFieldEditsCharactersNotBytes) {
    auto& field = root.add<InputField>(TextStyle{}, Rect{0, 0, 200, 30});
    field.maxChars = 8;
    inputs.pressKey({Key{'B'}, "b"});
    clickAt({100, 15});
    inputs.pressKey({.key = Key{'B'}, .text = "b", .repeat = true});
    EXPECT_EQ(field.text(), "") << "that key was held from before";

    // Backspace takes the accent, Shift+Left selects ë and Ctrl+X cuts it, each a single character
    // of two bytes. The control characters that come with Ctrl+X and Enter must not end up in the
    // field.
    inputs.type("Zoë´");
    inputs.pressKey({Key::Backspace});
    inputs.pressKey({.key = Key::Left, .shift = true});
    inputs.pressKey({.key = Key{'X'}, .text = "\x18", .ctrl = true});
    inputs.pressKey({Key::Enter, "\r"});
    EXPECT_EQ(field.text(), "Zo");
    EXPECT_EQ(machine.clipboardText, "ë");

    // Two of the 8 characters are taken, so six of the paste fit: é, the line break and long.
    machine.clipboardText = "é\nlong paste";
    inputs.pressKey({Key::Home});
    inputs.pressKey({.key = Key{'V'}, .ctrl = true});
    EXPECT_EQ(field.text(), "é\nlongZo") << "a line break is the program's to take";

    // The drag past the right edge selects everything. A was not held when the field got the
    // focus, so its repeat types and replaces the selection.
    inputs.movePointer({1, 15});
    inputs.press(MouseButton::Left);
    inputs.movePointer({500, 15});
    inputs.release(MouseButton::Left);
    inputs.pressKey({.key = Key{'A'}, .text = "a", .repeat = true});
    EXPECT_EQ(field.text(), "a");

    field.visible = false;
    inputs.pressKey({Key{'B'}, "b"});
    EXPECT_EQ(field.text(), "a");
}

TEST(Numbers, HalvesGoUpAndNothingOverflows) {
    // Halves go towards positive infinity, where std::round would give -3 for -2.5.
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(truncate(-2.9), -2);
    // Casting NaN or 1e300 straight to int is undefined behaviour, so these must yield 0 and the
    // nearest limit.
    EXPECT_EQ(roundHalfUp(std::nan("")), 0);
    EXPECT_EQ(truncate(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(numberText(1.1) + " " + numberText(2) + " " + numberText(-0.0), "1.1 2 0");
}

TEST(Texts, CharactersThatNoFontHasDoNoHarm) {
    const Text text({}, {}, "\xc2\xde\x99\xc1\xc3\xc1\x91\x87\n");
    Bitmap picture(100, 40);
    picture.draw(text);
    EXPECT_GT(text.textWidth(), 0);
}
