/*
 * Sets out the frame that the rooms and the missions share: two tabs on a card, a view for the
 * list and a row of buttons below. All places are fixed, so nothing has to be arranged after
 * construction. The notes and the room's buttons overlap in the footer, so whoever uses the layout
 * has to show one or the other.
 */
#pragma once

#include "art/Panels.h"
#include "menus/widgets/Button.h"

struct RoomsAndMissionsLayout {
    using Rect = platform::Rect;
    using Style = Button::Style;
    static constexpr platform::Size size{700, 425};
    // The view lies 1 inside the card's left, right and lower edges. The footer spans x 164 to
    // 688, the stretch that the buttons from EXIT ROOM onwards also use.
    static constexpr Rect view{12, 48, 676, 305}, footer{164, 363, 524, 52};
    static constexpr auto noteLettering = art::lettering::note.centred().wrapped();

    platform::Node& root;
    Decoration& card = root.add<Decoration>(art::drawTabbedCard({11, 44, 678, 310}));
    // The tabs end at y 44, exactly where the card begins, so they join it.
    Button& roomscover = root.add<Button>("roomscover", Rect{11, 10, 170, 34}, "ROOMS", Style::Tab, art::Symbol::Door);
    Button& missionscover =
        root.add<Button>("missionscover", Rect{185, 10, 170, 34}, "MISSIONS", Style::Tab, art::Symbol::Trophy);

    Button& buttonback = root.add<Button>("buttonback", Rect{11, 363, 140, 52}, "BACK");
    Button& buttonexit = root.add<Button>("buttonexit", Rect{159, 363, 150, 52}, "EXIT ROOM");
    Button& buttonprev = root.add<Button>("buttonprev", Rect{365, 363, 64, 52}, "<");
    Button& buttonplay =
        root.add<Button>("buttonplay", Rect{437, 363, 180, 52}, "PLAY", Style::Primary, art::Symbol::Play);
    Button& buttonnext = root.add<Button>("buttonnext", Rect{625, 363, 64, 52}, ">");

    /// These stand where the room's buttons are not.
    Label& roomsNote = root.add<Label>("roomsnote", footer, noteLettering,
                                       "Each room is a single level with a goal and rules of its own.\n"
                                       "Pick any room to read about it, and to play it.");
    Label& missionsNote = root.add<Label>("missionsnote", footer, noteLettering,
                                          "A mission is completed in an ordinary game with exactly its mods,\n"
                                          "played at Fast speed from start to end. The mod map has them ready.");
};
