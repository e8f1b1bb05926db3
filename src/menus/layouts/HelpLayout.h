#pragma once

#include "art/Panels.h"
#include "menus/widgets/Button.h"

struct HelpPage;

/// The index and the pages share a title above them, and a tip and the way back below. Low enough that the window
/// stays clear of the score above it and of the area cleared below it.
struct HelpLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{780, 396};

    /// The button at that place of the index.
    static Button& addTopic(platform::Node& index, const HelpPage& page, int place);
    static void fillPage(platform::Node& frame, const HelpPage& page);

    platform::Node& root;
    Label& title = root.add<Label>("title", Rect{14, 4, 752, 40},
                                   art::lettering::heading.aligned(platform::VerticalAlign::Middle));
    Decoration& tipCard = root.add<Decoration>(art::drawHintCard({12, 344, 608, 40}));
    Label& tip = root.add<Label>("tip", Rect{30, 344, 580, 40},
                                 art::lettering::paragraph.aligned(platform::VerticalAlign::Middle));
    Button& buttonback = root.add<Button>("buttonback", Rect{628, 344, 140, 40}, "BACK");
};
