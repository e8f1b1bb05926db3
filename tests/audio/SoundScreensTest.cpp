/*
 * Drives the audio page and the sound picker through clicks, taps and keys, then checks the texts
 * shown, the choice stored and the level heard. The page lists events as items; clicking one opens
 * the picker, whose rows are the catalogue's files, and its buttons decide what is stored for the
 * event. Lengths of sounds are unknown until a file has been played, so some tests first play
 * files at volume zero.
 */
#include <gtest/gtest.h>

#include "audio/SoundLab.h"
#include "platform/Text.h"

using enum C::AudioEvent;
using Names = std::vector<std::string>;

namespace {

constexpr C::AudioEvent deployed = AUDIO_EVENT_WALLBUILDER_DEPLOYED;
constexpr std::string_view deployedItem = "audioEvent22";

void openAudioPage(Driver& driver) {
    driver.click("buttonconfig");
    driver.click("buttonaudio");
}

// The effects stand in two sections around the music, and one name looks like markup, which has to
// be shown as it is. The lengths of 600, 800 and 100 ms average 500.
SoundLab labOnAudioPage() {
    SoundLab lab("# SFX\na.mp3\n# MUSIC\ntune.mp3\n# SFX\nb.mp3\n<u>c.mp3\n",
                 {{"a.mp3", 10, 600}, {"b.mp3", 20, 800}, {"<u>c.mp3", 40}, {"tune.mp3", 30}});
    openAudioPage(lab);
    return lab;
}

// Throws both when nothing is found and when the thing found is not a text. The reference points
// into the driver's display, and tests keep it to watch the text change.
const platform::Text& field(const Driver& driver, std::string_view item, std::string_view name) {
    const auto* text = dynamic_cast<platform::Text*>(driver.find(std::string(item) + "/" + std::string(name)));
    if (!text) throw std::runtime_error("there is no such field");
    return *text;
}

// Looks at the first run only, and throws if the text is empty.
std::string colourOf(const platform::Text& text) {
    return text.runs().at(0).colour.value().hex();
}

/// The rows take no pointer input themselves; their scroll view does.
void tapRow(Driver& driver, const std::string& fileName, platform::MouseButton button = platform::MouseButton::Left) {
    driver.click(driver.centreOf("theList/" + fileName), button);
}

}

TEST(AudioEventList, EffectsFillFivePagesAndMusicTwoAndThePagesWrapAround) {
    auto lab = labOnAudioPage();
    const platform::Point firstPlace = lab.centreOf(deployedItem);
    const auto placeOf = [&](C::AudioEvent event) {
        // Gives the page change time to finish before the place is measured.
        lab.wait(400);
        return lab.centreOf("audioEvent" + std::to_string(event)) - firstPlace;
    };
    lab.click("buttongoleft");
    EXPECT_EQ(placeOf(AUDIO_EVENT_MUSIC_TRACK13), platform::Point{});
    lab.click("buttongoleft");
    EXPECT_EQ(placeOf(AUDIO_EVENT_MUSIC_TRACK01), platform::Point{});
    lab.click("buttongoleft");
    EXPECT_EQ(placeOf(AUDIO_EVENT_PAINT), (platform::Point{392, 174}));
    // From page 5 three steps right lead over 6 and 7 to page 1.
    for (int page = 5; page <= 7; ++page) lab.click("buttongoright");
    EXPECT_EQ(placeOf(deployed), platform::Point{});
}

TEST(AudioEventList, AnItemShowsItsChoiceColouredByWhetherItIsTheDefault) {
    auto lab = labOnAudioPage();
    const platform::Text& names = field(lab, deployedItem, "txt2");
    const platform::Text& details = field(lab, deployedItem, "txt3");
    EXPECT_EQ(names.text() + " " + colourOf(names) + " " + details.text(), "GAP.WAV 0055ee ? ms 100% vol");
    EXPECT_EQ(colourOf(field(lab, "audioEvent40", "txt4")), "cccccc");

    lab.choose(deployed, {"GAP.WAV.mp3"}, 0.15);
    EXPECT_EQ(colourOf(names) + " " + details.text(), "ee5500 ? ms 15% vol");

    // Makes the lengths known, which the item showed as "?" until now.
    for (SFX& entry : lab.master().sfx()) entry.playAtOnce(0);
    lab.choose(deployed, {"a.mp3", "unlisted", "b.mp3", "<u>c.mp3"});
    // The unlisted name is shown but not counted: (600 + 800 + 100) / 3 = 500 ms for 3 sounds.
    EXPECT_EQ(names.text() + " " + details.text(), "a/unlisted/b/<u>c 3 sounds ~500 ms 100% vol");

    lab.master().event(deployed).saveAndUseSilence(lab.profile());
    const platform::Text& silence = field(lab, deployedItem, "txt4");
    EXPECT_EQ(names.text() + details.text() + silence.text() + " " + colourOf(silence), "silence ee5500");
}

