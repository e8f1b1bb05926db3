/*
 * Lists mod strings in rows of one height and reports the one that is picked. Taps and
 * `selectModStr` both end in `select`, which moves the highlight and calls `picked`, so that
 * function must be set before either.
 */
#include "menus/lists/ModMapList.h"

#include "art/Panels.h"
#include "menus/RoomTexts.h"
#include "menus/widgets/Label.h"
#include "rules/Mods.h"

using platform::Rect;

namespace {

constexpr double rowHeight = 26, rowIndent = 12;
constexpr std::size_t codesInRow = 15;
constexpr auto rowLettering =
    art::lettering::small.sized(art::type::reading).aligned(platform::VerticalAlign::Middle).fitted();

// A preset shows its title before the mods, and other strings are shortened to fit the row.
std::string rowHtml(const std::string& modStr) {
    if (modStr.empty()) return tinted("(no mod)", art::mark::grey);
    if (const auto title = C::getPresetTitle(modStr))
        return tinted(platform::escapeHtml(*title) + ":", art::mark::grey) + " " + C::makeModStringPresentable(modStr);
    return shortModStringHtml(modStr, codesInRow);
}

}

void ModMapList::seed(const std::vector<std::string>& modStrings) {
    rows_.clear();
    removeAllChildren();
    y = 0;
    for (const std::string& modStr : modStrings) {
        // The height of the rows so far is the new row's y, so it must be read before the row is
        // added.
        const Rect area{0, currentHeight(), width_, rowHeight};
        if (rows_.size() % 2 == 1) add<Decoration>(art::drawRowStripe(area));
        rows_.push_back({modStr, &add<Cover>("cover1", area)});
        add<Label>("txt", Rect{rowIndent, area.y, width_ - 2 * rowIndent, rowHeight}, rowLettering)
            .setHtml(rowHtml(modStr));
    }
}

void ModMapList::selectModStr(const std::string& modStr) {
    for (const Row& row : rows_) {
        if (row.modStr != modStr) continue;
        // Puts the row 20 below the top: the third, at 52, gives y -32. An unknown string changes
        // neither pick nor scroll.
        y = 20 - row.highlight->y;
        return select(row);
    }
}

double ModMapList::currentHeight() const {
    return rowHeight * static_cast<double>(rows_.size());
}

void ModMapList::tapListener(platform::Point point) {
    for (const Row& row : rows_)
        if (row.highlight->area().contains(point)) return select(row);
}

void ModMapList::select(const Row& chosen) {
    // Compares addresses, so of two rows with equal strings only the chosen one lights up.
    for (const Row& row : rows_) row.highlight->alpha = &row == &chosen ? 0.5 : 0;
    picked(chosen.modStr);
}
