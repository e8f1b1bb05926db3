/*
 * Builds the table that compares two level records. The card stays in place on the root, while
 * names, rows, ruling and legend hang on content, inside a window masked to the table. The legend
 * lies to the right of that mask, so it comes into view only when content is moved left. The
 * constructor makes the fixed parts first and then fills rows, one for each category.
 */
#include "menus/layouts/ComparerLayout.h"

#include "art/Panels.h"
#include "art/Symbols.h"

namespace {

using platform::Align;
using platform::Drawing;
using platform::Rect;
using platform::rgb;
using platform::VerticalAlign;
namespace lettering = art::lettering;

struct Category {
    const char* name;
    const char* title;
};

// Indexed by the values of LevelRecord::categories, so the order here has to match their
// numbering. The names become parts of label names, the titles are drawn.
constexpr Category categories[] = {{"score", "SCORE"},    {"bonus", "BONUS"}, {"lives", "LIVES"},
                                   {"time", "TIME LEFT"}, {"area", "AREA"},   {"points", "POINTS THIS LEVEL"}};

constexpr double width = ComparerLayout::size.width;
constexpr double band = 36, rowPitch = 41, legendWidth = 220;
constexpr Rect whole{0, 0, width, ComparerLayout::size.height};
// Starts below the six rows, at 36 + 6 * 41 = 282, which leaves a height of 34. It is as wide as
// table and legend together, so with content moved left by 220 it still reaches the table's right
// edge. The 6 is the number of categories, here and in legendCard.
constexpr Rect foot{0, band + 6 * rowPitch, width + legendWidth, whole.height - band - 6 * rowPitch};
constexpr Rect legendCard{width + 4, band + 10, legendWidth - 16, 6 * rowPitch - 20};

constexpr auto nameLettering = lettering::strong.coloured(rgb(art::colour::onNavy)).centred().fitted();

constexpr char legend[] =
    "The better value of each pair is underlined.\n\n"
    "Between the two is their difference: left minus right.\n\n"
    "Beside a value is how much of the level was played at fast speed, and in which game.\n\n"
    "Time is in tenths of a second.";

// Draws in the coordinates of content, so the lines and titles move along with the labels. Odd
// rows get a stripe, one unit in from either edge.
Drawing drawRuling() {
    Drawing ruling = art::drawHintCard(legendCard);
    ruling.text("VS", lettering::caption.coloured(rgb(art::colour::accentBright)).centred(), {width / 2, band / 2});
    for (int row = 0; row < std::ssize(categories); ++row) {
        const double top = band + row * rowPitch;
        if (row % 2 == 1) ruling.add(art::drawRowStripe({1, top, width - 2, rowPitch}));
        ruling.text(categories[row].title, lettering::caption.centred(), {width / 2, top + 12});
    }
    const double middle = foot.centre().y;
    return ruling.add(art::drawRule(foot.topLeft(), {foot.right(), foot.y}))
        .text("Press the table to close it", lettering::note.centred(), {width / 2, middle})
        .text("Drag for the legend", lettering::note.centred().aligned(Align::Right), {width - 16, middle})
        .add(art::drawSymbol(art::Symbol::Left, {width - 136, middle}, 12, rgb(art::colour::accent)));
}

enum class Hand { Left, Right };

/// The right side is the mirror image of the left.
ComparerLayout::Side addSide(platform::Node& content, const std::string& name, double top, Hand hand) {
    const bool left = hand == Hand::Left;
    // Mirrors an area about the middle of the table: the value at 112 to 236 on the left comes to
    // lie at 380 to 504 on the right. The difference fits between them, at 244 to 372.
    const auto box = [&](Rect area) {
        return left ? area : Rect{width - area.right(), area.y, area.width, area.height};
    };
    const auto detail =
        lettering::note.aligned(left ? Align::Left : Align::Right).aligned(VerticalAlign::Middle).fitted();
    const auto value = lettering::heading.centred().aligned(left ? Align::Right : Align::Left).fitted();
    return {&content.add<Label>(name, box({112, top, 124, rowPitch}), value),
            &content.add<Label>(name + "fast", box({16, top + 5, 92, 16}), detail),
            &content.add<Label>(name + "game", box({16, top + 20, 92, 16}), detail)};
}

}

ComparerLayout::ComparerLayout(platform::Node& root)
    : card(root.add<Decoration>(art::drawFloatingCard(whole).add(art::drawHeadedCard(whole, band)))),
      cover(root.add<Cover>("cover", whole)),
      window(root.add<platform::Node>()),
      content(window.add<platform::Node>("content")),
      ruling(content.add<Decoration>(drawRuling())),
      myname(content.add<Label>("myname", Rect{16, 0, 220, band}, nameLettering.aligned(Align::Right))),
      hisname(content.add<Label>("hisname", Rect{width - 236, 0, 220, band}, nameLettering.aligned(Align::Left))),
      lvl(content.add<Label>("lvl", Rect{16, foot.y, 100, foot.height},
                             lettering::label.aligned(VerticalAlign::Middle))),
      contentCover(content.add<Cover>("cover", foot)) {
    // Cuts content off one unit inside the card, so its edge stays visible while content moves.
    window.mask = platform::Path::rect(whole.grown(-1));
    content.add<Label>("legend", legendCard.grown(-14), lettering::small.wrapped().fitted(), legend);
    for (const auto category : LevelRecord::categories) {
        // Lives, as number 2, get their top at 36 + 2 * 41 = 118 and the labels "mylives",
        // "hislives" and "diflives", with "fast" and "game" added for the details.
        const std::string name = categories[category].name;
        const double top = band + static_cast<int>(category) * rowPitch;
        rows[category] = {
            addSide(content, "my" + name, top, Hand::Left), addSide(content, "his" + name, top, Hand::Right),
            &content.add<Label>("dif" + name, Rect{width / 2 - 64, top + 18, 128, 20},
                                lettering::label.coloured(rgb(art::colour::accentDeep)).centred().fitted())};
    }
}
