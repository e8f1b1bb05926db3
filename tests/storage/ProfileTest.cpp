/*
 * Checks what a profile reads, stores and derives: settings, mods, level records, personal bests
 * and the play history. Two profiles share one storage, and the tests look both through them and
 * straight at the raw memory, where a profile's own keys start with P and its index while global
 * keys have no such prefix. Some tests first put odd values into that memory and then read them
 * back through a profile. Sessions and the order of plays depend on the clock, which a test moves
 * on by hand.
 */
#include "app/storage/Profile.h"

#include <gtest/gtest.h>

#include <set>

#include "app/storage/Storage.h"
#include "storage/Machine.h"

namespace {

using Array = Value::Array;
using Strings = std::vector<std::string>;

constexpr platform::Millis minute = 60'000;

// The order of the members matters: the machine stands before the storage is built, and the
// storage before the profiles that use it. The memory is a reference into that storage, so it
// shows what a and b write.
struct Profiles : testing::Test {
    Machine machine;
    Storage storage;
    Memory& memory = storage.memory();
    Profile a{storage, 0}, b{storage, 1};
};

LevelRecord result(std::array<int, 6> values, double fastShare, int gameNumber) {
    LevelRecord record;
    // The category is also the index into the values, so callers must list them in the order of
    // the enumerators.
    for (const auto category : LevelRecord::categories)
        record.best[category] = {values[category], fastShare, gameNumber};
    return record;
}

TEST(Settings, DefaultsDependOnTheDevice) {
    for (const bool touch : {false, true}) {
        const Machine machine(touch ? Machine::Touch : Machine::Desktop);
        Storage storage;
        const Profile profile(storage, 2);
        EXPECT_EQ(profile.get(setting::deployOnDown), !touch);
        EXPECT_EQ(profile.get(setting::physicalBtnPurpose), touch ? C::PURPOSE_BOOST_SPEED : C::PURPOSE_NOTHING);
        EXPECT_EQ(profile.get(setting::gameRenderScale), touch ? 1 : 2);
        EXPECT_EQ(profile.get(setting::sfxVolume), 80);
    }
}

TEST_F(Profiles, SettingsBelongToOneProfileUnlessTheyAreGlobal) {
    b.set(setting::targetFPS, 60);
    b.set(setting::autoEnterLastProfile, true);
    b.setAudioMasterEventVolumeMod("won", 1.5);

    EXPECT_EQ(memory.get("P1targetfps").integer(), 60);
    EXPECT_EQ(memory.get("P1audioMasterEventwonvolumeMod").number(), 1.5);
    EXPECT_TRUE(memory.get("autoEnterLastProfile").boolean());
    EXPECT_EQ(b.getAudioMasterEventVolumeMod("won"), 1.5);
    EXPECT_EQ(a.getAudioMasterEventVolumeMod("won"), 1);
    EXPECT_EQ(a.get(setting::targetFPS), 120);
    // Set through b but read through a, since the key of a global setting names no profile.
    EXPECT_TRUE(a.get(setting::autoEnterLastProfile));
}

TEST_F(Profiles, AHarmfulStoredNumberReadsAsTheNearestValidOneOrTheDefault) {
    const struct {
        const Setting<int>& setting;
        Value stored;
        // A fraction is dropped, 45.7 to 45, and a number out of range moves to the nearer end,
        // 1e12 to 8 and -7 to -1. Text and NAN give the default of 120, but a stored true gives a
        // volume of 0, not the default of 80.
        int read;
    } cases[] = {
        {setting::targetFPS, 45.7, 45},     {setting::targetFPS, 0, 1},           {setting::targetFPS, "fast", 120},
        {setting::targetFPS, NAN, 120},     {setting::gameRenderScale, 0, 1},     {setting::gameRenderScale, 1e12, 8},
        {setting::fadeEffectQuality, 0, 1}, {setting::fadeEffectQuality, 33, 33}, {setting::lastProfileUsed, 4, 3},
        {setting::lastProfileUsed, -7, -1}, {setting::sfxVolume, true, 0},
    };
    for (const auto& given : cases) {
        // Written with store, because set may correct a value before it reaches the memory, as it
        // does with a render scale of 0.
        a.store(given.setting.key, given.stored, given.setting.global);
        EXPECT_EQ(a.get(given.setting), given.read) << given.setting.key;
    }
    a.store("muteAudio", 1);
    EXPECT_FALSE(a.get(setting::muteAudio));
    a.store("currentRoom", "R??");
    EXPECT_EQ(a.progress.getCurrentRoom(), "");
}

TEST_F(Profiles, TheRenderScaleIsOnDiskAtOnceAndAFloorIsRedrawnAtOnce) {
    a.set(setting::gameRenderScale, 0);
    // A second Memory finds the value, so it does not wait in the storage's own one. The 0 was
    // already raised to 1 on the way in.
    EXPECT_EQ(Memory().get("P0gameRenderScale").integer(), 1);

    double floorDrawn = 0;
    // The setting is read inside the callback, so the test fails if the storage calls it before
    // the new value is stored.
    storage.onFloorChosen([&] { floorDrawn = b.get(setting::bgType); });
    b.set(setting::bgType, 4);
    EXPECT_EQ(floorDrawn, 4);
}

TEST_F(Profiles, AColourAmountStartsAgainPastOne) {
    // Written as an old amount plus a step. From 1 either step leads to 0, 0.95 + 0.1 keeps its
    // excess of 0.05, a sum of exactly 1 stays, and 3 is held to 1.
    const std::pair<double, double> amounts[] = {
        {1 + 0.1, 0}, {1 + 0.01, 0}, {0.95 + 0.1, 0.05}, {0.9 + 0.1, 1}, {3, 1}};
    for (const auto& [given, stored] : amounts) {
        a.set(setting::blackWallColorRedAmount, given);
        EXPECT_NEAR(memory.get("P0blackWallColorRed").number(), stored, 1e-9) << given;
    }
}

TEST_F(Profiles, ASealIsCutShorterTheWiderItsNameIs) {
    // Of eleven letters ten remain if three are capitals, eight if nine are, and seven if all are
    // a wide Ж. Letters such as ł take two bytes in UTF-8, so the cut has to count characters and
    // not bytes.
    const std::pair<const char*, const char*> seals[] = {
        {"", "B"},
        {"Ada", "B: Ada"},
        {"ABCdefghijk", "B: ABCdefghij"},
        {"AB 1efghijk", "B: AB 1efghi"},
        {"ABCDEFGHIjk", "B: ABCDEFGH"},
        {"´´´´´´´´´´´", "B: ´´´´´´´"},
        {"łłłłłłłłłłłł", "B: łłłłłłłłłł"},
        {"ßßßßßßßßßßß", "B: ßßßßßßßßßß"},
        {"ЖЖЖЖЖЖЖЖЖЖЖ", "B: ЖЖЖЖЖЖЖ"},
        {"Жжжжжжжжжжж", "B: Жжжжжжжжжж"},
    };
    for (const auto& [name, seal] : seals) {
        b.setName(name, false);
        EXPECT_EQ(b.seal(), seal);
    }
    // The seal of profile 3 stays GUEST even once it has a name; the name only settles whether it
    // was confirmed.
    Profile guest(storage, 3);
    guest.setName("", true);
    EXPECT_TRUE(guest.haveNotYetConfirmedGuestName());
    guest.setName("Ada", true);
    EXPECT_FALSE(guest.haveNotYetConfirmedGuestName());
    EXPECT_EQ(guest.seal(), "GUEST");
}

TEST_F(Profiles, OfTwoModsThatExcludeEachOtherTheLaterStaysOn) {
    // 90P survives although 10P is written after it, so the order within the string does not
    // decide here.
    a.mods.applyMods("90P-FRZ-10P");
    EXPECT_EQ(a.mods.getModString(), "90P-FRZ");
    // Switched on singly, 10P puts out 90P. It is then listed before FRZ although it was enabled
    // later.
    a.mods.enableDisableMod("10P", true);
    EXPECT_EQ(a.mods.getModString(), "10P-FRZ");
    EXPECT_EQ(b.mods.getModString(), "");
    a.mods.applyMods("");
    EXPECT_EQ(a.mods.getModString(), "");
}

TEST_F(Profiles, EachCategoryOfALevelRecordImprovesOnItsOwn) {
    EXPECT_FALSE(b.records.getMyOldRecord(3, "FRZ"));
    b.records.makeNewRecord(3, {}, result({900, 200, 2, 50, 430, 700}, 1, 1), "FRZ");
    // The old record is held while a result is being shown, so it has to be dropped before game 2
    // can be measured against game 1.
    b.records.clearTheOldRecordTemp();

    // However often the result is shown, it is measured against the record from before it.
    for (int showing = 0; showing < 2; ++showing) {
        const auto old = b.records.getMyOldRecord(3, "FRZ");
        ASSERT_TRUE(old);
        EXPECT_EQ(old->best[LevelRecord::Lives].value, 2);
        b.records.makeNewRecord(3, old, result({900, 100, 4, 10, 421, 600}, 0.5, 2), "FRZ");
    }
    // After the label come three numbers for each category: value, fast share and game number.
    // Only the lives rose, from 2 to 4, so only they carry 0.5 and game 2; the score of 900 is a
    // tie and keeps the entry of game 1.
    const Value stored = Array{"YOU", 900, 1, 1, 200, 1, 1, 4, 0.5, 2, 50, 1, 1, 430, 1, 1, 700, 1, 1};
    EXPECT_TRUE(memory.get("P1record3FRZ") == stored);
    // The label is stored as YOU, yet another profile reads it as B. The arguments are level,
    // profile and mods, and without the mods it is a different record.
    EXPECT_EQ(a.records.getOtherProfileRecord(3, 1, "FRZ").value().label, "B");
    EXPECT_FALSE(a.records.getOtherProfileRecord(3, 1, ""));
}

TEST_F(Profiles, AShortRecordIsFilledUpWithZeros) {
    // The first three numbers after the label are whole. The text stands where the next three
    // would begin and counts as 0, like the numbers that are missing; a 5 in place of the array is
    // no record at all.
    memory.put("P2record1", Array{Value(), 900, 1, 1, "odd"});
    memory.put("P3record1", 5);
    const auto record = b.records.getOtherProfileRecord(1, 2, "");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->best[LevelRecord::Score].value, 900);
    EXPECT_EQ(record->best[LevelRecord::PointsThisLevel], (LevelRecord::Best{0, 0, 0}));
    EXPECT_FALSE(b.records.getOtherProfileRecord(1, 3, ""));
    EXPECT_FALSE(b.records.getOtherProfileRecord(1, 4, ""));
}

