#pragma once

#include <functional>

#include "menus/layouts/SFXPickerLayout.h"
#include "platform/Device.h"

class SFX;

/// A row of the sound picker's list, which shows one catalogue entry at a time.
class SFXPickerListItem : public platform::Node {
public:
    /// `redraw` is called whenever the row has changed its look by itself.
    explicit SFXPickerListItem(std::function<void()> redraw);

    /// Shows the entry in the state at the top; a row that already showed the entry keeps its length text.
    void seed(SFX& entry, bool selected, double top);
    void hide();
    bool covers(platform::Point listPoint) const;

    void markAsSelected(bool selected);
    /// Shows the length for the next few frames, in which a play that has just begun learns it.
    void followLength();
    /// Each flip follows the length too.
    void blink();

private:
    void flip();
    void refreshLength();

    SFX* entry_ = nullptr;
    std::function<void()> redraw_;
    SFXPickerRowLayout layout_{*this};
    bool selected_ = false;
    int flips_ = 0;
    platform::Millis nextFlip_ = 0;
    platform::Listener blinking_, followingLength_;
};
