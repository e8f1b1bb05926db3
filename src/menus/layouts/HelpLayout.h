#pragma once

#include "art/Panels.h"
#include "menus/widgets/Button.h"

struct HelpPage;

/// The index and the pages share a title above them, and a tip and the way back below.
struct HelpLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{780, 404};

    /// The button at that place of the index.
    static Button& addTopic(platform::Node& index, const HelpPage& page, int place);
    static void fillPage(platform::Node& frame, const HelpPage& page);

    platform::Node& root;
    Label& title = root.add<Label>("title", Rect{14, 6, 752, 40},
                                   art::lettering::heading.aligned(platform::VerticalAlign::Middle));
    Decoration& tipCard = root.add<Decoration>(art::drawHintCard({12, 348, 608, 44}));
    Label& tip = root.add<Label>("tip", Rect{30, 348, 580, 44},
                                 art::lettering::paragraph.aligned(platform::VerticalAlign::Middle));
    Button& buttonback = root.add<Button>("buttonback", Rect{628, 348, 140, 44}, "BACK");
};