TEST_F(Profiles, LosingOnTheLastLevelIsNotTheEnd) {
    a.bookFinishedGame(1000, 50, "");
    EXPECT_EQ(a.bests().getMyPersonalHighestLevelAsString(""), "50");
    EXPECT_EQ(a.bests().getMyPersonalHighestLevelAsStringThisSession(""), "50");

    // Both calls come between two games, so that the next answers of isNewlyBroken are about the
    // new game alone.
    a.brokenRecordShown();
    a.forgetShownRecords();
    // Level 51 stands for having completed level 50. The equal score of 1000 does not count as
    // broken.
    a.bookFinishedGame(1000, 51, "");
    EXPECT_TRUE(a.bests().isNewlyBroken(PersonalBests::Best::TopLevel, ""));
    EXPECT_FALSE(a.bests().isNewlyBroken(PersonalBests::Best::Score, ""));
    EXPECT_EQ(a.bests().getMyPersonalHighestLevelAsString(""), "END");
}

TEST_F(Profiles, EachBestIsToldApartFromTheOthers) {
    using enum PersonalBests::Best;
    a.bookFinishedGame(1000, 5, "");
    // Longer than the 45 minutes a session survives, so the profile made next starts a new one
    // with the bests of 1000 and level 5 behind it.
    machine.passTime(46 * minute);
    Profile later(storage, 0);
    // The 500 beats only the empty session. Level 6 passes both the old 5 and the session's 4, and
    // the 700 then beats the session's 600 while level 3 beats nothing.
    const struct {
        int score, level;
        std::set<PersonalBests::Best> broken;
    } games[] = {
        {500, 4, {ScoreThisSession, TopLevelThisSession}},
        {600, 6, {ScoreThisSession, TopLevel, TopLevelThisSession}},
        {700, 3, {ScoreThisSession}},
    };
    for (const auto& [score, level, broken] : games) {
        later.brokenRecordShown();
        later.forgetShownRecords();
        later.bookFinishedGame(score, level, "");
        for (const auto best : {Score, ScoreThisSession, TopLevel, TopLevelThisSession}) {
            EXPECT_EQ(later.bests().isNewlyBroken(best, ""), broken.contains(best)) << score << " " << int(best);
        }
    }
}

