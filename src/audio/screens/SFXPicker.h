#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioEventTable.h"
#include "platform/Node.h"
#include "platform/sound/Mixer.h"

class AudioMasterEvent;
class Profile;
class Scroller;
class SFX;
class SFXPickerList;
class Shell;
struct SFXPickerLayout;

/// The screen on which the player chooses the sounds of one audio event. It covers the whole game area.
class SFXPicker : public platform::Node {
public:
    explicit SFXPicker(Shell& app);
    ~SFXPicker() override;

    /// Opens the picker; the music is silent until it closes.
    void enable(C::AudioEvent id);

private:
    AudioMasterEvent& event() const;
    void bindControls();
    bool toggle(SFX& entry);
    void preview(SFX& entry);
    void reflectSelection();
    void saveSelection(Profile& profile);
    void closingTime();

    Shell& app_;
    std::unique_ptr<SFXPickerLayout> layout_;
    std::unique_ptr<SFXPickerList> theList_;
    std::unique_ptr<Scroller> theScroller_;

    C::AudioEvent audioEventID_{};
    /// In per cent.
    int vol_ = 100;
    MultiSoundMode multiSoundMode_ = MULTISOUNDMODE_SEMI_RANDOM;
    double baseVolume_ = 0;
    /// In the order of selection.
    std::vector<std::string> selectedFileNames_;
    platform::Channel preview_;
};
