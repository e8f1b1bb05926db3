/*
 * Runs the settings screen as a set of numbered frames: the root frame with its section buttons,
 * and the option, mods and audio pages behind it. The constructor only registers titles and makers
 * in pages_; openPage makes a page at its first visit, keeps it, and opens it again at each later
 * one. Option pages report through rebuildGraphics that the running game needs new pictures, and
 * back() acts on that flag when the player leaves a page.
 */
#include "menus/settings/MenuScreenConfig.h"

#include <utility>

#include "menus/Menu.h"
#include "menus/Shell.h"
#include "menus/settings/AudioPage.h"
#include "menus/settings/ModsPage.h"
#include "menus/settings/OptionsPage.h"
#include "menus/settings/RecommendedOffer.h"

namespace {

constexpr int rootFrame = 1;

}

MenuScreenConfig::MenuScreenConfig(Shell& app)
    : MenuScreen(app, "CONFIG"), offer_(frame(rootFrame).add<RecommendedOffer>(app)) {
    const Section general{"buttongeneral", "GENERAL", "General",
                          "Level records, high-score lists, full screen and how the game starts.", 2};
    const Section controls{"buttoncontrols", "CONTROLS", "Controls",
                           "How you aim, turn and deploy the wallbuilder, by mouse, keys or touch.", 5};
    const Section mods{"buttonmods", "MODS", "Mods",
                       "Change the rules: special atoms, lava, drawn walls, less time and much more.", 8};
    const Section graphics{"buttongfx", "GRAPHICS", "Graphics",
                           "Walls and floor, fading effects, the cursor and the level of detail.", 9};
    const Section audio{"buttonaudio", "AUDIO", "Audio",
                        "Volumes, the music, and a sound of your choice for every event.", 15};

    int index = 0;
    // This order sets the rows of the root page and is independent of the frame numbers: Graphics,
    // from frame 9, stands above Mods, on frame 8.
    for (const Section& section : {general, controls, graphics, mods, audio}) addSection(index++, section);

    // A section fills consecutive frames from its firstFrame, so it must not have more tables than
    // there are frames before the next section. Entries in pages_ are assigned, so a later one
    // silently replaces an earlier one with the same number.
    addOptionPages(general, generalOptions());
    addOptionPages(controls, controlOptions());
    addOptionPages(graphics, graphicsOptions());
    pages_[mods.firstFrame] = {mods.title, "They apply from your next new game",
                               [this](Node& holder) -> SettingsPage& { return holder.add<ModsPage>(app_); }};
    // Making the page also fills audioPage_, which reflectMuteButton needs; it stays null until
    // then.
    pages_[audio.firstFrame] = {audio.title, "Volumes and sound events", [this](Node& holder) -> SettingsPage& {
                                    return *(audioPage_ = &holder.add<AudioPage>(app_));
                                }};
    layout_.buttonback.onClick([this] { back(); });
}

void MenuScreenConfig::addSection(int index, const Section& section) {
    const SectionLayout line{frame(rootFrame), index, std::string(section.button)};
    line.button.setLabel(section.label);
    // Copies the frame number, since the section is a local of the constructor and is gone by the
    // time of a click.
    line.button.onClick([this, first = section.firstFrame] { openPage(first); });
    line.summary.setText(section.summary);
}

void MenuScreenConfig::addOptionPages(const Section& section, std::vector<OptionTable> tables) {
    const int count = static_cast<int>(tables.size());
    for (int index = 0; index < count; ++index) {
        // The maker runs long after this call has returned, so it copies the section and its table
        // and refers to neither parameter.
        const auto make = [this, section, index, count, table = tables[index]](Node& holder) -> SettingsPage& {
            // The page button shows where the player is, and is named after where it leads.
            const int next = (index + 1) % count;
            // With three pages, the first is labelled "1/3" and its button name ends in 2; the
            // last is labelled "3/3", leads back to firstFrame and has no number in its name.
            auto& button = holder.add<Button>(
                std::string(section.button) + (next == 0 ? "" : std::to_string(next + 1)), SettingsLayout::pageButton,
                std::to_string(index + 1) + "/" + std::to_string(count), Button::Style::Primary, art::Symbol::Right);
            button.onClick([this, target = section.firstFrame + next] { openPage(target); });
            return holder.add<OptionsPage>(app_, table, [this] { rebuildGraphics = true; });
        };
        pages_[section.firstFrame + index] = {section.title, tables[index].topic, make};
    }
}

// Needs a current profile, because it marks the settings as seen in it. back() also comes here to
// return from a section.
void MenuScreenConfig::refresh() {
    gotoAndStop(rootFrame);
    showHeading("Settings", "Every profile keeps its own");
    offer_.refresh();
    app_.profile()->haveNowSeenConfigMenu();
}

// The frame must have been registered by the constructor; at() throws for an unknown one. The page
// is made before the jump to its frame, and open() comes last, on a page that surely exists.
void MenuScreenConfig::openPage(int frameNumber) {
    Page& page = pages_.at(frameNumber);
    if (!page.made) page.made = &page.make(frame(frameNumber));
    gotoAndStop(frameNumber);
    showHeading(page.title, page.topic);
    page.made->open();
}

void MenuScreenConfig::showHeading(std::string_view title, std::string_view topic) {
    layout_.sectiontxt.setText(title);
    layout_.topictxt.setText(topic);
}

void MenuScreenConfig::back() {
    // Clears the flag as it reads it, so several changes lead to one reload and a further BACK to
    // none. This comes before the branch so that it holds whether BACK leads to the root page or
    // to the main menu.
    if (std::exchange(rebuildGraphics, false)) app_.reloadCurrentGame();
    if (currentFrame() == rootFrame)
        app_.showScreen(C::MENU_SCREEN_MAIN);
    else
        refresh();
}

// Before the first visit to the Audio page there are no controls to bring up to date.
void MenuScreenConfig::reflectMuteButton() {
    if (audioPage_) audioPage_->reflectSettings();
}
