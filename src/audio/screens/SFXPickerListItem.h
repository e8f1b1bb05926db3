#pragma once

#include <functional>

#include "menus/layouts/SFXPickerLayout.h"
#include "platform/Device.h"

class SFX;

/// One catalogue entry in the sound picker's list.
class SFXPickerListItem : public platform::Node {
public:
    /// `redraw` is called whenever the row has changed its look by itself.
    SFXPickerListItem(SFX& entry, std::function<void()> redraw);

    SFX& currentSfx() const { return entry_; }
    bool covers(platform::Point listPoint) const;

    void markAsSelected(bool selected);
    /// Shows the length for the next few frames, in which a play that has just begun learns it.
    void followLength();
    /// Each flip follows the length too.
    void blink();

private:
    void flip();
    void refreshLength();

    SFX& entry_;
    std::function<void()> redraw_;
    SFXPickerRowLayout layout_{*this};
    bool selected_ = false;
    int flips_ = 0;
    platform::Millis nextFlip_ = 0;
    platform::Listener blinking_, followingLength_;
};
