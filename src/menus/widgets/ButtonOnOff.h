#pragma once

#include "menus/widgets/Control.h"
#include "menus/widgets/Decoration.h"
#include "menus/widgets/Label.h"

/// A switch for a Boolean that is kept elsewhere.
class ButtonOnOff : public Control {
public:
    static constexpr platform::Size standardSize{68, 30};

    ButtonOnOff(std::string buttonName, platform::Point corner);

    /// Replaces the binding given before.
    void seed(std::function<bool()> getter, std::function<void(bool)> setter, std::function<void()> whenChanged);
    void reflectCurrentValue();
    bool isOn() const { return bg_.visible; }

private:
    void showValue(bool on);
    void redraw() override;

    std::function<bool()> getter_;
    Decoration track_, bg_{{}, "bg"}, knob_;
    Label txt_{"txt", {}, {}};
};
