/*
 * Shows the mods in groups of four and writes what is switched straight into the ModChoice of the
 * current profile. The slots are reused: showPage binds them to the mods of one page, while the
 * hover handlers, set once, look up the mod through modIn when they run. Whatever changes the
 * choice, a switch or the map, ends in reflectChoice, which brings the buttons and the combination
 * text back in line with it.
 */
#include "menus/settings/ModsPage.h"

#include "app/storage/Profile.h"
#include "menus/RoomTexts.h"
#include "menus/Shell.h"
#include "platform/Html.h"

namespace {

constexpr int modsPerPage = 4;

constexpr std::string_view introduction =
    "Mods changes how Zorvane Mirrek is played.<br><br>Several mods can be enabled at the same "
    "time, some will however disable others if they are incompatible.<br><br>High scores are saved separately for each "
    "mod combination.";

/// HTML of a title in which no line breaks at the blank that ends the given text, where it first occurs.
std::string unbrokenAfter(std::string_view upToBlank, std::string_view title) {
    // Escaping comes first, or the ampersand of the inserted entity would be escaped too. For
    // "extra " in "Two extra balls", the match is at 4 and the blank at 4 + 6 - 1 = 9 is replaced.
    // A title without the text is returned merely escaped.
    std::string html = platform::escapeHtml(title);
    const std::size_t at = html.find(upToBlank);
    if (at != std::string::npos) html.replace(at + upToBlank.size() - 1, 1, "&nbsp;");
    return html;
}

// Names only those excluded mods that are switched on at present, and gives an empty text if there
// are none. Every code from modsExcludedBy must be known to findMod, whose result is dereferenced
// unchecked.
std::string disablesHint(const Mod& mod, const ModChoice& choice) {
    std::string partners;
    for (const std::string_view code : C::modsExcludedBy(mod.code)) {
        if (!choice.usesMod(code)) continue;
        const Mod& partner = *C::findMod(code);
        if (!partners.empty()) partners += ", ";
        partners += tinted(partner.code, art::mark::blue) + "&nbsp;(" + unbrokenAfter(" ", partner.title) + ")";
    }
    return partners.empty() ? "" : " " + tinted("Disables: " + partners, art::mark::grey);
}

}

ModsPage::ModsPage(Shell& app) : app_(app) {
    for (const ModSlotLayout& slot : layout_.slots) {
        // Holding the slot by reference works because it belongs to layout_, a member of this
        // page.
        slot.slot.on(platform::Pointer::RollOver).always([this, &slot](platform::PointerEvent&) { explain(slot); });
    }
    // Adds pageCount() before taking one off, since % of a negative number stays negative: from
    // page 0 of 5, (0 + 5 - 1) % 5 gives 4.
    layout_.buttonprev.onClick([this] { showPage((currentModQuad_ + pageCount() - 1) % pageCount()); });
    layout_.buttonnext.onClick([this] { showPage((currentModQuad_ + 1) % pageCount()); });
    layout_.buttonmap.onClick([this] { openMap(); });
}

// Starting at page 0 also keeps the index valid if the list has become shorter since the last
// visit, through the setting that listedMods reads.
void ModsPage::open() {
    layout_.explanation.setHtml(tinted(introduction, art::mark::grey));
    showPage(0);
}

ModChoice& ModsPage::choice() const {
    return app_.profile()->mods;
}

// Leaves the room mods out by cutting the catalogue at their start, so they must stay together at
// its end.
std::span<const Mod> ModsPage::listedMods() const {
    return app_.profile()->get(setting::showRoomModsInListOfMods) ? C::MODS() : C::MODS().first(C::roomModsStartIndex);
}

// Rounds up so that a partly filled last page counts: 9 mods give (9 + 3) / 4 = 3 pages.
int ModsPage::pageCount() const {
    return static_cast<int>(listedMods().size() + modsPerPage - 1) / modsPerPage;
}

// On page index 2, the slot with index 1 stands for row 2 * 4 + 1 = 9.
const Mod* ModsPage::modIn(const ModSlotLayout& slot) const {
    const int row = currentModQuad_ * modsPerPage + slot.index;
    return row < std::ssize(listedMods()) ? &listedMods()[row] : nullptr;
}

void ModsPage::showPage(int page) {
    currentModQuad_ = page;
    layout_.currentpage.setText(std::to_string(page + 1) + "/" + std::to_string(pageCount()));
    for (const ModSlotLayout& slot : layout_.slots) {
        const Mod* mod = modIn(slot);
        slot.slot.visible = mod != nullptr;
        if (!mod) continue;
        slot.txt.setHtml(mod->code + ": " + unbrokenAfter("extra ", mod->title));
        // Seeded anew for each page, with callbacks that hold the mod itself. They ask for the
        // choice at each call, so they follow the current profile.
        slot.button.seed([this, mod] { return choice().usesMod(mod->code); },
                         [this, mod](bool on) { choice().enableDisableMod(mod->code, on); },
                         [this] { reflectChoice(); });
    }
    reflectChoice();
}

// Goes over all filled slots, not just the one clicked, because switching one mod on can switch
// others off.
void ModsPage::reflectChoice() {
    for (const ModSlotLayout& slot : layout_.slots) {
        if (modIn(slot)) slot.button.reflectCurrentValue();
    }
    const std::string modStr = choice().getModString();
    layout_.currentmodstring.setHtml(C::makeModStringPresentable(modStr));
    layout_.noMods.visible = modStr.empty();
}

void ModsPage::explain(const ModSlotLayout& slot) {
    const Mod* mod = modIn(slot);
    if (!mod) return;
    layout_.explanation.setHtml(modLabelHtml(*mod) + disablesHint(*mod, choice()) + "<br>" +
                                platform::escapeHtml(mod->description));
}

void ModsPage::openMap() {
    // No result leaves the choice as it was. Otherwise the picked combination is applied, and the
    // visible slots follow.
    app_.viewModMap(choice().getModString(), [this](const std::optional<std::string>& picked) {
        if (!picked) return;
        choice().applyMods(*picked);
        reflectChoice();
    });
}
