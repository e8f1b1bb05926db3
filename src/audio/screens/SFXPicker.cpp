/*
 * Lets the player edit a working copy of one event's sounds, volume and mode. enable fills the
 * copy from the event, the controls change it, and reflectSelection shows the result. The event
 * and the profile are touched only by the three saving buttons, and "Cancel" just drops the copy.
 * Each way out goes through closingTime, which undoes the hush that enable puts on the music.
 */
#include "audio/screens/SFXPicker.h"

#include "app/storage/Profile.h"
#include "audio/AudioMaster.h"
#include "audio/screens/SFXPickerList.h"
#include "menus/Shell.h"
#include "menus/layouts/SFXPickerLayout.h"
#include "platform/Numbers.h"

namespace {

// The position is the index of the radio button in the layout, so the two orders have to match.
constexpr std::array modeOfRadio{MULTISOUNDMODE_FULL_RANDOM, MULTISOUNDMODE_SEMI_RANDOM, MULTISOUNDMODE_CYCLE};

std::string withBracketOnItsOwnLine(std::string_view title) {
    std::string lines(title);
    // Replaces the space before the first bracket, so "Bounce (wall)" becomes two lines and keeps
    // its length.
    if (const auto bracket = lines.find(" ("); bracket != lines.npos) lines[bracket] = '\n';
    return lines;
}

}

SFXPicker::SFXPicker(Shell& app) : Node("sfxPicker"), app_(app), layout_(new SFXPickerLayout{*this}) {
    theList_ = std::make_unique<SFXPickerList>(layout_->ignorecover,
                                               SFXPickerList::Actions{
                                                   .toggle = [this](SFX& entry) { return toggle(entry); },
                                                   .preview = [this](SFX& entry) { preview(entry); },
                                                   .redraw = [this] { theScroller_->redrawContent(); },
                                               });
    // The scroller wraps the list, so the list is built first. The list's redraw action uses the
    // scroller and must not run before this line.
    theScroller_ = std::make_unique<Scroller>(*theList_, SFXPickerLayout::listView);
    layout_->scrollercontainer.addChild(*theScroller_);
    bindControls();
    visible = false;
}

SFXPicker::~SFXPicker() = default;

AudioMasterEvent& SFXPicker::event() const {
    return app_.audioMaster().event(audioEventID_);
}

void SFXPicker::bindControls() {
    // Wraps a save action for a button. Without a profile nothing is saved, but the picker still
    // closes.
    const auto saveThenClose = [this](auto save) {
        return [this, save] {
            if (Profile* const profile = app_.profile()) save(*profile);
            closingTime();
        };
    };
    layout_->buttonok.onClick(saveThenClose([this](Profile& profile) { saveSelection(profile); }));
    // event() is looked up at the click, so the handler bound once serves whichever event is being
    // edited.
    layout_->buttonusesilence.onClick(saveThenClose([this](Profile& profile) { event().saveAndUseSilence(profile); }));
    layout_->buttonusedefault.onClick(saveThenClose([this](Profile& profile) { event().saveAndUseDefault(profile); }));
    layout_->buttoncancel.onClick([this] { closingTime(); });

    for (std::size_t radio = 0; radio < modeOfRadio.size(); ++radio) {
        layout_->radios[radio]->onClick([this, radio] {
            multiSoundMode_ = modeOfRadio[radio];
            reflectSelection();
        });
    }

    // Both buttons get the same binding and so change the same vol_.
    const ButtonPlusMinus::Binding volume{.app = &app_,
                                          .valueField = &layout_->txtvolume,
                                          .getter = [this] { return vol_; },
                                          .setter = [this](int percent) { vol_ = percent; },
                                          .type = ButtonPlusMinus::Type::VolumeFactor};
    layout_->btnmodvolplus.seed(volume);
    layout_->btnmodvolminus.seed(volume);
}

// Needs an entered profile, because the scroll setting is read from it without a check.
void SFXPicker::enable(C::AudioEvent id) {
    AudioMaster& master = app_.audioMaster();
    audioEventID_ = id;
    // Serves the previews only; in the game the kind of the chosen entry decides.
    baseVolume_ = event().isMusicEvent() ? master.getMusicBaseVolume() : master.getSfxBaseVolume();
    // The picker works in whole percent: 0.8 becomes 80 here and 0.8 again in saveSelection, while
    // a finer value is rounded when it is saved.
    vol_ = platform::roundHalfUp(event().getVolumeMod() * 100);
    multiSoundMode_ = event().getMultiSoundMode();
    selectedFileNames_ = theList_->seed(master.sfx(), event().isMusicEvent(), event().getFileNamesArray(),
                                        SFXPickerLayout::listView.height);

    layout_->txtaudioeventtitle.setText(withBracketOnItsOwnLine(event().getTitle()));
    layout_->btnmodvolplus.reflectCurrentValue();
    reflectSelection();
    visible = true;
    theScroller_->setLowRes(app_.profile()->get(setting::lowResScrolling));
    theScroller_->correctContentPosition();
    theScroller_->redrawContent();
    master.enteredSfxPicker();
}

bool SFXPicker::toggle(SFX& entry) {
    preview_.stop();
    // Nothing erased means that the sound was not selected, so this click selects it. New names go
    // to the end, and cycle mode later plays them in that order.
    const bool selected = std::erase(selectedFileNames_, entry.fileName()) == 0;
    if (selected) {
        selectedFileNames_.push_back(entry.fileName());
        preview(entry);
    }
    reflectSelection();
    return selected;
}

void SFXPicker::preview(SFX& entry) {
    // Stopped before the channel is replaced, so that two previews do not sound together.
    preview_.stop();
    // A base of 0.5 at 80 percent plays at 0.4.
    preview_ = entry.playAtOnce(baseVolume_ * vol_ / 100);
}

void SFXPicker::reflectSelection() {
    const std::size_t count = selectedFileNames_.size();
    layout_->txtcounter.setText(std::to_string(count) + (count == 1 ? " sound selected" : " sounds selected"));

    // The mode matters only from two sounds on, since a lone one is played without a choice. Until
    // then the hint takes the place of the radio buttons.
    const bool several = count > 1;
    layout_->hint.visible = !several;
    layout_->radioWell.visible = several;
    for (std::size_t radio = 0; radio < modeOfRadio.size(); ++radio) {
        layout_->radios[radio]->visible = several;
        layout_->radios[radio]->setTicked(modeOfRadio[radio] == multiSoundMode_);
    }
}

void SFXPicker::saveSelection(Profile& profile) {
    // An empty selection is stored as silence, which leaves the volume and mode in the profile as
    // they were, even if they were changed in the picker.
    if (selectedFileNames_.empty())
        event().saveAndUseSilence(profile);
    else
        event().saveAndChange(profile, selectedFileNames_, vol_ / 100.0, multiSoundMode_);
}

void SFXPicker::closingTime() {
    // Also after "Cancel": the previews may have learnt the lengths of the event's sounds.
    event().changed.emit();
    preview_.stop();
    app_.audioMaster().exitedSfxPicker();
    visible = false;
}
