#pragma once

#include <functional>
#include <vector>

#include "menus/layouts/OptionRowLayout.h"
#include "menus/settings/Option.h"
#include "menus/settings/SettingsPage.h"

class OptionRow;
class Shell;

/// Runs a table of options: shows those that apply, closed up, and applies the table's section after a change.
class OptionsPage : public SettingsPage {
public:
    OptionsPage(Shell& app, OptionTable table, std::function<void()> picturesSpoilt);

    void open() override;

private:
    void changed(const Option& option);

    Shell& app_;
    const OptionTable table_;
    std::function<void()> picturesSpoilt_;
    OptionListLayout layout_{*this};
    std::vector<OptionRow*> rows_;
};
