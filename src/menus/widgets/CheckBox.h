#pragma once

#include <string_view>

#include "menus/widgets/Control.h"
#include "menus/widgets/Decoration.h"
#include "menus/widgets/Label.h"

/// A tick box or a radio button with its label to the right. The owner's click handler decides what is ticked.
/// Its hit area and its label carry its name, followed by "cover" and "txt".
class CheckBox : public Control {
public:
    enum class Kind { Tick, Radio };

    CheckBox(const std::string& boxName, const platform::Rect& area, std::string_view text, Kind kind = Kind::Tick);

    bool isTicked() const { return ticked_; }
    void setTicked(bool ticked);

private:
    void redraw() override;

    Kind kind_;
    bool ticked_ = false;
    Decoration box_;
};
