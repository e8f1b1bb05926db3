/*
 * Checks how the list of sounds is read and how its entries play, first with made-up sounds and
 * then with the shipped ones. An entry takes its section, name and start offset from the ini file,
 * and events play entries by name through the mixer. A loopback output lets the tests pull the mix
 * and measure it, so silence is an exact 0. The last test only compares the ids and storage keys
 * in the table of events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <thread>

#include "audio/SoundLab.h"

using enum C::AudioEvent;

namespace {

double peakOf(const std::vector<float>& mix) {
    // The peak starts at 0, so an empty mix counts as silence.
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

}

TEST(SoundCatalogue, TheIniFileIsReadLineByLine) {
    // Lines end in any of the three usual ways, and the last one needs no ending. The byte order
    // mark and the spaces around the first heading do not stop it from being recognised.
    SoundLab lab(
        "\xEF\xBB\xBF  # SFX \r\n  plain  \r2.5\tlate\n\n   \n1\t spaced\ttabbed\n# music\n"
        "# MUSIC\nsoon\tword\n-3\tnegative\nnan\tundefined\n1e999\thuge\n2x\tgarbled\n# SFX\nplain\nblåbær",
        {});
    using Entry = std::tuple<std::string, bool, double>;
    std::vector<Entry> entries;
    for (const SFX& sfx : lab.master().sfx()) entries.emplace_back(sfx.fileName(), sfx.isMusic(), sfx.startTimeMs());
    // The offset is in seconds, so 2.5 becomes 2500 ms, and text that is no number, is negative,
    // not finite or trailed by letters gives 0. Only the first tab divides a line, so the rest of
    // the name keeps its space and tab. Headings need capitals, which makes an entry of the lower
    // case one. A repeated name is kept twice.
    const std::vector<Entry> expected{
        {"plain", false, 0},    {"late", false, 2500}, {" spaced\ttabbed", false, 1000},
        {"# music", false, 0},  {"word", true, 0},     {"negative", true, 0},
        {"undefined", true, 0}, {"huge", true, 0},     {"garbled", true, 0},
        {"plain", false, 0},    {"blåbær", false, 0},
    };
    EXPECT_EQ(entries, expected);
}

TEST(SoundCatalogue, APlayStartsAtTheOffsetWhichATouchDeviceDividesByTen) {
    for (const bool onTouchDevice : {false, true}) {
        SoundLab lab("early\n# SFX\n0.6\ta\n5000\tb", {{"a", 10, 1000, 20}, {"b", 40}}, onTouchDevice);
        // A line before the first heading belongs to no section and is left out.
        EXPECT_EQ(lab.master().sfx().find("early"), nullptr);
        const SFX& entry = *lab.master().sfx().find("a");
        EXPECT_EQ(entry.getLengthOfAudioInMillisecondsss(), 0);
        lab.choose(AUDIO_EVENT_WON, {"a"});
        lab.choose(AUDIO_EVENT_LOST, {"b"});
        // Sound a changes from level 10 to 20 on its way. It starts 600 ms in and is heard at 20,
        // or on a touch device 60 ms in and is heard at 10. Sound b starts beyond its end in both
        // cases and adds nothing.
        EXPECT_EQ(lab.levelOf({AUDIO_EVENT_WON, AUDIO_EVENT_LOST}), onTouchDevice ? 10 : 20);
        // The length is 0 until the sound has been played, and then 1000 - 600 = 400 ms. The touch
        // device also takes off the full offset.
        EXPECT_EQ(entry.getLengthOfAudioInMillisecondsss(), 400);
    }
}

TEST(SoundCatalogue, ANameThatLeadsOutOfTheAudioFolderNeverPlays) {
    const std::string absolute = ASSETS_FOLDER "/audio/GAP.WAV.mp3";
    // One name climbs out of the folder and one is an absolute path. The third has two dots inside
    // a plain name, which is allowed.
    SoundLab lab("# SFX\n../outside\n" + absolute + "\nin..side", {{"../outside", 10}, {"in..side", 20}});
    for (SFX& entry : lab.master().sfx()) entry.playAtOnce(1);
    // All three were played at once, so a level of exactly 20 means that only the last was heard.
    EXPECT_EQ(lab.levelAfter(), 20);
    EXPECT_FALSE(lab.master().sfx().find("../outside")->isAvailable());
    EXPECT_FALSE(lab.master().sfx().find(absolute)->isAvailable());
}

TEST(SoundCatalogue, WithoutAnIniFileTheGamePlaysOnInSilence) {
    auto play = Driver::resuming(Board{.atoms = {{{2, 2}}}},
                                 {.sound = platform::SoundOutput::Loopback,
                                  .withAssets = false,
                                  .configure = [](Profile& profile) { profile.set(setting::muteAudio, false); }});
    play.buildWall({24, 10}, Vertical);
    // The event is still raised and the sound is not muted, so the silence below comes from the
    // missing list alone.
    EXPECT_TRUE(play.raised(AUDIO_EVENT_WALL_BUILT));
    EXPECT_EQ(peakOf(play.app().audioMaster().mixer().listen(200)), 0);
}

TEST(ShippedSounds, ABuiltWallIsHeardOnlyOnceANewProfileIsUnmuted) {
    auto play = Driver::resuming(Board{.atoms = {{{14, 2}, C::DIRECTION_SOUTH_WEST}}},
                                 {.sound = platform::SoundOutput::Loopback,
                                  .configure = [](Profile& profile) { profile.set(setting::musicVolume, 0); }});
    // The music volume was set to 0, so whatever is heard from here on is a sound effect.
    platform::Mixer& mixer = play.app().audioMaster().mixer();
    play.buildWall({26, 10}, Vertical);
    play.frames();
    EXPECT_EQ(peakOf(mixer.listen(1000)), 0);

    play.key('m');
    // Silences the start of the wall, which would otherwise be heard before the sound of the
    // finished one.
    play.app().audioMaster().event(AUDIO_EVENT_WALLBUILDER_DEPLOYED).saveAndUseSilence(play.profile());
    play.deploy({24, 10}, Vertical);
    play.keyFrames(2);
    EXPECT_EQ(peakOf(mixer.listen(1000)), 0);
    // Row 19 is the last of the chamber, so the wall has reached its lower end by now.
    play.waitUntil([&] { return play.isBlack({24, 19}); });
    play.frames();
    EXPECT_GT(peakOf(mixer.listen(1000)), 0.1);
}

TEST(ShippedSounds, EveryDefaultIsListedInItsSectionAndPlaysCleanly) {
    Driver driver({.sound = platform::SoundOutput::Loopback});
    AudioMaster& master = driver.app().audioMaster();
    std::map<std::string, bool> isMusic;
    // The names of this fanfare are added by hand as effects. The map then merges names that
    // several events share, which leaves 75 to play.
    for (const std::string_view name : AudioMasterEvent::level50DoneFanfare) isMusic[std::string(name)] = false;
    for (const AudioMasterEvent* event : master.getSortedList())
        for (const std::string& name : event->getFileNamesArray())
            if (event->isNotSilence()) isMusic[name] = event->isMusicEvent();
    EXPECT_EQ(isMusic.size(), 75u);

    for (const auto& [name, music] : isMusic) {
        SCOPED_TRACE(name);
        SFX* const entry = master.sfx().find(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isMusic(), music);
        platform::Channel channel = entry->playAtOnce(1);
        const double peak = peakOf(master.mixer().listen(6000));
        // A peak below 1 means that the sound does not clip at full volume.
        EXPECT_TRUE(peak > 0.05 && peak < 1) << peak;
        // After six seconds an effect must be over and music still running. Music is also told
        // apart by a length of at least a minute.
        EXPECT_EQ(channel.isComplete(), !music);
        EXPECT_EQ(entry->getLengthOfAudioInMillisecondsss() >= 60'000, music);
        channel.stop();
        // Lets the stopped sound die away, so that it does not count towards the peak of the next.
        master.mixer().listen(20);
    }
}

TEST(ShippedSounds, APlayComesToItsEndWithOrWithoutASoundDevice) {
    Driver driver({.sound = platform::SoundOutput::Speakers});
    SFX& entry = *driver.app().audioMaster().sfx().find("BOUNCE.WAV.mp3");
    const platform::Channel channel = entry.playAtOnce(0);
    // Waits in real time, at most 6000 * 10 ms, a minute, so a play that never ends fails the test
    // instead of hanging it.
    for (int tries = 0; tries < 6000 && !channel.isComplete(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(channel.isComplete());
    EXPECT_TRUE(entry.isAvailable());
}

TEST(AudioEventTable, EveryEventHasARowAndAStorageKeyOfItsOwn) {
    std::set<int> ids;
    std::set<std::string_view> keys;
    // Sets drop repeats, so 84 in each means 84 different ids and 84 different keys. Two events
    // under one key would make the second count smaller.
    for (const AudioEventRow& row : audioEventTable()) ids.insert(row.id), keys.insert(row.key);
    EXPECT_EQ(ids.size(), 84u);
    EXPECT_EQ(keys.size(), 84u);
}
