#pragma once

#include "art/Panels.h"
#include "menus/lists/ModMapDetails.h"
#include "menus/lists/ModMapList.h"
#include "menus/widgets/Button.h"

/// The buttons stand to the left of the two lists. All places are in the game area. The window stands between the
/// rows of the heads-up display, so that the score, the time and the area cleared show whole above and below it.
struct ModMapLayout {
    using Rect = platform::Rect;
    static constexpr Rect upperView{304, 54, 538, 179}, lowerView{304, 247, 538, 179}, hintArea{54, 247, 238, 51};
    static constexpr Rect window{40, 28, 816, 423};

    static platform::Drawing drawBackdrop() {
        constexpr double bar = art::slimTitleBarHeight;
        constexpr platform::Size screen{window.width - 2 * art::windowBorder, window.height - bar - art::windowBorder};
        return art::drawScrim()
            .add(art::drawWindow(screen, "MOD MAP", bar), platform::Matrix::translation(window.x, window.y))
            .add(art::drawCard(upperView.grown(1)))
            .add(art::drawCard(lowerView.grown(1)))
            .add(art::drawWell(hintArea));
    }
    static platform::Drawing drawPeg() {
        return art::drawSymbol(art::Symbol::Tick, {76, -1}, 14, platform::rgb(art::colour::accentBright));
    }
    static platform::Drawing drawConfirmHint() {
        return art::drawHintCard(hintArea).text("Press OK to use this pick", art::lettering::label.centred(),
                                                hintArea.centre());
    }
    /// Marks the one of two buttons whose option is in force.
    static void choose(platform::Node& peg, Button& first, Button& second, bool firstIsChosen) {
        first.setChosen(firstIsChosen);
        second.setChosen(!firstIsChosen);
        peg.y = (firstIsChosen ? first : second).y + 20;
    }

    platform::Node& root;
    /// It takes the pointer, so that nothing beneath the map can be pressed.
    platform::Shape& backdrop = root.add<platform::Shape>(drawBackdrop());
    Label& invitation = root.add<Label>("invitation", hintArea, art::lettering::note.centred(),
                                        "Pick a combination of mods\nto read what it does.");
    Label& footnote = root.add<Label>(
        "footnote", Rect{54, 429, 788, 18}, art::lettering::note.centred(),
        "Every combination has its own high scores. To make one of your own, switch single mods under CONFIG, MODS.");

    Button& buttonpresets = root.add<Button>("buttonpresets", Rect{54, 53, 238, 40}, "Show: Presets");
    Button& buttonplayed = root.add<Button>("buttonplayed", Rect{54, 96, 238, 40}, "Show: Played");
    Button& buttonlastplayed = root.add<Button>("buttonlastplayed", Rect{54, 151, 238, 40}, "Sort: Last played");
    Button& buttonmostplayed = root.add<Button>("buttonmostplayed", Rect{54, 194, 238, 40}, "Sort: Most played");
    Decoration& peg1 = root.add<Decoration>(drawPeg(), "peg1");
    Decoration& peg2 = root.add<Decoration>(drawPeg(), "peg2");

    Decoration& okselection = root.add<Decoration>(drawConfirmHint(), "okselection");
    Button& buttonok = root.add<Button>("buttonok", Rect{54, 307, 238, 60}, "OK", Button::Style::Primary);
    Button& buttonclose = root.add<Button>("buttonclose", Rect{54, 375, 238, 52}, "CLOSE");

    ModMapList& list = root.add<ModMapList>(upperView.width);
    ModMapDetails& details = root.add<ModMapDetails>(lowerView.width);
    Scroller& listView = root.add<Scroller>(list, upperView);
    Scroller& detailsView = root.add<Scroller>(details, lowerView);
};
