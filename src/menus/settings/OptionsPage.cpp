/*
 * Stacks the rows of an option table and answers their changes. Opening reflects each row before
 * placing it, since a hidden row takes no height. A change repeats that, because one option may
 * decide whether another shows, and then passes its effects on to pictures, game and
 * configuration.
 */
#include "menus/settings/OptionsPage.h"

#include "game/Game.h"
#include "menus/Shell.h"
#include "menus/settings/OptionRow.h"

OptionsPage::OptionsPage(Shell& app, OptionTable table, std::function<void()> picturesSpoilt)
    : app_(app), table_(std::move(table)), picturesSpoilt_(std::move(picturesSpoilt)) {
    layout_.list.setPosition(SettingsLayout::body.topLeft());
    // Hidden options count here too, so the pitch stays the same as rows come and go.
    const double pitch = OptionRowLayout::pitchFor(table_.options.size());
    for (const Option& option : table_.options) {
        rows_.push_back(&layout_.list.add<OptionRow>(app, option, pitch, [this, &option] { changed(option); }));
    }
}

void OptionsPage::open() {
    double top = 0;
    for (OptionRow* row : rows_) {
        row->reflect();
        top = row->placeAt(top);
    }
    layout_.explanation.setText(table_.whyBlank(*app_.profile()));
    layout_.wayOut.setText(top == 0 ? "You can change that on the next page." : "");
}

void OptionsPage::changed(const Option& option) {
    open();
    if (option.spoils != Option::Spoils::Nothing) picturesSpoilt_();
    if (option.spoils == Option::Spoils::PicturesAndNextLevel && app_.currentGame()) {
        app_.currentGame()->redoNewLevel();
    }
    app_.reflectProfileConfig(table_.section);
}
