/*
 * Ties the volume and tick box controls to the settings of the current profile. The profile holds
 * the only value: a click writes to it, and apply() then redraws the controls from it and tells
 * the rest of the app. The list of sound events beside them is only paged through here.
 */
#include "menus/settings/AudioPage.h"

#include "app/storage/Profile.h"
#include "audio/screens/AudioMasterEventList.h"
#include "menus/Shell.h"
#include "menus/layouts/SettingsLayout.h"

AudioPage::AudioPage(Shell& app)
    : app_(app),
      theEventList_(add<AudioMasterEventList>(app, AudioPageLayout::eventList.x, AudioPageLayout::eventList.y,
                                              SettingsLayout::size.width)) {
    bindVolume(layout_.sfxvol, setting::sfxVolume, Stepper::Type::SfxVolume, 40);
    bindVolume(layout_.musicvol, setting::musicVolume, Stepper::Type::MusicVolume, 20);
    bindCheckBox(layout_.checkboxmute, setting::muteAudio);
    bindCheckBox(layout_.checkboxinsanityprevention, setting::audioInsanityPrevention);
    layout_.buttongoleft.onClick([this] { theEventList_.showPreviousPage(); });
    layout_.buttongoright.onClick([this] { theEventList_.showNextPage(); });
}

void AudioPage::open() {
    reflectSettings();
    theEventList_.showFirstPage();
}

// Reads the profile anew, so it also suits changes made elsewhere, such as a switch of profile.
void AudioPage::reflectSettings() {
    layout_.sfxvol.stepper.reflectCurrentValue();
    layout_.musicvol.stepper.reflectCurrentValue();
    layout_.checkboxmute.setTicked(app_.profile()->get(setting::muteAudio));
    layout_.checkboxinsanityprevention.setTicked(app_.profile()->get(setting::audioInsanityPrevention));
}

// The setting is kept by reference in the callbacks, so it must live as long as the page. The
// profile is asked for on each call instead, because another one may have entered.
void AudioPage::bindVolume(const VolumeLayout& volume, const Setting<int>& setting, Stepper::Type type,
                           int usualVolume) {
    const auto get = [this, &setting] { return app_.profile()->get(setting); };
    const auto set = [this, &setting](int value) { app_.profile()->set(setting, value); };
    volume.stepper.seed(app_, get, set, type);
    // The former volume is not remembered: a music volume of 70 goes to 0 with one click and to 20
    // with the next.
    volume.shortcut.onClick([this, get, set, usualVolume] {
        set(get() <= 0 ? usualVolume : 0);
        apply();
    });
}

void AudioPage::bindCheckBox(CheckBox& box, const Setting<bool>& setting) {
    box.onClick([this, &box, &setting] {
        // The box still shows the old state here; its tick follows from the profile in apply().
        app_.profile()->set(setting, !box.isTicked());
        apply();
    });
}

void AudioPage::apply() {
    reflectSettings();
    app_.reflectProfileConfig(C::CONFIG_SECTION_AUDIO_BASIC);
}
