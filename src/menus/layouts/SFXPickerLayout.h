/*
 * Holds the measures and widgets of the sound picker, for the window and for one row of its list.
 * The window takes the row's columns for its headings and for the cover over the play signs, so a
 * change to a column moves all of them together. Members are initialised in order of declaration,
 * each adding its node to one declared above it. That is why the root, the screen and the
 * container come before what they hold.
 */
#pragma once

#include <array>

#include "art/Panels.h"
#include "menus/widgets/ButtonPlusMinus.h"
#include "menus/widgets/CheckBox.h"

/// One row of the sound picker's list.
struct SFXPickerRowLayout {
    using Rect = platform::Rect;
    // As wide as the list card, so the last column ends at 292 + 48 = 340, the row's right edge.
    static constexpr double width = 340, height = 17;
    /// The columns: the file name, its length, and the sign that plays it.
    static constexpr Rect nameArea{12, 0, 208, height}, lengthArea{224, 0, 60, height}, listenArea{292, 0, 48, height};
    static constexpr auto middle = platform::VerticalAlign::Middle;

    platform::Node& root;
    // Half a unit stays free above and below, so the covers of two neighbouring rows are 1 apart.
    Cover& cover = root.add<Cover>("cover", Rect{4, 0.5, width - 14, height - 1});
    Label& txt = root.add<Label>("txt", nameArea, art::lettering::small.aligned(middle).fitted());
    Label& txt2 =
        root.add<Label>("txt2", lengthArea, art::lettering::note.aligned(middle).aligned(platform::Align::Right));
    // Only a drawing: the place for the tap is `ignorecover` in the window's layout.
    Decoration& listen = root.add<Decoration>(
        art::drawSymbol(art::Symbol::Play, listenArea.centre(), 10, platform::rgb(art::colour::accent)));
};

struct SFXPickerLayout {
    using Rect = platform::Rect;
    using Row = SFXPickerRowLayout;
    static constexpr platform::Size size{640, 440};
    static constexpr Rect listCard{12, 12, Row::width, 416};
    static constexpr double bandHeight = 24;
    // Starts under the heading band and stops 2 above the card's lower edge: y 36 to 426, room for
    // nearly 23 rows of 17.
    static constexpr Rect listView{listCard.x, listCard.y + bandHeight, Row::width, listCard.height - bandHeight - 2};
    // The right column runs from x 364 to 628, which leaves the same margin of 12 as the list has
    // on the left.
    static constexpr Rect eventCard{364, 12, 264, 100}, volumeField{528, 124, 56, 40}, modeArea{364, 176, 264, 128};

    platform::Node& root;
    /// Keeps the pointer from the screens below.
    platform::Shape& scrim = root.add<platform::Shape>(art::drawScrim());
    // This is the content node inside the window's frame, not the window itself, so the places
    // below leave out the border and title bar.
    platform::Node& screen = addWindow(root);

    // Shares the screen's origin, so the list's places need no conversion.
    platform::Node& scrollercontainer = screen.add<platform::Node>("scrollercontainer");
    /// A tap within it only plays the row. It lies below the scroll view, which hears the tap.
    Cover& ignorecover = scrollercontainer.add<Cover>(
        "ignorecover", Rect{listView.x + Row::listenArea.x, listView.y, Row::listenArea.width, listView.height});

    Label& txtaudioeventtitle = screen.add<Label>("txtaudioeventtitle", Rect{376, 22, 240, 54},
                                                  art::lettering::heading.aligned(Row::middle).fitted());
    Label& txtcounter = screen.add<Label>("txtcounter", Rect{376, 88, 240, 18},
                                          art::lettering::small.coloured(platform::rgb(art::colour::accentDeep)));

    Label& txtvolumetitle = screen.add<Label>("txtvolumetitle", Rect{376, 124, 100, 40},
                                              art::lettering::label.aligned(Row::middle), "Volume");
    // Minus, field and plus stand at x 484, 528 and 588 with gaps of 4, and end at 628 with the
    // card above.
    ButtonPlusMinus& btnmodvolminus =
        screen.add<ButtonPlusMinus>("btnmodvolminus", Rect{484, 124, 40, 40}, ButtonPlusMinus::Sign::Minus);
    Label& txtvolume = screen.add<Label>("txtvolume", volumeField, art::lettering::label.centred());
    ButtonPlusMinus& btnmodvolplus =
        screen.add<ButtonPlusMinus>("btnmodvolplus", Rect{588, 124, 40, 40}, ButtonPlusMinus::Sign::Plus);

    /// These two take turns in one place.
    platform::Node& hint = addHint(screen);
    // The radios are children of the screen and not of this well, so hiding the well does not hide
    // them.
    Decoration& radioWell = screen.add<Decoration>(art::drawWell(modeArea));
    // Pointers, because an array cannot hold references. The element at index i is the radio with
    // number i + 1.
    std::array<CheckBox*, 3> radios{addRadio(1, "At random"), addRadio(2, "At random, never twice in a row"),
                                    addRadio(3, "In turn")};

    Button& buttonusesilence = screen.add<Button>("buttonusesilence", Rect{364, 316, 128, 44}, "Use Silence");
    Button& buttonusedefault = screen.add<Button>("buttonusedefault", Rect{500, 316, 128, 44}, "Use Default");
    Button& buttoncancel = screen.add<Button>("buttoncancel", Rect{364, 368, 128, 60}, "Cancel");
    Button& buttonok = screen.add<Button>("buttonok", Rect{500, 368, 128, 60}, "OK", Button::Style::Primary);

    CheckBox* addRadio(int number, std::string_view text);
    static platform::Node& addWindow(platform::Node& parent);
    static platform::Node& addHint(platform::Node& parent);
};
