/*
 * Wins level 3 on a prepared board and checks the screen that follows: the stored record, its old
 * and new versions, the records of other profiles and the card that compares two of them. The
 * rivals' records are written straight into storage before the game starts, so each expected
 * colour or percentage can be worked out from them. Changed settings take effect by showing the
 * screen again. The last test covers the step to the next level.
 */
#include <gtest/gtest.h>

#include "results/Endings.h"

namespace {

using platform::Key;

constexpr int strong = 900'000;

/// A record of level 3 with these lives and black cells, and otherwise too good to beat.
void storeRecord(Storage& storage, int profileId, int lives, int blacks, int score = strong) {
    // Slot 0 stays empty, and each value after it takes three slots: the value, the speed at which
    // it was reached and the number of the game. 0.12345 and 7 come back on the card as "12.35%
    // fast, Game 7".
    Value::Array slots{Value()};
    for (const int value : {score, strong, lives, strong, blacks, strong})
        slots.insert(slots.end(), {value, 0.12345, 7});
    ProfileMemory(storage, profileId).store("record3", slots);
}

/// Level 3 is won with 5 lives and 520 black cells.
Driver afterLevelThree(std::function<void(Profile&)> configure = {}) {
    return atTheEndOf(walledIn(2), C::MENU_SCREEN_END_OF_LEVEL, {.configure = std::move(configure)});
}

Driver amongRivals() {
    // Profile 1 has more lives but fewer black cells than the player, profile 3 the reverse, and
    // profile 2 has no record at all.
    return afterLevelThree([](Profile& a) {
        a.set(setting::showLvlRecordsOfOtherProfiles, true);
        Profile(a.storage, 1).setName("<u>Bo", false);
        storeRecord(a.storage, 1, 9, 430);
        storeRecord(a.storage, 3, 2, 530);
    });
}

TEST(EndOfLevel, AFirstRecordIsStoredAndEqualsTheLevelJustPlayed) {
    auto play = afterLevelThree();
    EXPECT_EQ(play.texts("youhave"), "You have completed\nLevel 3");
    EXPECT_EQ(play.texts("sealtxt"), "YOUR FIRST");
    // Columns 2 to 27 of 20 rows are black: 520 of 560 cells, or 92.9%.
    EXPECT_EQ(marked(play, "areaval"), "[0000ff]92.9%");
    EXPECT_FALSE(play.find("scoreprogressval"));

    const Value& record = play.profile().stored("record3");
    EXPECT_EQ(record[C::LEVELRECORD_SCORE].integer(), play.game().roundedScore());
    EXPECT_EQ(record[C::LEVELRECORD_TIME].integer(), play.game().time());
    EXPECT_GT(record[C::LEVELRECORD_BONUS].integer(), 0);
    // The game began on this level without earlier points, so the level's points and its bonus
    // make up the whole score.
    EXPECT_EQ(record[C::LEVELRECORD_POINTS_THIS_LEVEL].integer() + record[C::LEVELRECORD_BONUS].integer(),
              play.game().roundedScore());

    play.click("myowncoverFrame2");
    EXPECT_EQ(play.texts("myname") + play.texts("hisname") + play.texts("lvl"), "Now you got...< YOUR FIRST >LVL3");
    EXPECT_EQ(play.texts("difscore") + play.texts("difarea"), "+0+0.0%");
    // Equal values are underlined on both sides.
    EXPECT_EQ(marked(play, "mylives") + marked(play, "hislives"), "_5_5");
}

TEST(EndOfLevel, AnImprovedRecordTakesTurnsWithTheOldOneAlsoAfterARestart) {
    auto play = afterLevelThree([](Profile& a) { storeRecord(a.storage, 0, 2, 530); });
    // The second round runs after a restart, so the old record must survive it although a better
    // one has been stored. The new one shows for about 2000 ms: it is still there at 1950 and gone
    // at 2050.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(play.texts("sealtxt"), "YOUR NEW");
        EXPECT_EQ(marked(play, "livesval"), "_[0000ff]5");
        // A record keeps the best of each value by itself: the 5 lives are new, while the area
        // stays at the old 530 / 560 = 94.6%.
        EXPECT_EQ(marked(play, "areaval"), "[0000ff]94.6%");
        play.wait(1950);
        EXPECT_FALSE(play.find("livesval2"));
        play.wait(100);
        EXPECT_EQ(play.texts("sealtxt"), "YOUR OLD");
        EXPECT_EQ(marked(play, "livesval2") + marked(play, "areaval2"), "[999999]2[0000ff]94.6%");
        EXPECT_FALSE(play.find("livesval"));
        play.restartAndResume();
    }
    play.click("myowncoverFrame2");
    EXPECT_EQ(play.texts("hisname"), "< YOUR OLD >");
    // The difference is rounded by itself: 10 of 560 cells are 1.8%, though the two rounded
    // figures are only 1.7 apart.
    EXPECT_EQ(marked(play, "myarea") + " " + play.texts("difarea") + " " + marked(play, "hisarea"),
              "92.9% -1.8% _94.6%");
    EXPECT_EQ(play.texts("hisareafast") + ", " + play.texts("hisareagame"), "12.35% fast, Game 7");
    EXPECT_EQ(play.texts("myareafast"), "100% fast");
}

