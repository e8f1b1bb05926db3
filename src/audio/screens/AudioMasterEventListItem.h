/*
 * Draws a row from an event and a catalogue that it holds by reference, so both must outlive it.
 */
#pragma once

#include <functional>
#include <string>

#include "menus/layouts/AudioEventItemLayout.h"

class AudioMasterEvent;
class SoundCatalogue;

/// Shows one audio event and follows its choice of sounds.
class AudioMasterEventListItem : public platform::Node {
public:
    AudioMasterEventListItem(AudioMasterEvent& event, SoundCatalogue& catalogue, std::function<void()> clicked);

private:
    void fixPresentation();
    std::string namesHtml() const;
    std::string lengthText() const;

    const AudioMasterEvent& event_;
    SoundCatalogue& catalogue_;
    AudioEventItemLayout layout_{*this};
    // Declared after layout_, which its callback writes to, and therefore destroyed before it.
    platform::Listener changes_;
};
