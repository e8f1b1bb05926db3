/*
 * Builds one high-score table out of a drawn card and three labels that each hold a whole column.
 * A column is one text with a line for each row, so its line height has to equal the pitch of the
 * stripes and ranks on the card. The card is drawn separately, and both calls need the same corner
 * to line up.
 */
#include "menus/layouts/ScoreListLayout.h"

#include "app/storage/HighScores.h"
#include "art/Panels.h"
#include "art/Results.h"

namespace {

using platform::Align;
using platform::Point;
using platform::Rect;

constexpr int rows = HighScores::rows;
// Fifteen rows of 19.0666666 come to just under 286.
constexpr double rowsHeight = rows * ScoreListLayout::rowPitch;

// Columns start right below the title band and share one height, so their lines stay level.
Rect columnAt(Point corner, double x, double width) {
    return {corner.x + x, corner.y + ScoreListLayout::titleHeight, width, rowsHeight};
}

/// Small enough for a name of 23 of the widest letters.
constexpr platform::TextStyle rowLettering(Align align, platform::Weight weight) {
    platform::TextStyle style = art::lettering::small.aligned(align).weighted(weight);
    // Line height is a multiple of the letter size, so dividing by the size makes each line
    // exactly one pitch high. A fixed factor would let the lines drift from the stripes further
    // down.
    style.lineHeight = ScoreListLayout::rowPitch / style.size;
    return style;
}

}

platform::Drawing ScoreListLayout::drawCard(Point corner) {
    platform::Drawing card =
        art::drawHeadedCard({corner.x, corner.y, width, titleHeight + rowsHeight + 2}, titleHeight);
    for (int row = 0; row < rows; ++row) {
        // The band is 1 narrower than the card on either side, which keeps the stripe off its
        // edge.
        const Rect band{corner.x + 1, corner.y + titleHeight + row * rowPitch, width - 2, rowPitch};
        if (row % 2 == 1) card.add(art::drawRowStripe(band));
        card.add(art::drawRank(row + 1, {corner.x + 14, band.centre().y}));
    }
    return card;
}

// The scores end at x 92 and the names run from 102 to 372, where the levels begin. The space left
// of 24 belongs to the ranks on the card.
ScoreListLayout::ScoreListLayout(platform::Node& root, Point corner, const std::string& columnPrefix,
                                 const std::string& titleName, const std::string& coverName)
    : title(root.add<Label>(titleName, Rect{corner.x, corner.y, width, titleHeight},
                            art::lettering::label.coloured(platform::rgb(art::colour::onNavy)).centred())),
      scores(root.add<Label>(columnPrefix + "scores", columnAt(corner, 24, 68),
                             rowLettering(Align::Right, platform::Weight::Bold))),
      names(root.add<Label>(columnPrefix + "names", columnAt(corner, 102, 270),
                            rowLettering(Align::Left, platform::Weight::Medium))),
      levels(root.add<Label>(columnPrefix + "levels", columnAt(corner, 372, 44),
                             rowLettering(Align::Right, platform::Weight::Medium))),
      cover(root.add<Cover>(coverName, columnAt(corner, 0, width))) {
    // A name from a file that was edited by hand can have any length.
    names.mask = platform::Path::rect({-2, 0, names.box().width + 2, rowsHeight});
}
