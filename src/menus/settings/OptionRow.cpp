/*
 * Builds one row of an options list to suit the kind of control its Option holds, and keeps it in
 * step with the profile. The constructor measures the row, names its texts and lets std::visit
 * choose the addControl() overload, which leaves in reflectControl_ the way to refresh that
 * control. From then on reflect() reads the profile and settles whether the row shows. placeAt()
 * relies on that answer, so reflect() has to run first.
 */
#include "menus/settings/OptionRow.h"

#include <algorithm>

#include "menus/Shell.h"
#include "menus/settings/WallColourEditor.h"
#include "menus/widgets/Stepper.h"

namespace {

// The help is measured once, at construction: each line break adds one helpLine, so three lines of
// help give pitch + 2 * helpLine. The colour editor takes two pitches however long its help is.
OptionRowLayout layOut(platform::Node& row, const Option& option, double pitch, const Profile& profile) {
    const int moreHelp = static_cast<int>(std::ranges::count(option.help(profile), '\n'));
    const double height = pitch + moreHelp * OptionRowLayout::helpLine;
    if (std::holds_alternative<Option::WallColour>(option.control)) {
        return {row, 2 * pitch, 1 + moreHelp, WallColourLayout::size.width};
    }
    const bool isToggle = std::holds_alternative<Option::Toggle>(option.control);
    return {row, height, 1 + moreHelp, isToggle ? ButtonOnOff::standardSize.width : OptionRowLayout::choiceWidth};
}

}

OptionRow::OptionRow(Shell& app, const Option& option, double pitch, std::function<void()> changed)
    : app_(app), option_(option), changed_(std::move(changed)), layout_(layOut(*this, option, pitch, profile())) {
    layout_.label.name = std::string(option.name) + "txt";
    layout_.help.name = option.helpName;
    std::visit([this](const auto& control) { addControl(control); }, option.control);
}

Profile& OptionRow::profile() const {
    return *app_.profile();
}

void OptionRow::addControl(const Option::Toggle& toggle) {
    auto& button = add<ButtonOnOff>(buttonName(), layout_.control(ButtonOnOff::standardSize.height).topLeft());
    button.seed([this, toggle] { return profile().get(toggle.setting); },
                [this, toggle](bool on) { profile().set(toggle.setting, on); }, changed_);
    reflectControl_ = [&button] { button.reflectCurrentValue(); };
}

void OptionRow::addControl(const Option::Cycle& cycle) {
    auto& button = add<Button>(buttonName(), layout_.choice(), "", Button::Style::Choice);
    // The handlers refer into the Option rather than copy the cycle, so the Option must outlive
    // the row and stay where it is.
    button.onClick([this, &cycle] {
        cycle.advance(profile());
        changed_();
    });
    if (!cycle.secondLine) {
        reflectControl_ = [this, &cycle, &button] { button.setLabel(cycle.label(profile())); };
        return;
    }
    const std::string stem(option_.name);
    auto& first = button.add<Label>(stem + "row1txt", OptionRowLayout::choiceLine(0), OptionRowLayout::choiceLettering);
    auto& second =
        button.add<Label>(stem + "row2txt", OptionRowLayout::choiceLine(1), OptionRowLayout::choiceLettering);
    reflectControl_ = [this, &cycle, &first, &second] {
        first.setText(cycle.label(profile()));
        // While the second line is not known, its former text stays.
        if (const auto text = cycle.secondLine->ifKnown(profile())) second.setText(*text);
    };
}

void OptionRow::addControl(const Option::Steps& steps) {
    auto& stepper = add<Stepper>(std::string(option_.name), layout_.choice());
    stepper.seed(
        app_, [this, steps] { return profile().get(steps.setting); },
        [this, steps](int value) { profile().set(steps.setting, value); }, steps.type);
    reflectControl_ = [&stepper] { stepper.reflectCurrentValue(); };
}

void OptionRow::addControl(const Option::WallColour&) {
    auto& editor = add<WallColourEditor>(app_);
    editor.setPosition(layout_.control(WallColourLayout::size.height).topLeft());
    reflectControl_ = [&editor] { editor.showColour(); };
}

void OptionRow::reflect() {
    visible = !option_.shown || option_.shown(profile());
    if (!visible) return;
    layout_.label.setText(option_.label(profile()));
    layout_.help.setText(option_.help(profile()));
    reflectControl_();
}

// A hidden row hands back the top it was given, so the next one closes the gap: with heights of 40
// and the second of three rows hidden, the tops are 0, 40 and 40.
double OptionRow::placeAt(double top) {
    y = top;
    layout_.rule.visible = top > 0;
    return visible ? top + layout_.height : top;
}
