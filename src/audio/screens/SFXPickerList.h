#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "menus/widgets/Scroller.h"

class Cover;
class SFX;
class SFXPickerListItem;
class SoundCatalogue;

/// The sound picker's rows: the catalogue's music, or its effects.
class SFXPickerList : public ScrollContent {
public:
    struct Actions {
        /// Gives the entry's new state.
        std::function<bool(SFX&)> toggle;
        std::function<void(SFX&)> preview;
        std::function<void()> redraw;
    };

    /// A tap inside `ignoreCover` only plays the row.
    SFXPickerList(const Cover& ignoreCover, Actions actions);

    /// Shows the entries of one kind, scrolled to the first that is chosen. Gives the chosen names that it found, in
    /// catalogue order.
    std::vector<std::string> seed(SoundCatalogue& catalogue, bool music, std::span<const std::string> chosen,
                                  double viewHeight);

    double currentHeight() const override { return listHeight_; }
    void tapListener(platform::Point point) override;
    void rightClickListener(platform::Point point) override;

private:
    SFXPickerListItem& rowOf(SFX& entry);
    SFXPickerListItem* rowAt(platform::Point point) const;

    const Cover& ignoreCover_;
    Actions actions_;
    std::map<const SFX*, SFXPickerListItem*> rows_;
    double listHeight_ = 0;
};
