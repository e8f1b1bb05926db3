/*
 * A block shows one level record as six titled values in a grid, with a seal in the corner and
 * texts for a missing record or a hint. The constructor creates the labels, but leaves the grid's
 * labels all at the origin; `arrange` has to run before the block is shown. `showSeal` can be
 * called at any time, as it works on the seal's parts alone. The categories of `LevelRecord` index
 * both `places` and `fields`, which ties a value to its name, title and position.
 */
#include "menus/layouts/RecordBlockLayout.h"

#include "art/Panels.h"

namespace {

using platform::Rect;

// A new category needs an entry at its own index, or the labels after it get the wrong names and
// places.
struct Place {
    const char* name;
    const char* title;
    int column, row;
};

/// In the order of the categories.
constexpr Place places[] = {
    {"scoreprogressval", "SCORE", 2, 1}, {"bonusval", "BONUS", 1, 1}, {"livesval", "LIVES", 0, 0},
    {"timeval", "TIME LEFT", 2, 0},      {"areaval", "AREA", 1, 0},   {"pointsplayval", "POINTS", 0, 1},
};

// A title of 13 and a value of 20 leave 3 between the rows.
constexpr double fieldWidth = 100, recordPitch = 36;
constexpr auto sealLettering =
    art::lettering::caption.coloured(platform::rgb(art::colour::white)).aligned(platform::VerticalAlign::Middle);

}

RecordBlockLayout::RecordBlockLayout(platform::Node& root, platform::Size blockSize)
    : size(blockSize),
      card(root.add<Decoration>(art::drawCard({0, 0, size.width, size.height}))),
      sealbgcurve(root.add<Decoration>(platform::Drawing(), "sealbgcurve")),
      sealbg(root.add<Decoration>(platform::Drawing(), "sealbg")),
      sealtxt(root.add<Label>("sealtxt", Rect{art::sealIndent, 0, 0, art::sealHeight}, sealLettering)),
      emptytxt(root.add<Label>("emptytxt", Rect{0, 10, size.width, size.height - 10}, art::lettering::note.centred(),
                               "No record for this level yet")),
      hinttxt(root.add<Label>("hinttxt", Rect{0, 4, size.width - 10, 15},
                              art::lettering::note.aligned(platform::Align::Right))),
      titles(root.add<platform::Node>()),
      primaries(root.add<platform::Node>()),
      secondaries(root.add<platform::Node>()) {
    constexpr Rect titleBox{0, 0, fieldWidth, 13}, valueBox{0, 0, fieldWidth, 20};
    constexpr auto valueLettering = art::lettering::strong.centred().fitted();
    // Titles, first values and second values hang on separate nodes, so each set can be shown,
    // hidden or faded as one. The second value carries the first one's name with a "2" added.
    for (const auto category : LevelRecord::categories) {
        const std::string name = places[category].name;
        fields[category] = {&titles.add<Label>("", titleBox, art::lettering::caption.centred(), places[category].title),
                            &primaries.add<Label>(name, valueBox, valueLettering),
                            &secondaries.add<Label>(name + "2", valueBox, valueLettering)};
    }
}

void RecordBlockLayout::arrange(bool withScore) {
    for (const auto category : LevelRecord::categories) {
        const Place& place = places[category];
        // Without the score the lower row has two fields left, and half a column centres them. In
        // a block 322 wide POINTS moves from 11 to 61 and BONUS from 111 to 161, so together they
        // span 61 to 261 around the middle at 161.
        const double column = place.column + (place.row == 1 && !withScore ? 0.5 : 0);
        const platform::Point corner{size.width / 2 + (column - 1.5) * fieldWidth, 25 + place.row * recordPitch};
        const Field& field = fields[category];
        field.title->setPosition(corner);
        // Both values share one place, 13 below the title's top, so they overlap when both are
        // visible at full strength.
        for (Label* value : {field.primary, field.secondary}) value->setPosition(corner + platform::Point{0, 13});
        for (Label* label : {field.title, field.primary, field.secondary}) {
            // Sets visibility both ways, so a later call with the score brings its labels back.
            label->visible = withScore || category != LevelRecord::Score;
        }
    }
}

// The text goes in first because the seal's length is measured from it. A text 60 wide gives a
// body of 62, and the end piece starts exactly where the body stops. Changing `sealtxt` directly
// would leave the seal at its old length.
void RecordBlockLayout::showSeal(std::string_view text, art::Seal look) {
    sealtxt.setText(text);
    const double width = sealtxt.textWidth() + 2;
    sealbg.x = sealtxt.x;
    sealbg.setDrawing(art::drawSeal(look, width));
    sealbgcurve.x = sealbg.x + width;
    sealbgcurve.setDrawing(art::drawSealEnd(look));
}