TEST(EndOfLevel, AScoreThatIsHiddenDoesNotCountAsAnImprovement) {
    for (const bool hidden : {true, false}) {
        auto play = afterLevelThree([=](Profile& a) {
            a.set(setting::hideMyProgressScore, hidden);
            // The stored score of 1 is the one value this game can beat. With the score hidden, no
            // visible improvement is left, and so no old record takes its turn.
            storeRecord(a.storage, 0, 9, 530, 1);
        });
        play.wait(2100);
        EXPECT_EQ(play.texts("sealtxt"), hidden ? "RECORDS" : "YOUR OLD");
        play.click("myowncoverFrame2");
        EXPECT_EQ(play.texts("hisname"), hidden ? "< PAST YOU >" : "< YOUR OLD >");
    }
}

TEST(EndOfLevel, TheSettingsDecideWhichBlocksShow) {
    auto play = afterLevelThree();
    const struct {
        bool records, others, minimal, own, rivals;
    } cases[] = {{false, true, false, false, false},
                 {true, false, false, true, false},
                 {true, true, true, true, false},
                 {true, true, false, true, true}};
    // Rivals need both record settings on and the minimal screen off. Their block shows even
    // without a record, as profile 3 has none here.
    for (const auto& given : cases) {
        play.profile().set(setting::showLvlRecords, given.records);
        play.profile().set(setting::showLvlRecordsOfOtherProfiles, given.others);
        play.profile().set(setting::minimalizeEndOfLevelScreen, given.minimal);
        play.app().showScreen(C::MENU_SCREEN_END_OF_LEVEL);
        EXPECT_EQ(play.find("myrecords") != nullptr, given.own);
        EXPECT_EQ(play.find("otherrecords3") != nullptr, given.rivals);
    }
    EXPECT_EQ(play.texts("otherrecords3/sealtxt"), "GUEST");
}

TEST(EndOfLevel, AValueThatAnotherProfileBeatsIsDarkRed) {
    auto play = amongRivals();
    EXPECT_EQ(play.texts("otherrecords1/sealtxt"), "B: <u>Bo");
    EXPECT_EQ(marked(play, "myrecords/livesval"), "[993333]5");
    EXPECT_EQ(marked(play, "otherrecords1/livesval"), "[0000ff]9");
    // 430 of 560 cells are 76.8%, beaten by the 94.6% of profile 3, so dark red can mark a rival's
    // value as well.
    EXPECT_EQ(marked(play, "otherrecords1/areaval"), "[993333]76.8%");
    EXPECT_EQ(marked(play, "otherrecords3/areaval"), "[0000ff]94.6%");
    EXPECT_FALSE(play.find("otherrecords2/livesval") || play.find("otherrecords1/scoreprogressval"));

    for (const bool hidden : {true, false}) {
        play.profile().set(setting::hideMyProgressScore, false);
        play.profile().set(setting::hideOthersProgressScore, hidden);
        play.app().showScreen(C::MENU_SCREEN_END_OF_LEVEL);
        // The rivals' scores of 900,000 beat the player's, but they count only while they are
        // shown.
        EXPECT_TRUE(marked(play, "myrecords/scoreprogressval").starts_with(hidden ? "[0000ff]" : "[993333]"));
    }
}

