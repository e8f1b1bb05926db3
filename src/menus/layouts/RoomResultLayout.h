/*
 * Builds the room result's widgets under the root as the struct is initialised, and leaves their
 * vertical places to `arrange`. Most rows therefore start at y 0 and have only their x and width
 * settled here. The root is declared first because the initialisers below it use it in order of
 * declaration.
 */
#pragma once

#include "art/Panels.h"
#include "menus/widgets/Button.h"

/// Its height follows the room's texts and the header band, so `arrange` gives each row its y.
struct RoomResultLayout {
    using Rect = platform::Rect;
    static constexpr double width = 624;
    // With this band the button well starts at y 55, below the two header labels, which end at 43
    // and 50.
    static constexpr double fullHeaderBand = 45;

    /// Places the rows below a header band of that height.
    void arrange(double headerBand);

    platform::Node& root;
    // Stays 0 until `arrange` has measured the texts.
    double height = 0;
    Decoration& bg = root.add<Decoration>(platform::Drawing(), "bg");
    Label& gameovertxt = root.add<Label>("gameovertxt", Rect{12, 13, 600, 30}, art::lettering::title.centred());
    Label& profilenametxt = root.add<Label>("profilenametxt", Rect{12, 16, 600, 34}, art::lettering::note.centred());

    Decoration& buttonbg = root.add<Decoration>(art::drawWell({12, 0, 600, 42}), "buttonbg");
    Button& buttonmenu = root.add<Button>("buttonmenu", Rect{15, 0, 295, 36}, "MENU");
    Button& buttonchangeprofile = root.add<Button>("buttonchangeprofile", Rect{314, 0, 295, 36}, "CHANGE PROFILE",
                                                   Button::Style::Plain, art::Symbol::Person);

    Label& roomobj = root.add<Label>("roomobj", Rect{28, 0, 568, 30}, art::lettering::strong.centred().fitted());
    // The box has no height of its own: the text wraps at 568 and `arrange` reads its measured
    // height.
    Label& roomdesc = root.add<Label>("roomdesc", Rect{28, 0, 568, 0},
                                      art::lettering::body.aligned(platform::Align::Centre).wrapped());
    Label& roommod = root.add<Label>("roommod", Rect{28, 0, 568, 0}, art::lettering::small.centred().fitted());

    Button& buttonprevroom = root.add<Button>("buttonprevroom", Rect{12, 0, 72, 52}, "<");
    Label& roomnumbertxt = root.add<Label>("roomnumbertxt", Rect{88, 0, 144, 28}, art::lettering::heading.centred());
    Button& buttonnextroom = root.add<Button>("buttonnextroom", Rect{236, 0, 72, 52}, ">");
    Button& buttonnewgame =
        root.add<Button>("buttonnewgame", Rect{316, 0, 296, 52}, "", Button::Style::Primary, art::Symbol::Play);
};
