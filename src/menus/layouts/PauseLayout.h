#pragma once

#include "art/Panels.h"
#include "menus/widgets/Button.h"

struct PauseLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{312, 124};

    platform::Node& root;
    Label& pausedtxt = root.add<Label>("pausedtxt", Rect{12, 12, 288, 30}, art::lettering::title.centred(), "Paused");
    Label& profilenametxt = root.add<Label>("profilenametxt", Rect{12, 15, 288, 34}, art::lettering::note.centred());
    Button& buttonunpause =
        root.add<Button>("buttonunpause", Rect{12, 56, 168, 56}, "UNPAUSE", Button::Style::Primary, art::Symbol::Play);
    Button& buttonmenu = root.add<Button>("buttonmenu", Rect{188, 56, 112, 56}, "MENU");
};
