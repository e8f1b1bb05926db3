/*
 * Lists of options are built from three parts: the card with its container, one row per option,
 * and an editor for the wall colour. A row takes its root, height, number of help lines and width
 * of control from the caller, and works out the remaining places from them. Its coordinates count
 * from its own corner, so the caller places the row's node in the list.
 */
#pragma once

#include "art/Panels.h"
#include "menus/layouts/SettingsLayout.h"
#include "menus/widgets/ButtonOnOff.h"

struct OptionListLayout {
    using Rect = platform::Rect;

    platform::Node& root;
    Decoration& card = root.add<Decoration>(art::drawCard(SettingsLayout::body));
    platform::Node& list = root.add<platform::Node>();
    Label& explanation = root.add<Label>("explanation", Rect{24, 168, 552, 48},
                                         art::lettering::strong.weighted(platform::Weight::Medium).centred());
    Label& wayOut = root.add<Label>("wayout", Rect{24, 220, 552, 20}, art::lettering::note.centred());
};

/// One line of a list of options: its name over a line of help, and its control at the right.
struct OptionRowLayout {
    using Rect = platform::Rect;
    static constexpr double width = SettingsLayout::body.width;
    static constexpr double inset = 14;
    static constexpr double helpLine = 14;
    static constexpr double choiceWidth = 180;

    /// The rows of a full page move closer together.
    static constexpr double pitchFor(std::size_t rows) { return rows > 7 ? 40 : 48; }

    platform::Node& root;
    // This and the next two values feed `texts` and have to be declared before it.
    double height;
    /// The lines of help push the texts apart.
    int helpLines;
    double controlWidth;
    // Name and help are centred as one block. A row 48 high with one line of help starts at (48 -
    // 18 - 14) / 2 = 8, so the name ends at 26, where the help begins. The width leaves out the
    // control and a gap, so a wider control shortens the texts.
    Rect texts{inset, (height - 18 - helpLines * helpLine) / 2, width - 2 * inset - controlWidth - art::grid::gap, 18};
    Decoration& rule = root.add<Decoration>(art::drawRule({inset, 0}, {width - inset, 0}));
    Label& label = root.add<Label>("", texts, art::lettering::label.fitted());
    Label& help = root.add<Label>("", Rect{inset, texts.bottom(), texts.width, helpLines* helpLine + 2},
                                  art::lettering::note.fitted());

    // Right-aligned at the inset and centred in the row: a control 34 high in a row of 48 stands
    // at y 7.
    Rect control(double controlHeight) const {
        return {width - inset - controlWidth, (height - controlHeight) / 2, controlWidth, controlHeight};
    }
    // The height of 34 holds both lines of `choiceLine`, the second of which ends at 16 + 15 = 31.
    Rect choice() const { return control(34); }
    /// For a choice that is spelt out on two lines; in the button's own coordinates.
    static constexpr Rect choiceLine(int line) { return {4, 1.5 + 14.5 * line, choiceWidth - 20, 15}; }
    static constexpr platform::TextStyle choiceLettering =
        art::lettering::small.coloured(platform::rgb(art::colour::accentDeep))
            .weighted(platform::Weight::SemiBold)
            .centred()
            .fitted();
};

/// The editor takes the place of a row's control.
struct WallColourLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{304, 72};
    static constexpr Rect swatch{32, 2, 64, 48};

    platform::Node& root;
    // Starts with an empty drawing; the sample of the colour has to be drawn whenever the colour
    // changes.
    platform::Shape& wallcolorexample = root.add<Decoration>(platform::Drawing{}, "wallcolorexample");
    platform::Clip& theborder = wallcolorexample.add<platform::Clip>("theborder");
    Label& wallcolortxt =
        root.add<Label>("wallcolortxt", Rect{swatch.x - 8, 52, swatch.width + 16, 20}, art::lettering::small.centred());
    // Red, green and blue in this order, matching the indices of `channelArea` and the captions of
    // `channelNames`. The initialiser calls a member function that uses `root`, so `root` has to
    // come before it.
    std::array<Button*, 3> channels{&channel("buttonr", 0), &channel("buttong", 1), &channel("buttonb", 2)};
    platform::Node& rgbtxt = root.add<Decoration>(channelNames(), "rgbtxt");

    // The third button starts at 112 + 132 = 244 and ends at 304, the full width of the editor.
    static constexpr Rect channelArea(int index) { return {112.0 + 66 * index, 2, 60, 48}; }
    Button& channel(std::string name, int index) { return root.add<Button>(std::move(name), channelArea(index)); }

    // Takes each caption's x from the centre of its button, 142 for the first, so the captions
    // follow when `channelArea` changes. They stand at 62, below the buttons' lower edge at 50.
    static platform::Drawing channelNames() {
        platform::Drawing names;
        int index = 0;
        for (const char* name : {"RED", "GREEN", "BLUE"}) {
            names.text(name, art::lettering::caption.centred(), {channelArea(index++).centre().x, 62});
        }
        return names;
    }
};
