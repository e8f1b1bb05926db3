#pragma once

#include "menus/layouts/AudioPageLayout.h"
#include "menus/settings/SettingsPage.h"
#include "shared/Settings.h"

class AudioMasterEventList;
class Shell;

/// The volumes, the mute switch, and the list of sound events.
class AudioPage : public SettingsPage {
public:
    explicit AudioPage(Shell& app);

    void open() override;
    void reflectSettings();

private:
    /// A click on the number silences it, or brings it back at `usualVolume`.
    void bindVolume(const VolumeLayout& volume, const Setting<int>& setting, Stepper::Type type, int usualVolume);
    void bindCheckBox(CheckBox& box, const Setting<bool>& setting);
    void apply();

    Shell& app_;
    AudioPageLayout layout_{*this};
    AudioMasterEventList& theEventList_;
};
