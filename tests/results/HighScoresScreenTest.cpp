/*
 * Drives the high score screen as a player would and compares the texts, colours and cards that it
 * shows. Several tests hand their table entries to viewing(), which stores them and opens the
 * screen from the main menu; rowOf() then gives the points to click or drag to, and firstLines()
 * cuts the empty rows off a list's text. The last two tests fill the tables by playing games to
 * their end instead, so they also cover what the screen shows straight after a game.
 */
#include <gtest/gtest.h>

#include "results/Endings.h"
#include "rules/Mods.h"

namespace {

using Array = Value::Array;

constexpr platform::Millis second = 1000, day = 86'400 * second;
constexpr char today[] = "Today's High Scores", thisWeek[] = "This Week's High Scores",
               thisMonth[] = "Monthly High Scores";

// Builds a table entry in its stored form, where the position of a slot is its meaning, so the
// order must not change. The age is taken off the present time: 0 is an entry made just now, and a
// negative age gives a date in the future.
Value entry(int score, const char* name, int profileId, platform::Millis age) {
    return Array{score, name, 10, 3, 650, 5000, 7.5, platform::wallClockMs() - age, 12, profileId, 40};
}

/// The keys are a table's word and a row, such as "HOF0".
Driver viewing(const std::function<std::map<std::string, Value>()>& entries) {
    // The entries come from a callback because entry() reads the wall clock: it must run once the
    // driver has started, and the values must be in storage before the click opens the screen.
    Driver play = Driver::atMainMenu();
    for (const auto& [key, value] : entries()) play.app().storage().memory().put("highScore" + key, value);
    play.click("buttonhighscores");
    return play;
}

platform::Point rowOf(const Driver& play, std::string_view list, int row) {
    // The list must be on the screen already, as the result of find() is used unchecked.
    const platform::Node& cover = *play.find(list);
    // A list's cover is 15 rows high, and half a row is added to hit the middle of one: row 1 lies
    // at 1.5 / 15, a tenth of the way down.
    return cover.toStage({100, cover.hitArea->height * (row + 0.5) / 15});
}

std::string firstLines(const std::string& text) {
    // With nothing but line ends, or no text at all, the search gives npos; adding 1 wraps it to
    // 0, so the result is empty.
    return text.substr(0, text.find_last_not_of('\n') + 1);
}

TEST(HighScoresScreen, MarksTheYoungestOwnEntryAndStartsOnTheLongestListThatHoldsIt) {
    auto play = viewing([]() -> std::map<std::string, Value> {
        const Value older = entry(20'000, "older", 0, 2 * day), youngest = entry(500, "mine", 0, second);
        // This is the newest entry of all but belongs to profile 1, so it must stay unmarked. Its
        // name holds markup, which has to appear letter for letter.
        const Value others = entry(900, "<font size='40'>&lt;", 1, 0);
        return {{"HOF0", older},      {"HOF1", others},      {"HOF2", youngest},
                {"Daily0", youngest}, {"Weekly0", youngest}, {"Monthly0", older}};
    });
    EXPECT_EQ(firstLines(marked(play, "hofscores")), "20 000\n900\n[0000ff]500");
    EXPECT_EQ(firstLines(marked(play, "hofnames")), "older\n<font size='40'>&lt;\n[0000ff]mine");
    // The month's list holds just the older entry, so the week's is the longest of the right lists
    // with the marked one in it.
    EXPECT_EQ(play.texts("righttitle"), thisWeek);
    EXPECT_EQ(firstLines(marked(play, "weeklylevels")), "[0000ff]LVL 10");
}

TEST(HighScoresScreen, ALevelReadsAsStoredUpToFiftyAndTheEndAbove) {
    const auto levelled = [](int score, int level) {
        // The slots are copied out, one is changed and the whole is wrapped again, which leaves
        // the other slots as entry() made them.
        Value::Array slots = entry(score, "x", 1, second).array();
        slots[C::HIGHSCORE_MADE_IT_TO_LEVEL] = level;
        return Value(slots);
    };
    auto play = viewing([&]() -> std::map<std::string, Value> {
        return {{"HOF0", levelled(400, 51)},   {"HOF1", levelled(300, 50)},  {"HOF2", levelled(200, 1)},
                {"HOF3", levelled(100, 0)},    {"Daily0", levelled(100, 0)}, {"Weekly0", levelled(100, 0)},
                {"Monthly0", levelled(100, 0)}};
    });
    EXPECT_EQ(firstLines(play.texts("hoflevels")), "END\nLVL 50\nLVL 1\nLVL 0");
    EXPECT_EQ(firstLines(play.texts("weeklylevels")), "LVL 0");
}

TEST(HighScoresScreen, TheRightListWrapsAndChangesByItselfUntilItIsTouched) {
    auto play =
        Driver::atMainMenu({.configure = [](Profile& a) { a.set(setting::autoChangeBetweenHighScores, true); }});
    play.click("buttonhighscores");
    // The two waits fall on either side of the change at five seconds: 4900 ms is still too early,
    // 5000 ms in all is reached during the next 200.
    play.wait(4900);
    EXPECT_EQ(play.texts("righttitle"), today);
    EXPECT_TRUE(play.find("rightarrow") && !play.find("leftarrow"));
    play.wait(200);
    EXPECT_EQ(play.texts("righttitle"), thisWeek);

    // Going left from the week leads to today, and once more wraps round to the month.
    for (const char* title : {today, thisMonth}) {
        play.click("lefttitlecover");
        EXPECT_EQ(play.texts("righttitle"), title);
    }
    // Going right from the month wraps to today. The list then stays there for longer than five
    // seconds, since a click on a title ends the changing.
    play.click("righttitlecover");
    play.wait(5100);
    EXPECT_EQ(play.texts("righttitle"), today);

    play.key(platform::Key::Enter);
    play.click("buttonhighscores");
    // The screen has been opened afresh, so the changing would run again; a click on the list
    // itself must end it too.
    play.click("coverweek");
    play.wait(5100);
    EXPECT_EQ(play.texts("righttitle"), today);
}

TEST(HighScoresScreen, TheRowUnderTheReleaseOpensItsCard) {
    auto play = viewing([]() -> std::map<std::string, Value> {
        return {{"HOF0", entry(900, "Ada", 1, 0)},
                {"Daily0", entry(800, "Bo", 1, 0)},
                {"Daily1", entry(700, "<Cy>", 3, 0)}};
    });
    // Row 1 of this list is empty, and the drag after it ends outside the lists, so neither may
    // open a card.
    play.click(rowOf(play, "coverhof", 1));
    play.drag(rowOf(play, "coverhof", 0), play.centreOf("mytoplvl"));
    EXPECT_FALSE(play.find("focuser"));
    EXPECT_EQ(play.find("coverline")->alpha, 0);

    // The press is on Ada's row and the release on the second row of the other list, so the card
    // must be that of the 700 entry.
    play.drag(rowOf(play, "coverhof", 0), rowOf(play, "coverweek", 1));
    EXPECT_EQ(play.texts("mastertxt"), "700 - <Cy> < GUEST >");
    EXPECT_EQ(play.find("coverline")->alpha, 1);
    EXPECT_NEAR(play.centreOf("coverline").y, rowOf(play, "coverweek", 1).y, 0.01);
    play.click("focuser");
    EXPECT_FALSE(play.find("focuser"));
    EXPECT_EQ(play.find("coverline")->alpha, 0);
}

TEST(HighScoresScreen, TheCardWorksOutAnyEntry) {
    // Shares are per level reached: 7.5 over 10 levels is 75%, and 5000 cells of 10 * 560 is
    // 89.286%. Level 51 is the end and counts as 50 levels, so 25 gives 50%. Times are in tenths
    // of a second, so 650 reads 01:05. Where the lives had are missing, they are summed from the
    // levels: 2 + 3 + ... + 21 = 230 for level 20. The last row holds impossible values, which
    // must come out as the nearest sensible ones.
    const struct {
        Value level, timeUsed, blacks, fastShares;
        platform::Millis age;
        Value livesHad;
        const char* card;
    } entries[] = {
        {10, 650, 5000, 7.5, 58 * second, 40, "To level 10|3/40|75%|89.286%|01:05|58 sec ago|"},
        {20, 37'250, 0, 0, 90 * second, {}, "To level 20|3/230|0%|0%|01:02:05|1.5 min ago|"},
        {1, 3'600'000, 560, 1.0 / 3, day * 3 / 2, 2, "To level 1|3/2|33.33333333%|100%|100:00:00|1.5 days ago|"},
        {51, 0, 14'000, 25, 400 * day, 9, "To the end!|3/9|50%|50%|00:00|1.1 years ago|"},
        {0, -50, 1e99, NAN, -day, -1, "To level 1|3/2|0%|100%|00:00|0 sec ago|"},
    };
    auto play = viewing([&] {
        std::map<std::string, Value> stored;
        for (const auto& given : entries) {
            // The distance from the start of the array serves as the row number, here for the key
            // and below for the click.
            stored.emplace("HOF" + std::to_string(&given - entries),
                           Array{100, "two\nlines", given.level, 3, given.timeUsed, given.blacks, given.fastShares,
                                 platform::wallClockMs() - given.age, 1, 9, given.livesHad});
        }
        return stored;
    });
    // A line break inside a name would push the names after it out of step with their scores.
    EXPECT_TRUE(play.texts("hofnames").starts_with("two lines\n"));
    for (const auto& given : entries) {
        play.click(rowOf(play, "coverhof", &given - entries));
        std::string card;
        for (const char* field : {"leveltxt", "livestxt", "fasttxt", "areatxt", "timetxt", "playedtxt"})
            card += play.texts(field) + "|";
        EXPECT_EQ(card, given.card);
        play.click("focuser");
    }
}

TEST(HighScoresScreen, ANameShowsAsThePlainTextThatItHoldsInTheListsCardsAndSeals) {
    const struct {
        const char* stored;
        const char* shown;
    } names[] = {
        {"Eve\u202Enod 2", "Evenod 2"},          {"\u2067Ti\u2069m\u200F", "Tim"},       {"ring\abell", "ringbell"},
        {"tab\tand\r\nbreak", "tab and  break"}, {"Zo\u00EB \u5F20", "Zo\u00EB \u5F20"},
    };
    // Marks that turn the writing direction and the bell are dropped, while a tab, a carriage
    // return and a line feed each become a space, hence the two spaces before "break". Letters of
    // other scripts stay.
    auto play = viewing([&] {
        std::map<std::string, Value> stored;
        for (const auto& name : names)
            stored.emplace("HOF" + std::to_string(&name - names), entry(1000 - int(&name - names), name.stored, 0, 0));
        return stored;
    });
    std::string shown;
    for (const auto& name : names) shown += std::string(name.shown) + "\n";
    EXPECT_TRUE(play.texts("hofnames").starts_with(shown)) << play.texts("hofnames");
    play.click(rowOf(play, "coverhof", 0));
    EXPECT_TRUE(play.texts("mastertxt").starts_with("1000 - Evenod 2 <")) << play.texts("mastertxt");
    play.click("focuser");

    play.app().profile()->setName("Ada\u202Eevil", false);
    play.app().profileSelection();
    EXPECT_TRUE(play.shows("A: Adaevil"));
}

TEST(HighScoresScreen, BrokenBestsStayBlueUntilTheNextGame) {
    // The new score is in each of the right lists, so the screen starts on the month, the longest.
    auto play = atTheEndOf(outOfTime(12'000), C::MENU_SCREEN_END_OF_GAME);
    play.click("buttonok");
    EXPECT_EQ(play.texts("righttitle"), thisMonth);
    EXPECT_EQ(marked(play, "mypersonalbest") + marked(play, "mytoplvlnow"), "[0000ff]12 000[0000ff]3");

    play.click("buttonclose");
    // This game scores less but gets further: the old best score loses its blue, and the top level
    // turns blue in its place.
    playOut(play, outOfTime(100, 4), C::MENU_SCREEN_END_OF_GAME);
    play.click("buttonok");
    EXPECT_EQ(marked(play, "mypersonalbest") + marked(play, "mypersonalbestnow"), "12 000[777777]12 000");
    EXPECT_EQ(marked(play, "mytoplvl"), "[0000ff]4");
}

TEST(HighScoresScreen, ShowsTheTablesOfTheGameOfTheProfileOrOfAPickedPreset) {
    // The game is played with other mods than the profile has, so the two sets of tables can be
    // told apart.
    auto play = atTheEndOf(outOfTime(500, 3, "10P-FRZ"), C::MENU_SCREEN_END_OF_GAME,
                           {.configure = [](Profile& a) { a.mods.applyMods("FRZ"); }});
    play.click("buttonok");
    EXPECT_EQ(play.texts("currentModStr"), "Mods: 10P-FRZ");
    play.click("buttonclose");
    play.click("buttonmenu");
    play.click("buttonhighscores");
    EXPECT_EQ(play.texts("currentModStr"), "Mod: FRZ");
    // The 500 points were filed under 10P-FRZ, so the tables for FRZ alone are empty.
    EXPECT_EQ(firstLines(play.texts("hofscores")), "");

    const ModPreset& preset = C::MOD_PRESETS[1];
    tablesOf(play, std::string(preset.modStr)).insert({.score = 77});
    play.click("modmapcover");
    play.key(platform::Key::Enter);
    play.clickText(std::string(preset.title) + ": " + std::string(preset.modStr));
    play.click("buttonok");
    EXPECT_EQ(play.texts("currentModStr"), "Preset: " + std::string(preset.title));
    EXPECT_EQ(firstLines(play.texts("hofscores")), "77");
    // Picking a preset changes which tables are shown and leaves the profile's own mods as they
    // were.
    EXPECT_EQ(play.profile().mods.getModString(), "FRZ");
}

}
