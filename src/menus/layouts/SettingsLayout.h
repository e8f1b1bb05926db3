#pragma once

#include "art/Panels.h"
#include "menus/widgets/Button.h"

/// What all pages of the settings have in common. They are one size, so that BACK and the page button stay put. The
/// window is as high as the chamber, so that over a game it hides the score and the area cleared whole.
struct SettingsLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{600, 448};
    static constexpr Rect body{12, 44, 576, 346};
    /// The top of the row of buttons below the body.
    static constexpr double footer = body.bottom() + 8;
    /// The right end of the footer, for the button that turns the page.
    static constexpr Rect pageButton{468, footer, 120, 40};

    platform::Node& root;
    Label& sectiontxt = root.add<Label>("sectiontxt", Rect{16, 8, 200, 30},
                                        art::lettering::heading.aligned(platform::VerticalAlign::Middle));
    Label& topictxt = root.add<Label>("topictxt", Rect{224, 8, 360, 30},
                                      art::lettering::body.coloured(platform::rgb(art::colour::inkSoft))
                                          .aligned(platform::Align::Right)
                                          .aligned(platform::VerticalAlign::Middle));
    Button& buttonback =
        root.add<Button>("buttonback", Rect{12, footer, 120, 40}, "BACK", Button::Style::Plain, art::Symbol::Left);
};

/// The root page has a line for each section: its button, and what is found there.
struct SectionLayout {
    using Rect = platform::Rect;
    static constexpr double pitch = 68.5;

    platform::Node& root;
    int index;
    std::string name;
    Rect area{SettingsLayout::body.x, SettingsLayout::body.y + index* pitch, SettingsLayout::body.width, 62};
    Decoration& card = root.add<Decoration>(art::drawCard(area));
    Button& button = root.add<Button>(name, Rect{area.x + 8, area.y + 8, 168, 46}, "", Button::Style::Strong);
    Label& summary = root.add<Label>(name + "summary", Rect{area.x + 192, area.y, area.width - 204, area.height},
                                     art::lettering::body.aligned(platform::VerticalAlign::Middle).wrapped());
};

struct RecommendedLayout {
    using Rect = platform::Rect;
    static constexpr Rect area{144, SettingsLayout::footer, 444, 40};

    platform::Node& root;
    /// It slides out to the right, behind the edge of the area.
    platform::Node& slider = root.add<platform::Node>();
    Decoration& card = slider.add<Decoration>(art::drawHintCard(area));
    Label& hint = slider.add<Label>("userechint", Rect{area.x + 14, area.y, 240, area.height},
                                    art::lettering::small.aligned(platform::VerticalAlign::Middle).wrapped(),
                                    "Dress the chamber up with wall pictures, borders and fading effects.");
    Button& buttonuserec = slider.add<Button>("buttonuserec", Rect{area.right() - 180, area.y + 4, 176, 32},
                                              "Use Recommended?", Button::Style::Primary);
};
