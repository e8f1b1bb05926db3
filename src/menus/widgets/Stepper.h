#pragma once

#include "menus/widgets/ButtonPlusMinus.h"

/// A value between its two buttons. The value's field has the given name, the buttons that name and "minus" or "plus".
class Stepper : public platform::Node {
public:
    using Type = ButtonPlusMinus::Type;

    Stepper(const std::string& valueName, const platform::Rect& area);

    /// Binds both buttons and shows the value.
    void seed(Shell& app, const std::function<int()>& getter, const std::function<void(int)>& setter, Type type);
    /// For a value that was changed from elsewhere.
    void reflectCurrentValue() { plus_.reflectCurrentValue(); }

    Label& valueField() { return value_; }
    /// Where the value stands, in the parent's coordinates.
    platform::Rect valueArea() const { return field_.contentBounds().moved(x, y); }

private:
    Decoration field_;
    Label value_;
    ButtonPlusMinus minus_, plus_;
};