TEST(SoundPicker, AChoiceIsMadeByTappingAndIsThereAgainAfterARestart) {
    auto lab = labOnAudioPage();
    lab.click(deployedItem);
    EXPECT_TRUE(lab.shows("0 sounds selected"));
    // The event is an effect, so the picker offers no music.
    EXPECT_FALSE(lab.find("theList/tune.mp3"));

    tapRow(lab, "b.mp3");
    EXPECT_TRUE(lab.shows("1 sound selected"));
    // The choice of a mode appears only once there is more than one sound to choose between.
    EXPECT_FALSE(lab.find("radio3"));
    tapRow(lab, "a.mp3");
    lab.click("radio3");
    lab.click("btnmodvolplus");
    lab.click("buttonok");
    EXPECT_FALSE(lab.find("sfxPicker"));

    lab.restart();
    lab.enterProfile();
    const AudioMasterEvent& event = lab.master().event(deployed);
    // Rows tapped are kept in the order of tapping, although a comes first in the catalogue.
    EXPECT_EQ(event.getFileNamesArray(), (Names{"b.mp3", "a.mp3"}));
    EXPECT_EQ(event.getMultiSoundMode(), MULTISOUNDMODE_CYCLE);
    // The cycle begins with b, and one press of the plus button made the factor 1.05: 20 * 1.05 =
    // 21.
    EXPECT_EQ(lab.levelOf({deployed}), 21);
}

TEST(SoundPicker, EachButtonLeavesItsOwnChoice) {
    auto lab = labOnAudioPage();
    const struct {
        const char* button;
        Names rowsTapped;
        const char* stored;
    } cases[] = {
        {"buttoncancel", {"a.mp3"}, "b.mp3/tune.mp3/a.mp3"},
        {"buttonok", {}, "a.mp3/b.mp3"},
        {"buttonok", {"a.mp3", "b.mp3"}, ""},
        {"buttonusesilence", {}, ""},
        {"buttonusedefault", {}, "/d/"},
    };
    for (const auto& each : cases) {
        // Each case starts from this choice, since the one before may have replaced it.
        lab.choose(deployed, {"b.mp3", "tune.mp3", "a.mp3"});
        lab.click(deployedItem);
        for (const std::string& row : each.rowsTapped) tapRow(lab, row);
        lab.click(each.button);
        EXPECT_EQ(lab.profile().getAudioMasterEventFileNames("AAA"), each.stored) << each.button;
    }
}

TEST(SoundPicker, OnePreviewSoundsAtATimeEvenWhileMuted) {
    auto lab = labOnAudioPage();
    lab.choose(deployed, {"b.mp3"}, 1.5);
    // Muted, with effects at 80%, so a preview of a at factor 1.5 gives 10 * 0.8 * 1.5 = 12.
    lab.master().activate(true, 80, 0, true);
    lab.click(deployedItem);

    tapRow(lab, "a.mp3", platform::MouseButton::Right);
    EXPECT_EQ(lab.levelAfter(), 12);
    EXPECT_EQ(field(lab, "a.mp3", "txt2").text(), "600 ms");
    std::vector<double> blink;
    for (; blink.size() < 5; lab.wait(100)) blink.push_back(lab.find("a.mp3/cover")->alpha);
    // The cover blinks and then stays off, though the sound of 600 ms goes on for longer than two
    // blinks.
    EXPECT_EQ(blink, (std::vector<double>{1, 0, 1, 0, 0}));

    // A click in this column of the row plays b without changing the selection. The level is 20 *
    // 0.8 * 1.5 = 24 and not 36, so the preview of a has stopped.
    lab.click({lab.centreOf("ignorecover").x, lab.centreOf("theList/b.mp3").y});
    EXPECT_EQ(lab.levelAfter(), 24);
    EXPECT_TRUE(lab.shows("1 sound selected"));
    tapRow(lab, "b.mp3");
    EXPECT_EQ(lab.levelAfter(), 0) << "deselecting plays nothing";
    tapRow(lab, "b.mp3");
    EXPECT_EQ(lab.levelAfter(), 24);

    lab.click("buttoncancel");
    EXPECT_EQ(lab.levelAfter(), 0);
    EXPECT_EQ(field(lab, deployedItem, "txt3").text(), "800 ms 150% vol");
}

