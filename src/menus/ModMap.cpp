/*
 * Lets the player choose a set of mods from the presets or from those already played. enable()
 * takes the current mod string and a callback, hides the main window and fills the lists; each
 * pick updates the details; close() brings the window back and reports the result. The two pairs
 * of option buttons change settings in the profile and fill the lists again, keeping the
 * selection.
 */
#include "menus/ModMap.h"

#include <algorithm>
#include <utility>

#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "menus/Menu.h"
#include "menus/MenuScreen.h"
#include "menus/Shell.h"
#include "menus/layouts/ModMapLayout.h"
#include "rules/Mods.h"

ModMap::ModMap(Shell& app) : Node("modMap"), app_(app), layout_(new ModMapLayout{*this}) {
    visible = false;
    // The handler keeps a reference to the option, so pass only settings that outlive the map.
    // Pressing the value already in force does nothing.
    const auto bindOption = [this](Button& button, const Setting<bool>& option, bool value) {
        button.onClick([this, &option, value] {
            if (app_.profile()->get(option) == value) return;
            app_.profile()->set(option, value);
            fillLists();
        });
    };
    bindOption(layout_->buttonpresets, setting::modMapShowPresets, true);
    bindOption(layout_->buttonplayed, setting::modMapShowPresets, false);
    bindOption(layout_->buttonlastplayed, setting::modMapSortByLastPlayed, true);
    bindOption(layout_->buttonmostplayed, setting::modMapSortByLastPlayed, false);

    layout_->list.picked = [this](const std::string& modStr) { didSelectedModString(modStr); };
    // Reports no pick when the selection is back at what was given, so the caller applies only
    // real changes.
    layout_->buttonok.onClick(
        [this] { close(selectedModStr_ == givenModStr_ ? std::nullopt : std::optional(selectedModStr_)); });
    layout_->buttonclose.onClick([this] { close(std::nullopt); });
}

ModMap::~ModMap() = default;

void ModMap::enable(const std::string& modStr, Callback callback) {
    for (Scroller* view : {&layout_->listView, &layout_->detailsView})
        view->setLowRes(app_.profile()->get(setting::lowResScrolling));
    // Set before fillLists(), which selects this string in the new list.
    selectedModStr_ = givenModStr_ = modStr;
    givenCallback_ = std::move(callback);
    fillLists();
    layout_->okselection.visible = false;
    visible = true;
    // Not `hide`, which would resume the game.
    app_.window(C::MENU_TYPE_MAIN).visible = false;
    app_.profile()->haveNowSeenModMapMenu();
}

std::vector<std::string> ModMap::candidates() const {
    const Profile& profile = *app_.profile();
    const auto played =
        app_.storage().playHistory().getSortedListOfPlayedModStrings(profile.get(setting::modMapSortByLastPlayed));
    // With nothing played the list still gets one entry, the empty string, which means no mods.
    if (!profile.get(setting::modMapShowPresets)) return played.empty() ? std::vector<std::string>(1) : played;

    std::vector<std::string> presets(1);
    for (const ModPreset& preset : C::MOD_PRESETS) presets.emplace_back(preset.modStr);
    const auto place = [&played](const std::string& modStr) { return std::find(played.begin(), played.end(), modStr); };
    // Presets follow their place in the played list, and those never played share its end, where
    // the stable sort keeps their order. With "", A, B, C and played C, A, the result is C, A, "",
    // B.
    std::stable_sort(presets.begin(), presets.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
    return presets;
}

void ModMap::fillLists() {
    ModMapLayout& layout = *layout_;
    const Profile& profile = *app_.profile();
    layout.choose(layout.peg1, layout.buttonpresets, layout.buttonplayed, profile.get(setting::modMapShowPresets));
    layout.choose(layout.peg2, layout.buttonlastplayed, layout.buttonmostplayed,
                  profile.get(setting::modMapSortByLastPlayed));
    layout.list.seed(candidates());
    // Emptied before the selection is made again, so no old description stays if that describes
    // nothing.
    layout.details.clear();
    layout.list.selectModStr(selectedModStr_);
    settleViews();
}

void ModMap::didSelectedModString(const std::string& modStr) {
    selectedModStr_ = modStr;
    layout_->okselection.visible = selectedModStr_ != givenModStr_;
    layout_->details.describe(modStr);
    settleViews();
}

// New content can leave a view scrolled past its end, so its position is corrected before it is
// redrawn.
void ModMap::settleViews() {
    for (Scroller* view : {&layout_->listView, &layout_->detailsView}) {
        view->correctContentPosition();
        view->redrawContent();
    }
}

void ModMap::close(std::optional<std::string> pick) {
    const MenuScreen* screen = app_.window(C::MENU_TYPE_MAIN).currentScreen();
    // Menu::hide() also hides the current screen, so a main window that was closed in the meantime
    // is not reopened.
    if (screen && screen->visible) app_.window(C::MENU_TYPE_MAIN).visible = true;
    visible = false;
    // The callback is taken out before it runs, so it can enable the map again without its new
    // callback being cleared. Each close needs an enable() before it, as calling an empty
    // std::function throws.
    std::exchange(givenCallback_, nullptr)(std::move(pick));
}
