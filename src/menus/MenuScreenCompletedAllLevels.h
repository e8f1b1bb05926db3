/*
 * Declares a screen of one fixed size whose only state is its layout, with one button that its
 * constructor wires.
 */
#pragma once

#include "menus/MenuScreen.h"
#include "menus/layouts/CompletedAllLevelsLayout.h"

class MenuScreenCompletedAllLevels : public MenuScreen {
public:
    explicit MenuScreenCompletedAllLevels(Shell& app);

    void refresh() override;
    platform::Size size() const override { return CompletedAllLevelsLayout::size; }

private:
    CompletedAllLevelsLayout layout_{*this};
};
