/*
 * One page of the mod settings: four places for mods in two columns, a card that explains, a field
 * for the mods switched on, and the buttons that turn the page. `ModSlotLayout` derives the names
 * and places of its widgets from its index, and `ModsPageLayout` creates four of them on its own
 * root. The slots stay the same from page to page, so their texts and switches have to be refilled
 * on a turn.
 */
#pragma once

#include "art/Panels.h"
#include "menus/layouts/SettingsLayout.h"
#include "menus/widgets/Button.h"
#include "menus/widgets/ButtonOnOff.h"

/// One of the four places of the list. A label of two lines starts half a line higher than one of a single line.
struct ModSlotLayout {
    using Rect = platform::Rect;

    platform::Node& root;
    // Has to stay ahead of `number` and `area`, which are computed from it during initialisation.
    int index;
    std::string number = std::to_string(index);
    // Whole-number arithmetic picks column and row. Index 3 gives 12 + 292 = 304 and 44 + 64 =
    // 108, so the last slot ends at 166, 8 above the explanation card.
    Rect area{12.0 + index % 2 * 292, 44.0 + index / 2 * 64, 284, 58};
    // A node of its own lets a place be hidden whole when a page has fewer than four mods.
    platform::Node& slot = root.add<platform::Node>();
    Decoration& card = slot.add<Decoration>(art::drawCard(area));
    Label& txt =
        slot.add<Label>("txt" + number, Rect{area.x + 14, area.y, 182, area.height},
                        art::lettering::label.sized(15).aligned(platform::VerticalAlign::Middle).wrapped().fitted());
    Cover& cover = slot.add<Cover>("cover" + number, area);
    ButtonOnOff& button = slot.add<ButtonOnOff>("button" + number, platform::Point{area.right() - 80, area.y + 14});
};

struct ModsPageLayout {
    using Rect = platform::Rect;
    static constexpr Rect manual{12, 174, 576, 138};
    static constexpr Rect choice{12, 320, 448, 60};

    platform::Node& root;
    // The indices must run from 0 to 3 without repeats, as they give both the place and the
    // widgets' names.
    std::array<ModSlotLayout, 4> slots{{{root, 0}, {root, 1}, {root, 2}, {root, 3}}};
    Decoration& manualCard = root.add<Decoration>(art::drawCard(manual));
    Label& explanation = root.add<Label>("explanation", manual.grown(-13), art::lettering::body.wrapped().fitted());

    Decoration& choiceField = root.add<Decoration>(art::drawWell(choice));
    Label& choiceCaption = root.add<Label>("modsontxt", Rect{choice.x + 13, choice.y + 7, 200, 13},
                                           art::lettering::caption, "SWITCHED ON");
    Label& currentmodstring =
        root.add<Label>("currentmodstring", Rect{choice.x + 13, choice.y + 20, choice.width - 26, 37},
                        art::lettering::label.aligned(platform::VerticalAlign::Middle).wrapped().fitted());
    // Overlaps the box of `currentmodstring`, so show one of the two at a time.
    Label& noMods =
        root.add<Label>("nomodstxt", Rect{choice.x + 13, choice.y + 29, 300, 20},
                        art::lettering::body.coloured(platform::rgb(art::colour::inkSoft)), "No mods: the plain game");
    Button& buttonmap =
        root.add<Button>("buttonmap", Rect{468, choice.y, 120, choice.height}, "MAP", Button::Style::Strong);

    // The footer adds up without gaps, 272 + 120 = 392, 392 + 76 = 468 and 468 + 120 = 588, and so
    // ends level with the cards above.
    Button& buttonprev = root.add<Button>("buttonprev", Rect{272, SettingsLayout::footer, 120, 40}, "Prev");
    Label& currentpage =
        root.add<Label>("currentpage", Rect{392, SettingsLayout::footer, 76, 40}, art::lettering::strong.centred());
    Button& buttonnext = root.add<Button>("buttonnext", Rect{468, SettingsLayout::footer, 120, 40}, "Next");
};
