/*
 * Checks what game events sound like by reading one number, the level of the mix. The tests choose
 * files for events, raise the events or drive the app into a screen, and compare that level. The
 * files hold steady levels that add up, so a sum tells which of them sounded, and the product of
 * file level, event factor and profile volume tells how loud. Sounds outlast the call that started
 * them, so a test that needs a quiet start first lets the earlier ones run out.
 */
#include <gtest/gtest.h>

#include <set>

#include "audio/SoundLab.h"

using enum C::AudioEvent;

namespace {

// Levels of 10, 20 and 40 give each combination its own sum: 30 can only be a with b. The
// catalogue lists "missing", but no file is written for it.
SoundLab labWithEffects() {
    return SoundLab("# SFX\na\nb\nc\nmissing\ndamaged\n", {{"a", 10}, {"b", 20}, {"c", 40}});
}

// The plays follow one another without overlap, because levelOfOnePlay lets 100 ms pass after
// each, which is as long as these files last.
std::vector<int> levelsOfPlays(SoundLab& lab, C::AudioEvent event, int plays) {
    std::vector<int> levels;
    while (plays-- > 0) levels.push_back(lab.levelOfOnePlay(event));
    return levels;
}

}

TEST(SoundEvents, TheVolumeIsTheProfilesTimesTheEventsFactorWithoutACap) {
    auto lab = labWithEffects();
    lab.choose(AUDIO_EVENT_WON, {"b"});
    EXPECT_EQ(lab.levelOfOnePlay(AUDIO_EVENT_WON), 20);
    lab.choose(AUDIO_EVENT_WON, {"b"}, 2);
    EXPECT_EQ(lab.levelOfOnePlay(AUDIO_EVENT_WON), 40);
    // File level 20 times factor 2 times a volume of 25% gives 10.
    lab.master().activate(false, 25, 100, true);
    EXPECT_EQ(lab.levelOfOnePlay(AUDIO_EVENT_WON), 10);
}

TEST(SoundEvents, AFileSoundsOnceAFrameAtTheLoudestVolumeAndOverlapsItsEarlierPlays) {
    auto lab = labWithEffects();
    lab.choose(AUDIO_EVENT_BALL_APPEAR, {"a"}, 1.5);
    lab.choose(AUDIO_EVENT_DASH, {"a"});
    // One play at the larger factor gives 10 * 1.5 = 15; three separate plays would add up to 35.
    EXPECT_EQ(lab.levelOf({AUDIO_EVENT_BALL_APPEAR, AUDIO_EVENT_DASH, AUDIO_EVENT_DASH}), 15);
    // The first play lasts 100 ms and still sounds here, so the new 10 comes on top of its 15.
    EXPECT_EQ(lab.levelOf({AUDIO_EVENT_DASH}), 25);
    EXPECT_EQ(lab.levelAfter(120), 0);
}

TEST(SoundEvents, WhatIsRaisedWhileMutedIsDroppedNotDelayed) {
    auto lab = labWithEffects();
    lab.choose(AUDIO_EVENT_WON, {"a"});
    lab.key('m');
    EXPECT_EQ(lab.levelOf({AUDIO_EVENT_WON}), 0);
    lab.key('m');
    // A level of 10 here would mean that muting had only postponed the event.
    EXPECT_EQ(lab.levelAfter(), 0);
    EXPECT_EQ(lab.levelOf({AUDIO_EVENT_WON}), 10);
}

