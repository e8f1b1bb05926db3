/*
 * Fills the help window: `addTopic` lays out one tile of the three-by-three index, and `fillPage`
 * one page with its picture on the left and its points on the right. Both work within the same
 * `pageArea`, so index and pages cover the same part of the window.
 */
#include "menus/layouts/HelpLayout.h"

#include "menus/help/HelpPages.h"

namespace {

constexpr platform::Rect pageArea{12, 46, 756, 290};
constexpr auto pointHeading =
    art::lettering::label.weighted(platform::Weight::Bold).coloured(platform::rgb(art::colour::accentDeep));

}

Button& HelpLayout::addTopic(platform::Node& index, const HelpPage& page, int place) {
    constexpr double gap = art::grid::gap;
    constexpr double width = (pageArea.width - 2 * gap) / 3, height = (pageArea.height - 2 * gap) / 3;
    // Places count from 0, row by row; the integer division has to come before the multiplication.
    // Place 5 is column 2, row 1, and places above 8 would fall below the page area.
    const Rect area{pageArea.x + place % 3 * (width + gap), pageArea.y + place / 3 * (height + gap), width, height};

    Button& topic = index.add<Button>(std::string(page.button), area, "", Button::Style::Tile);
    topic.add<Decoration>(art::drawBadge(page.symbol, {35, height / 2}, 46));
    topic.add<Label>("title", Rect{68, height / 2 - 20, width - 74, 20}, art::lettering::strong.fitted(), page.title);
    topic.add<Label>("summary", Rect{68, height / 2 + 3, width - 74, 16}, art::lettering::note.fitted(), page.summary);
    return topic;
}

void HelpLayout::fillPage(platform::Node& frame, const HelpPage& page) {
    frame.adopt(art::makeHelpPicture(page.picture)).setPosition(pageArea.topLeft());

    const double left = pageArea.x + art::helpPictureSize.width + art::grid::gap;
    const Rect card{left, pageArea.y, pageArea.right() - left, pageArea.height}, column = card.grown(-14);
    frame.add<Decoration>(art::drawCard(card));
    // The labels have no height of their own, so each point starts where the measured text before
    // it ends. A text 40 high puts the next heading 19 + 40 + 12 = 71 further down. The loop does
    // not look at the card's lower edge, so the points of a page have to fit.
    double top = column.y;
    for (const HelpPoint& point : page.points) {
        frame.add<Label>("heading", Rect{column.x, top, column.width, 0}, pointHeading, point.heading);
        const Label& text =
            frame.add<Label>("text", Rect{column.x, top + 19, column.width, 0}, art::lettering::paragraph, point.text);
        top = text.y + text.textHeight() + 12;
    }
}
