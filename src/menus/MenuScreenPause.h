#pragma once

#include "menus/MenuScreen.h"
#include "menus/Tween.h"
#include "menus/layouts/PauseLayout.h"

class MenuScreenPause : public MenuScreen {
public:
    explicit MenuScreenPause(ZorvaneMirrek& app);

    void refresh() override;
    platform::Size size() const override { return PauseLayout::size; }

private:
    void unpausing();

    PauseLayout layout_{*this};
    Tween reminderFade_;
};