TEST(SoundEvents, MoreImportantSoundsBlockLesserOnes) {
    struct Rule {
        C::AudioEvent event;
        /// Raised in the same frame, or still playing, these block it; no other event does.
        std::set<int> whenRaised, whilePlaying;
    };
    const Rule rules[] = {
        {AUDIO_EVENT_MISSION_COMPLETE, {}, {}},
        {AUDIO_EVENT_WON, {0}, {0}},
        {AUDIO_EVENT_AUTOFILL, {0}, {0}},
        {AUDIO_EVENT_AREA_BUILT, {0, 1, 2, 14, 15, 16, 17}, {0}},
        {AUDIO_EVENT_WALL_BUILT, {0, 1, 2, 17, 18}, {0}},
        {AUDIO_EVENT_WALLBUILDER_LAVA, {0, 1, 2}, {0}},
        {AUDIO_EVENT_WALLBUILDER_DESTROYED, {0, 1, 2, 20}, {0}},
        {AUDIO_EVENT_WALLBUILDER_DEPLOYED, {0, 1, 2, 17, 18, 19, 20, 21}, {0}},
        {AUDIO_EVENT_TIME_UNFREEZE, {0, 25}, {0, 25}},
        {AUDIO_EVENT_BOUNCE_SHIELD, {0, 1, 2}, {0}},
        {AUDIO_EVENT_BOUNCE_WALLBUILDER, {0, 1, 2}, {0}},
        {AUDIO_EVENT_BOUNCE_ATOM, {0, 1, 2}, {0}},
        {AUDIO_EVENT_BOUNCE_WALL, {0, 1, 2}, {0}},
        {AUDIO_EVENT_ADRENALINE_RUSH, {0, 1, 2, 29}, {0}},
        {AUDIO_EVENT_MISSILE_SOLO_LAUNCH, {0, 10}, {0}},
        {AUDIO_EVENT_WALLCRAWLER_EMERGE, {0}, {0, 80, 81}},
        {AUDIO_EVENT_WALLCRAWLER_MOVE, {0, 80}, {0, 80, 81}},
        {AUDIO_EVENT_PAINT, {0}, {0, 82}},
    };
    // Both files last 20 ms. Only "loud" adds to the mix, at 0.10 of the full scale, so the bound
    // of 0.05 below tells whether the rule's event sounded, whatever the other event did.
    SoundLab lab("# SFX\nloud\nquiet\n", {{"loud", 10, 20}, {"quiet", 0, 20}});
    const auto heardInOneFrame = [&](std::initializer_list<C::AudioEvent> events) {
        for (const C::AudioEvent event : events) lab.app().raise(event);
        lab.frames();
        return lab.master().mixer().listen(30).at(1000) > 0.05;
    };
    for (const char* name : {"loud", "quiet"}) lab.master().sfx().find(name)->playAtOnce(0);

    for (const Rule& rule : rules) {
        std::set<int> whenRaised, whilePlaying;
        for (AudioMasterEvent* other : lab.master().getSortedList()) {
            if (other->isMusicEvent()) continue;
            lab.choose(other->id(), {"quiet"});
            // Chosen after the other event's file, since both can be the same event: "loud" must
            // then replace "quiet", or the event would seem to block itself. It is chosen anew in
            // each round because the end of the round clears the other event's choice, which may
            // be this one.
            lab.choose(rule.event, {"loud"});
            if (!heardInOneFrame({other->id(), rule.event})) whenRaised.insert(other->id());
            // Lets the 20 ms files end, so that only the event raised next can still be playing
            // when the rule's event follows a frame later.
            lab.wait(20);
            heardInOneFrame({other->id()});
            if (!heardInOneFrame({rule.event})) whilePlaying.insert(other->id());
            lab.wait(20);
            lab.choose(other->id(), {});
        }
        EXPECT_EQ(whenRaised, rule.whenRaised) << lab.master().event(rule.event).getTitle();
        EXPECT_EQ(whilePlaying, rule.whilePlaying) << lab.master().event(rule.event).getTitle();
        lab.choose(rule.event, {});
    }
}

TEST(SoundEvents, ASilentEventBlocksNothingButABlockedOneStillDoes) {
    auto lab = labWithEffects();
    lab.choose(AUDIO_EVENT_WALL_BUILT, {"a"});
    lab.choose(AUDIO_EVENT_AREA_BUILT, {"b"});
    lab.choose(AUDIO_EVENT_BALL_TELEPORT, {"c"});
    // Nothing was chosen for the won event, so it makes no sound and leaves area built its 20.
    EXPECT_EQ(lab.levelOf({AUDIO_EVENT_WON, AUDIO_EVENT_AREA_BUILT}), 20);
    lab.levelAfter(100);
    // The teleport blocks area built, which although blocked still blocks wall built. Only 40 is
    // left; 50 would mean that wall built had sounded too.
    EXPECT_EQ(lab.levelOf({AUDIO_EVENT_BALL_TELEPORT, AUDIO_EVENT_AREA_BUILT, AUDIO_EVENT_WALL_BUILT}), 40);
}

