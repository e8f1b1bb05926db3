/*
 * Turns a mod string into a stack of paragraphs, one for the preset and one for each known mod.
 * `describe` starts from an empty list each time, and `addRow` puts each paragraph below the last
 * by its measured height.
 */
#include "menus/lists/ModMapDetails.h"

#include "menus/RoomTexts.h"
#include "menus/widgets/Label.h"
#include "rules/Mods.h"

using platform::escapeHtml;

namespace {

constexpr double rowGap = 10, detailIndent = 12, spaceBelowLastRow = 60;
constexpr ModPreset plainGame{"Pure Zorvane", "", "[75%] The original Zorvane experience!"};
constexpr const char* wideGap = "&nbsp;&nbsp;&nbsp;";

std::string headerHtml(const ModPreset& preset) {
    // For "[75%] The original" the bracket is at 4, so the share is the first 5 characters.
    // Without a bracket, npos + 1 wraps to 0 and the whole description counts as sentences.
    const std::size_t shareLength = preset.description.find(']') + 1;
    std::string sentences = escapeHtml(preset.description.substr(shareLength));
    // Widens the space after a sentence's end. The text is escaped beforehand, or the entities put
    // in here would be escaped too.
    for (std::size_t i = 1; i < sentences.size(); ++i)
        if (sentences[i] == ' ' && std::string_view(".!?").find(sentences[i - 1]) != std::string_view::npos)
            sentences.replace(i, 1, wideGap);
    return tinted(escapeHtml(preset.title), art::mark::blue) + wideGap +
           tinted(preset.description.substr(0, shareLength), art::mark::grey) + "&nbsp;&nbsp;" + sentences;
}

}

void ModMapDetails::clear() {
    removeAllChildren();
    y = 0;
    stackedHeight_ = rowGap;
}

void ModMapDetails::describe(const std::string& modStr) {
    clear();
    // An empty string stands for the plain game; a string that is no preset gets no header.
    if (const ModPreset* preset = modStr.empty() ? &plainGame : C::findPreset(modStr)) addRow(headerHtml(*preset));
    for (const std::string_view code : C::codesOf(modStr))
        if (const Mod* mod = C::findMod(code)) addRow(modLabelHtml(*mod) + wideGap + escapeHtml(mod->description));
}

double ModMapDetails::currentHeight() const {
    return stackedHeight_ + spaceBelowLastRow;
}

void ModMapDetails::addRow(const std::string& html) {
    Label& row = add<Label>("txt", platform::Rect{detailIndent, stackedHeight_, width_ - 2 * detailIndent, 0},
                            art::lettering::paragraph);
    row.setHtml(html);
    // The height is known only once the text is set: a first row 20 high moves the next from 10 to
    // 40.
    stackedHeight_ += row.textHeight() + rowGap;
}