TEST(EndOfLevel, TapsAndDropsCompareOnlyBlocksThatHoldARecord) {
    auto play = amongRivals();
    const struct {
        const char *from, *to;
        int frames;
        const char* names;
    } gestures[] = {
        {"other1cover", "other1cover", 8, "Now you got...< B: <u>Bo >"},
        {"myowncoverFrame1", "other3cover", 8, "< YOUR FIRST >< GUEST >"},
        {"other3cover", "myowncoverFrame1", 8, "< GUEST >< YOUR FIRST >"},
        {"other3cover", "other1cover", 8, "< GUEST >< B: <u>Bo >"},
        {"other3cover", "other1cover", 2, "Now you got...< GUEST >"},
        {"other2cover", "other2cover", 8, ""},
        {"other2cover", "other1cover", 8, ""},
        {"myowncoverFrame1", "other2cover", 8, ""},
        {"other1cover", "youhave", 8, ""},
    };
    // The block that is dragged goes on the left of the card and the one it is dropped on goes on
    // the right. A drag of just 2 frames counts as a tap on the block where it began. Block 2
    // holds no record, so it opens nothing from either side.
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(&gesture - gestures);
        const platform::Point home = play.centreOf(gesture.from);
        play.drag(home, play.centreOf(gesture.to), gesture.frames);
        EXPECT_EQ(play.centreOf(gesture.from), home);
        EXPECT_EQ(play.find(gesture.from)->alpha, 0);
        EXPECT_EQ(play.find("comparer") ? play.texts("myname") + play.texts("hisname") : "", gesture.names);
        // A card left open would lie over the blocks and take the next gesture.
        if (play.find("comparer")) play.click("comparer");
    }
}

TEST(EndOfLevel, TheCardSlidesByItsFootAndClosesOnAPressElsewhere) {
    auto play = afterLevelThree();
    play.click("myowncoverFrame2");
    const platform::Point foot = play.centreOf("content/cover");
    play.drag(foot, foot - platform::Point{50, 30});
    // The upward part of the drag is ignored, as the card slides sideways only. The longer drag
    // after it stops where the card's right edge meets 616.
    EXPECT_EQ(play.find("content")->position(), (platform::Point{-50, 0}));
    play.drag(foot, foot - platform::Point{500, 0});
    EXPECT_EQ(play.find("content")->x, 616 - play.find("content/cover")->hitArea->width);

    play.moveTo(play.centreOf("comparer"));
    play.press();
    EXPECT_EQ(play.find("comparer")->alpha, 0.5);
    // The press outside the card decides: it closes on release even though the pointer has moved
    // away by then.
    play.moveTo({1, 1});
    play.release();
    EXPECT_FALSE(play.find("comparer"));
}

TEST(EndOfLevel, EnterStartsTheNextLevelOnceAndNeverBeneathTheMenu) {
    auto play = afterLevelThree();
    play.click("buttonmenu");
    play.key(Key::Escape);
    EXPECT_FALSE(play.game().isRunning());

    play.click("buttonclose");
    // The second press comes right after the first. If it started a level as well, the number
    // would be 5 and not 4.
    for (int press = 0; press < 2; ++press) play.keyDown({Key::Enter}), play.keyUp({Key::Enter});
    EXPECT_EQ(play.level().levelNumber, 4);
    EXPECT_TRUE(play.game().isRunning() && play.app().noMenuIsVisible());
}

}
