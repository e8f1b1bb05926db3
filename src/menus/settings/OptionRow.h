#pragma once

#include <functional>

#include "menus/layouts/OptionRowLayout.h"
#include "menus/settings/Option.h"

class Shell;

/// An option's texts and its control, bound to the entered profile.
class OptionRow : public platform::Node {
public:
    /// `changed` follows each toggle and each step of a cycle. Steppers apply their own settings.
    OptionRow(Shell& app, const Option& option, double pitch, std::function<void()> changed);

    /// Brings the texts, the control and whether the row shows up to date.
    void reflect();
    /// Stands the row at that height in the list, and tells where the next begins.
    double placeAt(double top);

private:
    Profile& profile() const;
    std::string buttonName() const { return "button" + std::string(option_.name); }
    void addControl(const Option::Toggle& toggle);
    void addControl(const Option::Cycle& cycle);
    void addControl(const Option::Steps& steps);
    void addControl(const Option::WallColour&);

    Shell& app_;
    const Option& option_;
    std::function<void()> changed_;
    OptionRowLayout layout_;
    std::function<void()> reflectControl_;
};
