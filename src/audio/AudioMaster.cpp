/*
 * Turns triggered events into sound, once per frame. Game code only raises an event's triggered
 * flag; tick queues what may play, clears all flags and then plays the queue. nextFrameDue asks
 * for frames only while something is pending.
 */
#include "audio/AudioMaster.h"

#include <algorithm>

#include "audio/SoundPriority.h"

namespace {

constexpr platform::Millis greetingPatience = 9999;

}

AudioMaster::AudioMaster() : frames_(platform::onFrame([this] { tick(); }, [this] { return nextFrameDue(); })) {
    for (const AudioEventRow& row : audioEventTable())
        sfxAudioEvents_[row.id] = std::make_unique<AudioMasterEvent>(row, sfx_);
}

std::vector<AudioMasterEvent*> AudioMaster::getSortedList() {
    std::vector<AudioMasterEvent*> sorted;
    for (const AudioEventRow& row : audioEventTable()) sorted.push_back(&event(row.id));
    return sorted;
}

void AudioMaster::activate(bool mute, int sfxPercent, int musicPercent, bool preventInsanity) {
    // Percentages become factors, 75 giving 0.75, before setMute has the music apply its volume.
    base_ = {.sfx = sfxPercent / 100.0, .music = musicPercent / 100.0};
    setMute(mute);
    insanityPrevention_ = preventInsanity;
}

void AudioMaster::setMute(bool mute) {
    isMute_ = mute;
    music_.applyVolume();
}

void AudioMaster::loadAndReflect(const Profile& profile) {
    for (const auto& each : sfxAudioEvents_) each->loadAndReflect(profile);
}

void AudioMaster::enteredProfile() {
    if (event(C::AUDIO_EVENT_ENTER_PROFILE).isNotSilence()) giveUpAfter_ = platform::clockMs() + greetingPatience;
    greetProfileOnceAble();
    music_.allow();
}

void AudioMaster::exitedProfile() {
    // Drops a greeting still waiting, so that it cannot sound after the profile is left.
    giveUpAfter_.reset();
    music_.forbid();
    event(C::AUDIO_EVENT_EXIT_PROFILE).triggered = true;
}

void AudioMaster::greetProfileOnceAble() {
    if (!giveUpAfter_) return;
    AudioMasterEvent& greeting = event(C::AUDIO_EVENT_ENTER_PROFILE);
    const bool able = greeting.isAbleToPlay();
    if (able) greeting.triggered = true;
    // The wait ends on success or after its time: entered at 1000 ms, it lapses past 10999.
    if (able || platform::clockMs() > *giveUpAfter_) giveUpAfter_.reset();
}

void AudioMaster::finishedLevel50(std::span<const std::string_view> fileNames) {
    if (isMute_) return;
    // These sounds skip the events and their priorities; a name with no available sound is passed
    // over.
    for (const std::string_view name : fileNames)
        if (SFX* const entry = sfx_.findAvailable(name)) sfx_.queueForPlay(*entry, base_.sfx);
}

void AudioMaster::tick() {
    music_.noticeEndOfMusic();
    greetProfileOnceAble();
    if (!isMute_) {
        for (const auto& each : sfxAudioEvents_) queueToPlayIfTriggeredNotBlockedAndAble(*each);
        music_.startMusicIfNotPlayingAndIsAllowed();
    }
    // Cleared even when muted, or old triggers would sound on unmuting. It waits until the loop is
    // over because blocking looks at the other events.
    for (const auto& each : sfxAudioEvents_) each->triggered = false;
    sfx_.playQueued();
}

platform::Millis AudioMaster::nextFrameDue() const {
    // The greeting waits for its file to load.
    if (giveUpAfter_ || music_.hasWork() || sfx_.hasQueued()) return 0;
    const bool triggered = std::ranges::any_of(sfxAudioEvents_, [](const auto& each) { return each->triggered; });
    // A raised flag makes a frame due at once.
    return triggered ? 0 : platform::never;
}

void AudioMaster::queueToPlayIfTriggeredNotBlockedAndAble(AudioMasterEvent& candidate) {
    if (!candidate.triggered || isBlockedByHigherPrioSound(candidate.id(), *this)) return;
    // An event with nothing to play must not block the later ones.
    if (!candidate.queueToPlay(base_)) candidate.triggered = false;
}