TEST_F(Profiles, ASessionLastsWhileNoPauseIsLongerThanThreeQuartersOfAnHour) {
    machine.passTime(40 * minute);
    a.bookFinishedGame(5000, 7, "FRZ");
    // 85 minutes have passed in all, but the last pause is exactly 45, which still counts.
    machine.passTime(45 * minute);
    EXPECT_EQ(Profile(storage, 0).bests().getMyPersonalBestThisSession("FRZ"), 5000);

    machine.passTime(45 * minute + 1);
    Profile later(storage, 0);
    // The new session starts from nothing, so 10 points are enough to lead it, while the 5000
    // remains the best of all time.
    EXPECT_EQ(later.bests().getMyPersonalHighestLevelAsStringThisSession("FRZ"), "0");
    later.bookFinishedGame(10, 1, "FRZ");
    EXPECT_EQ(later.bests().getMyPersonalBestThisSession("FRZ"), 10);
    EXPECT_EQ(later.bests().getMyPersonalBest("FRZ"), 5000);
}

TEST_F(Profiles, FreeGamesOfAllProfilesMakeUpThePlayHistory) {
    for (const char* modStr : {"FRZ", "", "FRZ-10P", ""}) {
        // Gives the plays of this loop different times, so that sorting by the last play has a
        // definite result.
        machine.passTime(1);
        a.progress.increaseTotalGamesPlayed(modStr);
    }
    b.progress.increaseTotalGamesPlayed("WAL");
    b.progress.setCurrentRoom("R1R");
    // A game in a room is not counted, so b stays at one game and R1R is missing from the history.
    b.progress.increaseTotalGamesPlayed("R1R");

    EXPECT_EQ(a.progress.getTotalGamesPlayed(), 4);
    EXPECT_EQ(b.progress.getTotalGamesPlayed(), 1);
    // With true the latest play comes first, with false the most frequent: no mods was played
    // twice, the others once. FRZ-10P is listed as 10P-FRZ.
    EXPECT_EQ(storage.playHistory().getSortedListOfPlayedModStrings(true), (Strings{"", "WAL", "10P-FRZ", "FRZ"}));
    EXPECT_EQ(storage.playHistory().getSortedListOfPlayedModStrings(false), (Strings{"", "FRZ", "10P-FRZ", "WAL"}));
}

TEST_F(Profiles, APlayHistoryOfUnequalArraysIsMended) {
    // The 5 is no mod string and drops out, leaving FRZ with its 3 plays. WAL has no count and
    // ends at 2, as if it had been played once before.
    memory.put("mmpdPlayedModStr", Array{"FRZ", 5, "WAL"});
    memory.put("mmpdPlayedLast", "never");
    memory.put("mmpdPlayedTimes", Array{3});
    storage.playHistory().justStartedPlaying("WAL");

    EXPECT_EQ(storage.playHistory().getSortedListOfPlayedModStrings(true), (Strings{"WAL", "FRZ"}));
    EXPECT_TRUE(memory.get("mmpdPlayedTimes") == Value(Array{3, 2}));
}

}
