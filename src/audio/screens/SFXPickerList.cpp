/*
 * Keeps an entry for each sound of the wanted kind, but only a small pool of row nodes that pass
 * from entry to entry as the view moves. seed() rebuilds the entries, grows the pool if the view
 * needs it and lets scrolled() hand out the rows. The selected state lives in the entries, so it
 * outlasts a row's leaving the view.
 */
#include "audio/screens/SFXPickerList.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundCatalogue.h"
#include "audio/screens/SFXPickerListItem.h"

namespace {

constexpr double LIST_ITEM_HEIGHT = SFXPickerRowLayout::height;
constexpr double LIST_TOPBOTTOM_PADDING = 8;
/// Rows kept beyond each end of the view, for a view that has moved further before it tells the list.
constexpr int rowsBeyondTheView = 2;

double topOfRow(std::size_t index) {
    return LIST_TOPBOTTOM_PADDING + static_cast<double>(index) * LIST_ITEM_HEIGHT;
}

}

SFXPickerList::SFXPickerList(const Cover& ignoreCover, Actions actions)
    : ScrollContent("theList"), ignoreCover_(ignoreCover), actions_(std::move(actions)) {}

SFXPickerList::~SFXPickerList() = default;

std::vector<std::string> SFXPickerList::seed(SoundCatalogue& catalogue, bool music, std::span<const std::string> chosen,
                                             double viewHeight) {
    y = 0;
    listHeight_ = LIST_TOPBOTTOM_PADDING;
    entries_.clear();

    std::vector<std::string> selection;
    for (SFX& entry : catalogue) {
        if (entry.isMusic() != music) continue;
        const bool selected = std::find(chosen.begin(), chosen.end(), entry.fileName()) != chosen.end();
        // At this moment listHeight_ is the top of this very row, so the first chosen row starts
        // half a row below the view's top.
        if (selected && selection.empty()) y = LIST_ITEM_HEIGHT / 2 - listHeight_;
        if (selected) selection.push_back(entry.fileName());
        entries_.push_back({&entry, selected});
        listHeight_ += LIST_ITEM_HEIGHT;
    }
    listHeight_ += LIST_TOPBOTTOM_PADDING;
    // A list of 1000 in a view of 400 gets a y no lower than -600, so no gap opens below its end.
    y = listHeight_ < viewHeight ? 0 : std::max<double>(y, viewHeight - listHeight_);

    viewHeight_ = viewHeight;
    // A view ten rows high can cut into eleven, hence the extra one; two spare at each end make
    // 15.
    const auto needed = static_cast<std::size_t>(std::ceil(viewHeight / LIST_ITEM_HEIGHT)) + 1 + 2 * rowsBeyondTheView;
    while (rows_.size() < needed) rows_.push_back({&add<SFXPickerListItem>(actions_.redraw), std::nullopt});
    // Each row shows its entry's state afresh, as at every opening.
    for (Shown& shown : rows_) shown.entry.reset();
    // The reset must come first, or a row whose index is unchanged would go on showing an entry of
    // the former list.
    scrolled();
    return selection;
}

void SFXPickerList::scrolled() {
    const double top = std::floor((-y - LIST_TOPBOTTOM_PADDING) / LIST_ITEM_HEIGHT) - rowsBeyondTheView;
    const auto first = static_cast<std::size_t>(std::max(0.0, top));
    for (std::size_t index = first; index < first + rows_.size(); ++index) {
        // With 15 rows, moving first from 3 to 4 changes row 3 alone, from entry 3 to entry 18.
        Shown& shown = rows_[index % rows_.size()];
        if (index >= entries_.size()) {
            shown.entry.reset();
            shown.row->hide();
        } else if (shown.entry != index) {
            shown.entry = index;
            shown.row->seed(*entries_[index].sfx, entries_[index].selected, topOfRow(index));
        }
    }
}

void SFXPickerList::tapListener(platform::Point point) {
    if (ignoreCover_.bounds().contains(ignoreCover_.fromStage(toStage(point)))) return rightClickListener(point);
    if (Shown* const shown = shownAt(point)) {
        Entry& entry = entries_[*shown->entry];
        entry.selected = actions_.toggle(*entry.sfx);
        shown->row->markAsSelected(entry.selected);
        shown->row->followLength();
    }
}

void SFXPickerList::rightClickListener(platform::Point point) {
    if (Shown* const shown = shownAt(point)) {
        actions_.preview(*entries_[*shown->entry].sfx);
        shown->row->blink();
    }
}

// Null where no row with an entry lies under the point. The pointer goes into rows_, so it holds
// only until seed() adds rows.
SFXPickerList::Shown* SFXPickerList::shownAt(platform::Point point) {
    const auto found =
        std::ranges::find_if(rows_, [&](const Shown& shown) { return shown.entry && shown.row->covers(point); });
    return found == rows_.end() ? nullptr : &*found;
}
