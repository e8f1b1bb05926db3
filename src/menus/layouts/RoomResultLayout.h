#pragma once

#include "art/Panels.h"
#include "menus/widgets/Button.h"

/// Its height follows the room's texts and the header band, so `arrange` gives each row its y.
struct RoomResultLayout {
    using Rect = platform::Rect;
    static constexpr double width = 560;
    static constexpr double fullHeaderBand = 45;

    /// Places the rows below a header band of that height.
    void arrange(double headerBand);

    platform::Node& root;
    double height = 0;
    Decoration& bg = root.add<Decoration>(platform::Drawing(), "bg");
    Label& gameovertxt = root.add<Label>("gameovertxt", Rect{12, 13, 536, 30}, art::lettering::title.centred());
    Label& profilenametxt = root.add<Label>("profilenametxt", Rect{12, 16, 536, 34}, art::lettering::note.centred());

    Decoration& buttonbg = root.add<Decoration>(platform::Drawing(), "buttonbg");
    Button& buttonmenu = root.add<Button>("buttonmenu", Rect{12, 0, 264, 42}, "MENU");
    Button& buttonchangeprofile = root.add<Button>("buttonchangeprofile", Rect{284, 0, 264, 42}, "CHANGE PROFILE",
                                                   Button::Style::Plain, art::Symbol::Person);

    Label& roomobj = root.add<Label>("roomobj", Rect{24, 0, 512, 30}, art::lettering::strong.centred().fitted());
    Label& roomdesc = root.add<Label>("roomdesc", Rect{24, 0, 512, 0},
                                      art::lettering::body.aligned(platform::Align::Centre).wrapped());
    Label& roommod = root.add<Label>("roommod", Rect{24, 0, 512, 0}, art::lettering::small.centred().fitted());

    Button& buttonprevroom = root.add<Button>("buttonprevroom", Rect{12, 0, 64, 50}, "<");
    Label& roomnumbertxt = root.add<Label>("roomnumbertxt", Rect{80, 0, 128, 28}, art::lettering::heading.centred());
    Button& buttonnextroom = root.add<Button>("buttonnextroom", Rect{212, 0, 64, 50}, ">");
    Button& buttonnewgame =
        root.add<Button>("buttonnewgame", Rect{284, 0, 264, 50}, "", Button::Style::Primary, art::Symbol::Play);
};
