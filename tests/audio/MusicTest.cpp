/*
 * Plays short made-up tracks through a SoundLab and reads the level of the mix to tell which one
 * is running and how loud it is. Each track has a level of its own, so a number such as 20 names
 * the track and also shows its volume factor. Tracks start some time after they are chosen, so the
 * tests call waitForMusic() before they listen.
 */
#include <gtest/gtest.h>

#include "audio/SoundLab.h"

using enum C::AudioEvent;

namespace {

SoundLab labWithMusic() {
    // The names missing and damaged are listed but get no sound here. The long track starts at
    // level 30 and goes on at 50, which tells how far it has played.
    return SoundLab("# MUSIC\na\nb\nc\nlong\nmissing\ndamaged\n",
                    {{"a", 10, 200}, {"b", 20, 200}, {"c", 40, 200}, {"long", 30, 4000, 50}});
}

void waitForMusic(SoundLab& lab) {
    lab.waitUntil([&] { return lab.master().music().runningTrack().has_value(); });
}

}

TEST(Music, EachTrackIsFollowedByTheNextThatCanPlay) {
    auto lab = labWithMusic();
    lab.choose(AUDIO_EVENT_MUSIC_TRACK01, {"a"});
    lab.choose(AUDIO_EVENT_MUSIC_TRACK02, {"missing"});
    lab.choose(AUDIO_EVENT_MUSIC_TRACK03, {"damaged"});
    lab.choose(AUDIO_EVENT_MUSIC_TRACK09, {"b"});
    lab.choose(AUDIO_EVENT_MUSIC_TRACK24, {"c"}, 2);
    waitForMusic(lab);

    // The first sample falls 100 ms into a track of 200 ms. Steps of 210 ms drift by only 10 ms
    // each, so six samples fall into six tracks in a row.
    std::vector<int> heard{lab.levelAfter(100)};
    while (heard.size() < 6) heard.push_back(lab.levelAfter(210));
    // Any of the tracks may come first, so only the order is fixed. The 80 is level 40 with factor
    // 2, and the tracks that cannot play are passed over.
    const std::map<int, int> next{{10, 20}, {20, 80}, {80, 10}};
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_EQ(heard[i], next.at(heard[i - 1]));
}

TEST(Music, ALoneTrackIsHeardAgainAfterAPause) {
    auto lab = labWithMusic();
    lab.choose(AUDIO_EVENT_MUSIC_TRACK05, {"a"});
    waitForMusic(lab);
    lab.master().mixer().listen(300);
    // For 120 frames after its end nothing runs, and the next frame starts it again.
    lab.frames(120);
    EXPECT_FALSE(lab.master().music().runningTrack());
    lab.frames();
    EXPECT_EQ(lab.levelAfter(), 10);
}

TEST(Music, StreamsWithoutAGapWhileNoFrameRuns) {
    auto lab = labWithMusic();
    lab.choose(AUDIO_EVENT_MUSIC_TRACK05, {"long"});
    waitForMusic(lab);
    lab.master().mixer().listen(20);
    // All of this is mixed in one call, so no frame can supply more sound on the way. The 20 ms
    // before it leave out the onset, and a gap would pull the minimum below 0.29.
    const std::vector<float> mix = lab.master().mixer().listen(3900);
    EXPECT_GT(*std::min_element(mix.begin(), mix.end()), 0.29);
    EXPECT_NEAR(mix.back(), 0.5, 0.01);
}

TEST(Music, TheRunningTrackFollowsVolumeMuteAndThePicker) {
    auto lab = labWithMusic();
    lab.choose(AUDIO_EVENT_MUSIC_TRACK05, {"long"}, 2);
    waitForMusic(lab);
    lab.choose(AUDIO_EVENT_MUSIC_TRACK05, {"long"}, 1);
    lab.master().activate(false, 100, 50, true);
    // The factor is still 2 although 1 was chosen since, and the volume halves it: 30 * 2 * 0.5 =
    // 30. After the mute the track has reached its later level, 50 * 2 * 0.5 = 50.
    EXPECT_EQ(lab.levelAfter(), 30) << "it keeps the factor that it started with";
    lab.master().setMute(true);
    EXPECT_EQ(lab.levelAfter(2100), 0);
    lab.master().setMute(false);
    EXPECT_EQ(lab.levelAfter(), 50) << "it went on in silence";
    lab.app().viewSFXPicker(AUDIO_EVENT_WON);
    EXPECT_EQ(lab.levelAfter(), 0);
    lab.click("buttoncancel");
    EXPECT_EQ(lab.levelAfter(), 50);
}

TEST(Music, ATrackThatStartsWhileTheWindowIsHiddenStartsSilent) {
    auto lab = labWithMusic();
    lab.device().pressIcon();
    lab.choose(AUDIO_EVENT_MUSIC_TRACK05, {"long"});
    waitForMusic(lab);
    // The track counts as running while the window is hidden, but it is heard only once the window
    // is back.
    EXPECT_EQ(lab.levelAfter(), 0);
    lab.device().pressIcon();
    EXPECT_EQ(lab.levelAfter(), 30);
}

TEST(Music, AHardStopSkipsToTheNextTrackAndLeavingTheProfileEndsIt) {
    auto lab = labWithMusic();
    lab.choose(AUDIO_EVENT_MUSIC_TRACK01, {"a"});
    lab.choose(AUDIO_EVENT_MUSIC_TRACK02, {"b"});
    waitForMusic(lab);
    const int first = lab.levelAfter();
    lab.master().setHardMusicStop(true);
    EXPECT_EQ(lab.levelAfter(), 0);
    lab.master().setHardMusicStop(false);
    // Whichever track came first, the sum of both levels less that one gives the other: 30 - 10 =
    // 20.
    EXPECT_EQ(lab.levelAfter(), 10 + 20 - first);
    lab.app().profileSelection();
    EXPECT_EQ(lab.levelAfter(), 0);
    EXPECT_EQ(lab.levelAfter(1500), 0);
}
