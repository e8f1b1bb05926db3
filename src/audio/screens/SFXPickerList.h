#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "menus/widgets/Scroller.h"

class Cover;
class SFX;
class SFXPickerListItem;
class SoundCatalogue;

/// The sound picker's rows: the catalogue's music, or its effects. A row stands for every entry, but only the rows in
/// the view are on the display, so that a catalogue of any length costs a frame no more than a short one.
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
    ~SFXPickerList() override;

    /// Shows the entries of one kind, scrolled to the first that is chosen. Gives the chosen names that it found, in
    /// catalogue order.
    std::vector<std::string> seed(SoundCatalogue& catalogue, bool music, std::span<const std::string> chosen,
                                  double viewHeight);

    double currentHeight() const override { return listHeight_; }
    void scrolled() override;
    void tapListener(platform::Point point) override;
    void rightClickListener(platform::Point point) override;

private:
    struct Entry {
        SFX* sfx;
        bool selected;
    };
    /// A row on the display, and the entry that it shows.
    struct Shown {
        SFXPickerListItem* row;
        std::optional<std::size_t> entry;
    };

    Shown* shownAt(platform::Point point);

    const Cover& ignoreCover_;
    Actions actions_;
    std::vector<Entry> entries_;
    /// Enough rows to fill the view and a little more on each side; entry i shows in row i modulo their number, so a
    /// row that stays in view keeps its entry while the list scrolls.
    std::vector<Shown> rows_;
    double viewHeight_ = 0;
    double listHeight_ = 0;
};
