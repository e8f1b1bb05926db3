/*
 * A card of statistics about one played level is laid out here, with a title bar over a grid of
 * four columns and two rows. The initialisers run from top to bottom and call `field` on the way,
 * so `root` has to be declared before the fields. The cover comes last and spans the whole card,
 * above the labels.
 */
#pragma once

#include "art/Panels.h"
#include "menus/widgets/Cover.h"
#include "menus/widgets/Decoration.h"
#include "menus/widgets/Label.h"

struct FocuserLayout {
    using Rect = platform::Rect;
    static constexpr Rect area{0, 0, 680, 168};

    /* Adds a nameless caption and, 2 below it, the value's label, and returns the value's label
       alone. Column 3, row 1 puts the caption at 504, 110 and the value at 508, 126, so the grid
       ends at 668, level with the title. */
    Label& field(const char* name, const char* title, int column, int row) {
        const Rect place{12 + 164.0 * column, 54 + 56.0 * row, 164, 14};
        root.add<Label>("", place, art::lettering::caption.centred(), title);
        return root.add<Label>(name, Rect{place.x + 4, place.bottom() + 2, 156, 24},
                               art::lettering::strong.centred().fitted());
    }

    platform::Node& root;
    Decoration& card = root.add<Decoration>(art::drawFloatingCard(area)
                                                .add(art::drawHeadedCard(area, 40, art::colour::accentDeep))
                                                .add(art::drawRule({12, 101}, {668, 101})));
    Label& mastertxt =
        root.add<Label>("mastertxt", Rect{12, 0, 656, 40},
                        art::lettering::strong.coloured(platform::rgb(art::colour::white)).centred().fitted());
    Label& leveltxt = field("leveltxt", "MADE IT", 0, 0);
    Label& areatxt = field("areatxt", "AREA CLEARED", 1, 0);
    Label& blackstxt = field("blackstxt", "CELLS CLEARED", 2, 0);
    Label& livestxt = field("livestxt", "LIVES LOST / HAD", 3, 0);
    Label& timetxt = field("timetxt", "TIME PLAYED", 0, 1);
    Label& fasttxt = field("fasttxt", "AT FAST SPEED", 1, 1);
    Label& gametxt = field("gametxt", "GAME NUMBER", 2, 1);
    Label& playedtxt = field("playedtxt", "PLAYED", 3, 1);
    Cover& cover = root.add<Cover>("cover", area);
};
