#pragma once

#include "menus/widgets/Button.h"
#include "platform/Device.h"

class Shell;

/// A "+" or "-" that steps a whole number, faster and faster while it is held.
class ButtonPlusMinus : public Button {
public:
    /// Decides the range, the unit and the settings that are applied.
    enum class Type { DisplayStretch, TargetFrameRate, SfxVolume, MusicVolume, VolumeFactor };

    struct Binding {
        Shell* app = nullptr;
        platform::Text* valueField = nullptr;
        std::function<int()> getter;
        std::function<void(int)> setter;
        Type type = Type::DisplayStretch;
    };

    /// Which way a press steps the value.
    enum class Sign { Minus, Plus };
    ButtonPlusMinus(std::string buttonName, const platform::Rect& area, Sign sign);

    void seed(Binding binding);
    /// Writes the stored value into the field.
    void reflectCurrentValue();

private:
    void startHold();
    void repeat();
    void step();
    void endHold();
    void showValue(int value);
    void store();

    Binding binding_;
    int dir_;
    int currentValue_ = 0;
    int ticks_ = 0;
    platform::Millis lastTimeGiven_ = 0;
    platform::Listener repeating_;
};
