#include "audio/screens/SFXPickerList.h"

#include <algorithm>

#include "audio/SoundCatalogue.h"
#include "audio/screens/SFXPickerListItem.h"

namespace {

constexpr double LIST_ITEM_HEIGHT = SFXPickerRowLayout::height;
constexpr double LIST_TOPBOTTOM_PADDING = 8;

}

SFXPickerList::SFXPickerList(const Cover& ignoreCover, Actions actions)
    : ScrollContent("theList"), ignoreCover_(ignoreCover), actions_(std::move(actions)) {}

std::vector<std::string> SFXPickerList::seed(SoundCatalogue& catalogue, bool music, std::span<const std::string> chosen,
                                             double viewHeight) {
    for (Node* const row : children()) row->visible = false;
    y = 0;
    listHeight_ = LIST_TOPBOTTOM_PADDING;

    std::vector<std::string> selection;
    for (SFX& entry : catalogue) {
        if (entry.isMusic() != music) continue;
        const bool selected = std::find(chosen.begin(), chosen.end(), entry.fileName()) != chosen.end();
        if (selected && selection.empty()) y = LIST_ITEM_HEIGHT / 2 - listHeight_;
        if (selected) selection.push_back(entry.fileName());

        SFXPickerListItem& row = rowOf(entry);
        row.markAsSelected(selected);
        row.y = listHeight_;
        row.visible = true;
        listHeight_ += LIST_ITEM_HEIGHT;
    }
    listHeight_ += LIST_TOPBOTTOM_PADDING;

    y = listHeight_ < viewHeight ? 0 : std::max<double>(y, viewHeight - listHeight_);
    return selection;
}

void SFXPickerList::tapListener(platform::Point point) {
    if (ignoreCover_.bounds().contains(ignoreCover_.fromStage(toStage(point)))) return rightClickListener(point);
    if (SFXPickerListItem* const row = rowAt(point)) {
        row->markAsSelected(actions_.toggle(row->currentSfx()));
        row->followLength();
    }
}

void SFXPickerList::rightClickListener(platform::Point point) {
    if (SFXPickerListItem* const row = rowAt(point)) {
        actions_.preview(row->currentSfx());
        row->blink();
    }
}

SFXPickerListItem& SFXPickerList::rowOf(SFX& entry) {
    SFXPickerListItem*& row = rows_[&entry];
    if (!row) row = &add<SFXPickerListItem>(entry, actions_.redraw);
    return *row;
}

SFXPickerListItem* SFXPickerList::rowAt(platform::Point point) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row.second->covers(point); });
    return found == rows_.end() ? nullptr : found->second;
}
