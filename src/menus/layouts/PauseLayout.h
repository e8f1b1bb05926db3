/*
 * Lays out the pause dialog: a heading, the profile's name and two buttons, added to the caller's
 * root as the members are initialised. The name has no text yet and has to be filled in.
 */
#pragma once

#include "menus/widgets/Button.h"

struct PauseLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{332, 132};

    platform::Node& root;
    Label& pausedtxt = root.add<Label>("pausedtxt", Rect{12, 12, 308, 40}, art::lettering::title.centred(), "Paused");
    Label& profilenametxt = root.add<Label>("profilenametxt", Rect{12, 15, 308, 48}, art::lettering::note.centred());
    Button& buttonunpause =
        root.add<Button>("buttonunpause", Rect{12, 64, 188, 56}, "UNPAUSE", Button::Style::Primary, art::Symbol::Play);
    Button& buttonmenu = root.add<Button>("buttonmenu", Rect{208, 64, 112, 56}, "MENU");
};
