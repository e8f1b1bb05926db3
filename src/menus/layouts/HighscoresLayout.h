/*
 * Two score lists stand side by side under a line for the mods, with the player's bests and the
 * close button below. Everything except the wrapper node hangs on `root`, which is shifted by
 * `inset`, so the coordinates of the tables count from that corner and not from the screen's.
 * Initialisers run in the order of declaration: the cards come first to lie beneath the texts, and
 * the focuser last to lie above them.
 */
#pragma once

#include "art/Panels.h"
#include "menus/layouts/ScoreListLayout.h"
#include "menus/results/Focuser.h"
#include "menus/widgets/Button.h"

/// As wide and as high as the chamber, so that over a game it hides every field of the heads-up display whole.
struct HighscoresLayout {
    using Rect = platform::Rect;
    /// Around the tables, which are laid out from their own corner.
    static constexpr platform::Point inset{6, 6};
    static constexpr platform::Size size{880 + 2 * inset.x, 436 + 2 * inset.y};
    // The focuser's 100 centres a card as wide as `FocuserLayout::area`: (880 - 680) / 2.
    static constexpr platform::Point leftCorner{12, 46}, rightCorner{444, 46}, focuserCorner{100, 135};
    static constexpr Rect modLine{12, 8, 856, 30};

    static platform::Drawing arrow(art::Symbol symbol, double x) {
        return art::drawSymbol(symbol, {x, 60}, 16, platform::rgb(art::colour::accentBright));
    }
    // Adds a caption and the value's label 15 below its top, and returns the value's label, the
    // only one that changes later. The four calls form two pairs, each 320 wide and 8 in from the
    // sides of its card.
    Label& best(const char* name, const char* title, double x) {
        root.add<Label>("", Rect{x, 378, 160, 14}, art::lettering::caption.centred(), title);
        return root.add<Label>(name, Rect{x, 393, 160, 26}, art::lettering::heading.centred().fitted());
    }

    platform::Node& screen;
    platform::Node& root = placedWithin(screen.add<platform::Node>());
    Decoration& cards = root.add<Decoration>(
        ScoreListLayout::drawCard(leftCorner)
            .add(ScoreListLayout::drawCard(rightCorner))
            .add(art::drawField(modLine))
            .text("CHANGE", art::lettering::caption.coloured(platform::rgb(art::colour::accentDeep)).centred(),
                  {830, 23})
            .add(art::drawCard({12, 370, 336, 54}))
            .add(art::drawCard({356, 370, 336, 54})));
    Label& currentModStr =
        root.add<Label>("currentModStr", Rect{88, 9, 704, 28}, art::lettering::label.centred().wrapped().fitted());
    Cover& modmapcover = root.add<Cover>("modmapcover", modLine);

    // One row in size and placed at the origin, so it needs a position before it can mark a row.
    // It is added before the lists and lies beneath their labels.
    Cover& coverline = root.add<Cover>("coverline", Rect{0, 0, ScoreListLayout::width, ScoreListLayout::rowPitch});
    ScoreListLayout hallOfFame{root, leftCorner, "hof", "lefttitle", "coverhof"};
    ScoreListLayout rightList{root, rightCorner, "weekly", "righttitle", "coverweek"};
    Decoration& leftarrow = root.add<Decoration>(arrow(art::Symbol::Left, 466), "leftarrow");
    Decoration& rightarrow = root.add<Decoration>(arrow(art::Symbol::Right, 846), "rightarrow");
    // The two covers halve the right-hand title without a gap: 444 + 212 = 656, and 656 + 212 =
    // 868.
    Cover& lefttitlecover = root.add<Cover>("lefttitlecover", Rect{444, 42, 212, 32});
    Cover& righttitlecover = root.add<Cover>("righttitlecover", Rect{656, 42, 212, 32});

    Label& mypersonalbest = best("mypersonalbest", "YOUR BEST SCORE", 20);
    Label& mypersonalbestnow = best("mypersonalbestnow", "THIS SESSION", 180);
    Label& mytoplvl = best("mytoplvl", "YOUR TOP LEVEL", 364);
    Label& mytoplvlnow = best("mytoplvlnow", "THIS SESSION", 524);
    Button& buttonclose = root.add<Button>("buttonclose", Rect{700, 370, 168, 54}, "CLOSE", Button::Style::Primary);

    Focuser& focuser = root.add<Focuser>();

private:
    // Moves the node and hands it back, so that `root` can be bound and shifted in a single
    // initialiser.
    static platform::Node& placedWithin(platform::Node& tables) {
        tables.setPosition(inset);
        return tables;
    }
};
