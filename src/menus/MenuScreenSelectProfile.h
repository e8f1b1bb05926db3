/*
 * Declares the screen for choosing a profile, which keeps nothing but its layout.
 */
#pragma once

#include "menus/MenuScreen.h"
#include "menus/layouts/SelectProfileLayout.h"

class MenuScreenSelectProfile : public MenuScreen {
public:
    explicit MenuScreenSelectProfile(Shell& app);

    void refresh() override;
    platform::Size size() const override { return SelectProfileLayout::size; }

private:
    SelectProfileLayout layout_{*this};
};