TEST(SoundEvents, SeveralSoundsAreChosenByTheEventsMode) {
    auto lab = labWithEffects();
    lab.choose(AUDIO_EVENT_DASH, {"c", "unlisted", "a", "b"}, 1, MULTISOUNDMODE_CYCLE);
    // The cycle follows the order of the choice, not that of the catalogue, and a name outside the
    // catalogue takes no turn: c, a, b, then c again.
    EXPECT_EQ(levelsOfPlays(lab, AUDIO_EVENT_DASH, 5), (std::vector{40, 10, 20, 40, 10}));

    for (const MultiSoundMode mode : {MULTISOUNDMODE_SEMI_RANDOM, MULTISOUNDMODE_FULL_RANDOM}) {
        lab.choose(AUDIO_EVENT_DASH, {"a", "b", "c"}, 1, mode);
        const auto levels = levelsOfPlays(lab, AUDIO_EVENT_DASH, 30);
        EXPECT_EQ(std::set(levels.begin(), levels.end()), (std::set{10, 20, 40}));
        // The levels differ from file to file, so two equal neighbours mean one file twice
        // running. With even draws among three files, 30 plays without such a pair have a chance
        // of (2/3)^29, less than 1 in 100,000.
        const bool repeats = std::adjacent_find(levels.begin(), levels.end()) != levels.end();
        EXPECT_EQ(repeats, mode == MULTISOUNDMODE_FULL_RANDOM);
    }
}

TEST(SoundEvents, AMissingOrDamagedFileIsTriedOnceAndThenSkipped) {
    auto lab = labWithEffects();
    lab.choose(AUDIO_EVENT_WON, {"missing", "damaged"});
    lab.choose(AUDIO_EVENT_DASH, {"a", "missing", "damaged"}, 1, MULTISOUNDMODE_CYCLE);
    EXPECT_TRUE(lab.app().isAbleToPlay(AUDIO_EVENT_WON));
    // The two zeros are the single tries of the two unplayable files; after them only a is left in
    // the cycle.
    EXPECT_EQ(levelsOfPlays(lab, AUDIO_EVENT_DASH, 7), (std::vector{10, 0, 10, 0, 10, 10, 10}));
    // The won event was never raised. Its files failed under the dash event, so a failure counts
    // for the file and not just for the event that met it.
    EXPECT_FALSE(lab.app().isAbleToPlay(AUDIO_EVENT_WON));
}

TEST(SoundEvents, EachProfileKeepsItsOwnChoices) {
    auto lab = labWithEffects();
    AudioMasterEvent& won = lab.master().event(AUDIO_EVENT_WON);
    AudioMasterEvent& lost = lab.master().event(AUDIO_EVENT_LOST);
    const auto switchTo = [&](int id) { lab.app().profileSelection(), lab.enterProfile(id); };
    lab.choose(AUDIO_EVENT_WON, {"b", "a"}, 0.35, MULTISOUNDMODE_CYCLE);
    lost.saveAndUseSilence(lab.profile());

    switchTo(1);
    EXPECT_TRUE(won.isDefault() && lost.isDefault());
    switchTo(0);
    EXPECT_EQ(won.getFileNamesArray(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(won.getVolumeMod(), 0.35);
    EXPECT_EQ(won.getMultiSoundMode(), MULTISOUNDMODE_CYCLE);
    EXPECT_FALSE(lost.isNotSilence());

    won.saveAndUseDefault(lab.profile());
    // Going back to the default stores a mark of its own in place of file names.
    EXPECT_EQ(lab.profile().getAudioMasterEventFileNames("AAD"), "/d/");
    switchTo(0);
    EXPECT_TRUE(won.isDefault());
}

TEST(SoundEvents, EnteringAndLeavingAProfileSound) {
    auto lab = labWithEffects();
    lab.choose(AUDIO_EVENT_ENTER_PROFILE, {"a"});
    lab.choose(AUDIO_EVENT_EXIT_PROFILE, {"b"});
    lab.app().profileSelection();
    EXPECT_EQ(lab.levelAfter(), 20);
    // b has to end first, or its 20 would be added to the 10 of a.
    lab.levelAfter(100);
    lab.enterProfile();
    EXPECT_EQ(lab.levelAfter(), 10);
}

TEST(SoundEvents, TheFanfaresThreeFilesSoundTogetherUnlessMuted) {
    // The last line ends without a line break and must still count as an entry.
    SoundLab lab("# SFX\ngather.wav.mp3\nUnderAttack.WAV.mp3\nfmag.mp3",
                 {{"gather.wav.mp3", 10}, {"UnderAttack.WAV.mp3", 20}, {"fmag.mp3", 40}});
    lab.app().showScreen(C::MENU_SCREEN_COMPLETED_ALL_LEVELS);
    EXPECT_EQ(lab.levelAfter(), 70);
    lab.levelAfter(100);
    lab.master().setMute(true);
    lab.app().showScreen(C::MENU_SCREEN_COMPLETED_ALL_LEVELS);
    EXPECT_EQ(lab.levelAfter(), 0);
}
