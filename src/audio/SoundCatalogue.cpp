/*
 * Builds the sound entries from the ini text and gathers the plays asked for until playQueued
 * sends them off. The queue holds pointers into the entry list, so the list must not grow while
 * they are in use.
 */
#include "audio/SoundCatalogue.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Takes the next line off the text, without the spaces around it. CR LF leaves an empty line, which is harmless.
std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    // The extra 1 drops the line break. A last line without one would overrun the text by that 1,
    // hence the limit.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    while (line.starts_with(' ')) line.remove_prefix(1);
    while (line.ends_with(' ')) line.remove_suffix(1);
    return line;
}

}

void SoundCatalogue::read(std::string_view iniText, platform::Mixer& mixer) {
    // Left in place, the mark would stick to the first line and keep a section heading there from
    // being recognised.
    if (iniText.starts_with(byteOrderMark)) iniText.remove_prefix(byteOrderMark.size());
    // Has no value until the first heading, so lines before it are skipped.
    std::optional<bool> sectionIsMusic;
    while (!iniText.empty()) {
        const std::string_view line = takeLine(iniText);
        if (line == "# MUSIC")
            sectionIsMusic = true;
        else if (line == "# SFX")
            sectionIsMusic = false;
        else if (sectionIsMusic && !line.empty())
            entries_.emplace_back(line, *sectionIsMusic, mixer);
    }
}

void SoundCatalogue::queueForPlay(SFX& entry, double volume) {
    // Has to be asked before the entry takes its volume, which marks it as queued; otherwise it
    // would never get into the list.
    if (!entry.isQueuedToPlay()) queued_.push_back(&entry);
    entry.queueForPlay(volume);
}

void SoundCatalogue::playQueued() {
    // The entries lie in catalogue order in memory.
    std::ranges::sort(queued_, std::less<>());
    for (SFX* const entry : queued_) entry->playIfQueuedToPlay();
    queued_.clear();
}

SFX* SoundCatalogue::find(std::string_view fileName) {
    const auto entry = std::find_if(begin(), end(), [&](const SFX& sfx) { return sfx.fileName() == fileName; });
    return entry == end() ? nullptr : &*entry;
}

SFX* SoundCatalogue::findAvailable(std::string_view fileName) {
    SFX* const entry = find(fileName);
    return entry && entry->isAvailable() ? entry : nullptr;
}
