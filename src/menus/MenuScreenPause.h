/*
 * Declares the pause screen, a fixed layout with a reminder of the profile.
 */
#pragma once

#include "menus/MenuScreen.h"
#include "menus/ProfileReminder.h"
#include "menus/layouts/PauseLayout.h"

class MenuScreenPause : public MenuScreen {
public:
    explicit MenuScreenPause(Shell& app);

    void refresh() override;
    platform::Size size() const override { return PauseLayout::size; }

private:
    PauseLayout layout_{*this};
    /* Built from texts inside layout_, so it must stay declared after it. */
    ProfileReminder reminder_{layout_.pausedtxt, layout_.profilenametxt, 10, 9};
};
