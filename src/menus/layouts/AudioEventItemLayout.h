/*
 * Builds one tile as a button with four labels on it. The first three are stacked as lines, while
 * txt4 lies across the second and third, so it suits a tile that leaves those two empty. Members
 * are initialised in the order of their declaration, so root has to stay first and innerbtn before
 * its labels.
 */
#pragma once

#include "menus/widgets/Button.h"

/// One tile of the audio event list.
struct AudioEventItemLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{188, 52};
    static constexpr double inset = 3, textWidth = size.width - 2 * inset;
    static constexpr auto detail = art::lettering::small;

    static constexpr platform::Colour defaultNames = platform::rgb(0x0055ee), defaultSilence = platform::rgb(0xcccccc),
                                      changedChoice = platform::rgb(0xee5500), details = platform::rgb(0x777777);

    platform::Node& root;
    Button& innerbtn = root.add<Button>("innerbtn", Rect{0, 0, size.width, size.height}, "", Button::Style::Tile);
    Label& txt1 = innerbtn.add<Label>(
        "txt1", Rect{inset, 3, textWidth, 16},
        art::lettering::small.weighted(platform::Weight::SemiBold).aligned(platform::VerticalAlign::Middle).fitted());
    Label& txt2 = cutToItsBox(innerbtn.add<Label>("txt2", Rect{inset, 19, textWidth, 15},
                                                  detail.weighted(platform::Weight::SemiBold).wrapped()));
    Label& txt3 = innerbtn.add<Label>("txt3", Rect{inset, 34, textWidth, 15}, detail.fitted());
    Label& txt4 = innerbtn.add<Label>("txt4", Rect{inset, 24, textWidth, 18}, art::lettering::label);

    // This text wraps without being fitted, so the mask hides the lines beyond the box. It starts
    // at 0, 0 because it is measured from the label's own corner.
    static Label& cutToItsBox(Label& label) {
        label.mask = platform::Path::rect({0, 0, label.box().width, label.box().height});
        return label;
    }
};
