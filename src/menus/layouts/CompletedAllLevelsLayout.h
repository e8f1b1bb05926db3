/*
 * Stacks a banner, a title, a message and one button for the end of the last level. Root must stay
 * the first member, because the initialisers after it add their nodes to it.
 */
#pragma once

#include "art/Celebration.h"
#include "menus/widgets/Button.h"

struct CompletedAllLevelsLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{520, 340};

    platform::Node& root;
    Decoration& banner = root.add<Decoration>(art::drawVictoryBanner({size.width, 148}));
    Label& title =
        root.add<Label>("title", Rect{12, 162, 496, 36}, art::lettering::title.centred(), "All 50 levels completed!");
    Label& message = root.add<Label>("message", Rect{12, 200, 496, 56}, art::lettering::body.centred().wrapped(),
                                     "The last Zorv atom is behind walls, and the chamber has fallen silent.\n"
                                     "They said that it could not be done. The laboratory is in your debt.");
    /* Centred, with (520 - 200) / 2 = 160 on either side, and 12 left below it. */
    Button& buttonclose = root.add<Button>("buttonclose", Rect{160, 272, 200, 56}, "Alright!", Button::Style::Primary);
};
