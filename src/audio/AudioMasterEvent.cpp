/*
 * Holds one event's choice of sounds and turns a request for it into a single catalogue entry with
 * a volume. Changes of the choice go through doChange, which keeps the joined names and the split
 * list in step before it tells the listeners. Both ways of playing go through
 * chooseAndNoteStopTime, which picks among the entries that can play and notes until when the
 * event counts as playing. One way then leaves the entry in the catalogue's queue, the other plays
 * it at once.
 */
#include "audio/AudioMasterEvent.h"

#include <algorithm>

#include "app/storage/Profile.h"
#include "audio/SoundCatalogue.h"
#include "platform/Numbers.h"

namespace {

constexpr char nameSeparator = '/';

// An empty text gives one empty name, not an empty list, so silence has to be read from fileNames_
// and not from the size of the list.
std::vector<std::string> splitNames(std::string_view fileNames) {
    std::vector<std::string> names(1);
    for (const char letter : fileNames) {
        if (letter == nameSeparator)
            names.emplace_back();
        else
            names.back() += letter;
    }
    return names;
}

std::string joinNames(std::span<const std::string> names) {
    std::string fileNames;
    for (const std::string& name : names) fileNames += name + nameSeparator;
    // A separator left at the end would make splitNames return an extra, empty name.
    if (!fileNames.empty()) fileNames.pop_back();
    return fileNames;
}

MultiSoundMode modeFromStored(int code) {
    const bool known = code == MULTISOUNDMODE_FULL_RANDOM || code == MULTISOUNDMODE_CYCLE;
    return known ? static_cast<MultiSoundMode>(code) : MULTISOUNDMODE_SEMI_RANDOM;
}

}

AudioMasterEvent::AudioMasterEvent(const AudioEventRow& row, SoundCatalogue& catalogue)
    : row_(row), catalogue_(catalogue) {
    useDefault();
}

bool AudioMasterEvent::isMusicEvent() const {
    return id() >= C::AUDIO_EVENT_MUSIC_TRACK01 && id() <= C::AUDIO_EVENT_FINAL_MUSIC_TRACK;
}

bool AudioMasterEvent::isDefault() const {
    return fileNames_ == row_.defaultFileNames && volumeMod_ == row_.defaultVolumeMod &&
           multiSoundMode_ == row_.defaultMultiSoundMode;
}

bool AudioMasterEvent::isAbleToPlay() const {
    return isNotSilence() && std::any_of(fileNamesArray_.begin(), fileNamesArray_.end(),
                                         [this](const std::string& name) { return catalogue_.findAvailable(name); });
}

bool AudioMasterEvent::isCurrentlyPlaying() const {
    return platform::clockMs() < stopTime_;
}

bool AudioMasterEvent::queueToPlay(BaseVolumes base) {
    SFX* const entry = chooseAndNoteStopTime();
    if (entry) catalogue_.queueForPlay(*entry, volumeOf(*entry, base));
    return entry != nullptr;
}

platform::Channel AudioMasterEvent::playNowAndSkipQueue(BaseVolumes base) {
    SFX* const entry = chooseAndNoteStopTime();
    return entry ? entry->playAtOnce(volumeOf(*entry, base)) : platform::Channel{};
}

SFX* AudioMasterEvent::chooseAndNoteStopTime() {
    SFX* const entry = getSfx();
    // At clock 5000 with a length of 1200 the event counts as playing until 6200. An entry that
    // has never been played reports 0, so its first play does not make isCurrentlyPlaying true.
    if (entry) stopTime_ = platform::clockMs() + platform::truncate(entry->getLengthOfAudioInMillisecondsss());
    return entry;
}

double AudioMasterEvent::volumeOf(const SFX& entry, BaseVolumes base) const {
    // The kind of the entry picks the base volume, not the kind of the event. A base of 0.5 with a
    // modifier of 0.8 gives 0.4.
    return (entry.isMusic() ? base.music : base.sfx) * volumeMod_;
}

SFX* AudioMasterEvent::getSfx() {
    if (!isNotSilence()) return nullptr;
    candidates_.clear();
    for (const std::string& name : fileNamesArray_)
        if (SFX* const entry = catalogue_.findAvailable(name)) candidates_.push_back(entry);
    // A lone candidate must not reach choosePosition: in semi-random mode with lastPos_ at 0, the
    // draw there would repeat forever.
    if (candidates_.size() < 2) return candidates_.empty() ? nullptr : candidates_.front();

    lastPos_ = choosePosition(static_cast<int>(candidates_.size()));
    return candidates_[lastPos_];
}

int AudioMasterEvent::choosePosition(int candidates) const {
    // With three candidates the positions run 0, 1, 2, 0. The initial -1 leads to 0, and so does a
    // last position beyond the end of a list that has become shorter.
    if (multiSoundMode_ == MULTISOUNDMODE_CYCLE) return lastPos_ + 1 < candidates ? lastPos_ + 1 : 0;
    int pos = 0;
    // Semi-random draws again until the position differs from the last one; full random keeps its
    // first draw.
    do pos = platform::decorRandomBelow(candidates);
    while (multiSoundMode_ == MULTISOUNDMODE_SEMI_RANDOM && pos == lastPos_);
    return pos;
}

void AudioMasterEvent::loadAndReflect(const Profile& profile) {
    const std::string fileNames = profile.getAudioMasterEventFileNames(row_.key);
    // The keyword contains the name separator, so it has to be recognised before the text is split
    // into names.
    if (fileNames == KEYWORD_USE_DEFAULTS) return useDefault();
    doChange(fileNames, profile.getAudioMasterEventVolumeMod(row_.key),
             modeFromStored(profile.getAudioMasterEventMultiSoundMode(row_.key)));
}

void AudioMasterEvent::saveAndUseDefault(Profile& profile) {
    // Comes before save, which writes the current volume and mode next to the keyword.
    useDefault();
    save(profile, KEYWORD_USE_DEFAULTS);
}

void AudioMasterEvent::saveAndUseSilence(Profile& profile) {
    // Volume and mode stay as they are, and only the empty names are written to the profile.
    doChange("", volumeMod_, multiSoundMode_);
    profile.setAudioMasterEventFileNames(row_.key, "");
}

void AudioMasterEvent::saveAndChange(Profile& profile, std::span<const std::string> names, double volumeMod,
                                     MultiSoundMode mode) {
    doChange(joinNames(names), volumeMod, mode);
    save(profile, fileNames_);
}

void AudioMasterEvent::save(Profile& profile, std::string_view fileNames) const {
    profile.setAudioMasterEventFileNames(row_.key, std::string(fileNames));
    profile.setAudioMasterEventVolumeMod(row_.key, volumeMod_);
    profile.setAudioMasterEventMultiSoundMode(row_.key, multiSoundMode_);
}

void AudioMasterEvent::useDefault() {
    doChange(row_.defaultFileNames, row_.defaultVolumeMod, row_.defaultMultiSoundMode);
}

void AudioMasterEvent::doChange(std::string_view fileNames, double volumeMod, MultiSoundMode mode) {
    fileNames_ = fileNames;
    fileNamesArray_ = splitNames(fileNames);
    // There are never more candidates than names, so getSfx can fill the list without allocating.
    candidates_.reserve(fileNamesArray_.size());
    volumeMod_ = volumeMod;
    multiSoundMode_ = mode;
    // Comes last, so that listeners read the complete new choice.
    changed.emit();
}