TEST(SoundPicker, ARowFollowsTheLengthOfItsSoundForThreeFramesAfterATap) {
    auto lab = labOnAudioPage();
    lab.choose(deployed, {"b.mp3"});
    lab.click(deployedItem);
    const platform::Text& length = field(lab, "b.mp3", "txt2");
    const std::string unplayed = length.text();
    // b is already chosen, so this tap deselects it and plays nothing; its length stays unknown
    // while the three frames pass.
    tapRow(lab, "b.mp3");
    lab.frames(3);

    for (SFX& entry : lab.master().sfx())
        if (entry.fileName() == "b.mp3") entry.playAtOnce(0);
    lab.levelAfter(100);
    EXPECT_EQ(length.text(), unplayed) << "the row keeps its text until it is tapped again";
    tapRow(lab, "b.mp3");
    lab.frames(3);
    EXPECT_EQ(length.text(), "800 ms");
    lab.click("buttoncancel");
}

TEST(SoundPicker, OpensAtTheFirstSelectedRowWithoutScrollingPastTheEnd) {
    std::string iniText = "# MUSIC\ntune1\ntune2\n# SFX\n";
    for (int row = 0; row < 60; ++row) iniText += "row" + std::to_string(row) + "\n";
    SoundLab lab(iniText, {});
    const auto scrollOnOpening = [&](C::AudioEvent event, const Names& chosen) {
        lab.choose(event, chosen);
        lab.app().viewSFXPicker(event);
        return lab.find("theList")->y;
    };
    // The view opens at row10, the first selected row in the list's order and not in the choice's.
    // Rows are 17 high below a margin of 8, which puts row10 at 178 and the list at -169.5.
    EXPECT_EQ(scrollOnOpening(deployed, {"row50", "row10"}), 8.5 - (8 + 10 * 17));
    const double viewHeight = lab.find("ignorecover")->height();
    // Row58 cannot come to the top: the list stops where its end, 8 + 60 * 17 + 8 = 1036, meets
    // the bottom of the view.
    EXPECT_EQ(scrollOnOpening(deployed, {"row58"}), viewHeight - (8 + 60 * 17 + 8));
    // Two rows fit into the view, so the list does not scroll.
    EXPECT_EQ(scrollOnOpening(AUDIO_EVENT_MUSIC_TRACK01, {"tune2"}), 0);
    EXPECT_FALSE(lab.find("theList/row0"));
}

TEST(SoundPicker, ALongCatalogueShowsOnlyTheRowsInViewAndEveryRowItScrollsToTakesTaps) {
    std::string iniText = "# SFX\n";
    for (int row = 0; row < 5000; ++row) iniText += "row" + std::to_string(row) + "\n";
    SoundLab lab(iniText, {});
    lab.choose(deployed, {"row4000"});
    lab.app().viewSFXPicker(deployed);
    EXPECT_LT(lab.find("theList")->children().size(), 40U);
    EXPECT_FALSE(lab.find("theList/row3950"));

    // The pointer has to be over the list for the wheel to scroll it.
    lab.moveTo(lab.centreOf("theList/row4000"));
    for (int turn = 0; turn < 20; ++turn) {
        lab.wheel(120);
        lab.wait(50);
    }
    lab.wait(1000);
    const double middleOfView = -lab.find("theList")->y + lab.find("ignorecover")->height() / 2;
    // Undoes the layout of margin 8 and row height 17: a place of 178 gives (178 - 8) / 17 = 10.
    const int rowInView = static_cast<int>((middleOfView - 8) / 17);
    // Row3950 did not exist when the picker opened, so a row above it was made while scrolling.
    ASSERT_LT(rowInView, 3950) << "scrolled up a long way";
    const std::string name = "row" + std::to_string(rowInView);
    tapRow(lab, name);
    EXPECT_TRUE(lab.shows("2 sounds selected"));
    lab.click("buttonok");
    EXPECT_EQ(lab.master().event(deployed).getFileNamesArray(), (Names{"row4000", name}));
}

TEST(SoundPicker, EscapeDoesNotSetTheGameRunningBehindIt) {
    auto play = Driver::playing();
    play.keyFrames(5);
    play.key(platform::Key::Escape);
    openAudioPage(play);
    play.click(deployedItem);
    // This press closes the picker. If it also reached the game, the pause begun by the first one
    // would end.
    play.key(platform::Key::Escape);
    EXPECT_TRUE(play.game().gamePaused());
}
