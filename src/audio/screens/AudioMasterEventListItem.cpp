/*
 * Fills one row of the event list: the title once, the rest again on each change signal of the
 * event. The row shows either names with length and volume, or the word for silence.
 */
#include "audio/screens/AudioMasterEventListItem.h"

#include "audio/AudioMasterEvent.h"
#include "audio/SoundCatalogue.h"
#include "platform/Numbers.h"
#include "shared/Readouts.h"

using platform::colouredHtml;
using Layout = AudioEventItemLayout;

AudioMasterEventListItem::AudioMasterEventListItem(AudioMasterEvent& event, SoundCatalogue& catalogue,
                                                   std::function<void()> clicked)
    : Node("audioEvent" + std::to_string(event.id())),
      event_(event),
      catalogue_(catalogue),
      changes_(event.changed.listen([this] { fixPresentation(); })) {
    layout_.txt1.setText(event.getTitle());
    layout_.innerbtn.onClick(std::move(clicked));
    fixPresentation();
}

void AudioMasterEventListItem::fixPresentation() {
    if (event_.isNotSilence()) {
        const int percent = platform::roundHalfUp(event_.getVolumeMod() * 100);
        layout_.txt2.setHtml(namesHtml());
        layout_.txt3.setHtml(colouredHtml(lengthText() + " " + std::to_string(percent) + "% vol", Layout::details));
        layout_.txt4.setText("");
    } else {
        // The row may have shown names before, so the fields of the other case are emptied.
        layout_.txt2.setText("");
        layout_.txt3.setText("");
        layout_.txt4.setHtml(
            colouredHtml("silence", event_.isDefault() ? Layout::defaultSilence : Layout::changedChoice));
    }
}

std::string AudioMasterEventListItem::namesHtml() const {
    const platform::Colour colour = event_.isDefault() ? Layout::defaultNames : Layout::changedChoice;
    std::string html;
    for (const std::string& fileName : event_.getFileNamesArray()) {
        if (!html.empty()) html += colouredHtml("/", Layout::details);
        // The result is set as HTML, so a "&" or "<" in a file name has to be escaped to appear as
        // itself.
        html += colouredHtml(platform::escapeHtml(C::getPresentableFileName(fileName)), colour);
    }
    return html;
}

std::string AudioMasterEventListItem::lengthText() const {
    int sounds = 0;
    double total = 0;
    for (const std::string& fileName : event_.getFileNamesArray()) {
        // Uses find and not findAvailable, so a file that failed to load still counts as a sound.
        if (const SFX* const entry = catalogue_.find(fileName)) {
            ++sounds;
            total += entry->getLengthOfAudioInMillisecondsss();
        }
    }
    // With one sound the total is its length, and with none it is 0, which also keeps the division
    // below from dividing by zero.
    if (sounds < 2) return C::milliSecondsToString(total);
    // Lengths of 1000 and 3000 ms show as an average of 2000. A sound not yet played adds 0 to the
    // total but still counts.
    return std::to_string(sounds) + " sounds ~" + C::milliSecondsToString(total / sounds);
}
