/*
 * Three dialogs for the end of a game are built here: entering a name for a high score, confirming
 * a new game, and the game-over menu. A caller brace-initialises a struct with its root node, and
 * the default member initialisers then add the widgets to that root and keep references to them.
 * Members are initialised in the order of declaration, so `root` has to stay first, and moving a
 * field also changes the order of the children. The structs hold no logic; code that uses them
 * fills in the texts left empty here.
 */
#pragma once

#include "art/Panels.h"
#include "menus/results/NameField.h"
#include "menus/widgets/Button.h"
#include "menus/widgets/CheckBox.h"

struct NameEntryLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{480, 222};

    platform::Node& root;
    /* Added before the labels so that the card lies beneath them. The trophies stand 44 in from
       the card's edges (12 + 44 and 468 - 44), which leaves the space from 84 to 396 to the
       heading and the score. */
    Decoration& banner = root.add<Decoration>(
        art::drawHintCard({12, 12, 456, 66})
            .add(art::drawSymbol(art::Symbol::Trophy, {56, 45}, 36, platform::rgb(art::colour::amberDeep)))
            .add(art::drawSymbol(art::Symbol::Trophy, {424, 45}, 36, platform::rgb(art::colour::amberDeep))));
    Label& heading = root.add<Label>("heading", Rect{84, 18, 312, 32}, art::lettering::title.centred(), "High Score!");
    Label& scoretxt = root.add<Label>("scoretxt", Rect{84, 50, 312, 20}, art::lettering::label.centred().fitted());
    Label& prompt = root.add<Label>("prompt", Rect{14, 88, 452, 14}, art::lettering::caption, "YOUR NAME");
    NameField& name = root.add<NameField>(Rect{12, 104, 456, 42});
    /* The two buttons split the width of the name field: 12 + 224 + 8 = 244, and 244 + 224 = 468.
       Their lower edge at 210 leaves the margin of 12 within the height of 222. */
    Button& buttonok =
        root.add<Button>("buttonok", Rect{12, 158, 224, 52}, "OK", Button::Style::Primary, art::Symbol::Tick);
    Button& buttonpowerok = root.add<Button>("buttonpowerok", Rect{244, 158, 224, 52}, "OK + CLOSE H.S.");
};

struct ConfirmNewGameLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{480, 270};

    platform::Node& root;
    Label& heading =
        root.add<Label>("heading", Rect{12, 12, 456, 32}, art::lettering::title.centred(), "Start a new game?");
    Label& warning = root.add<Label>("warning", Rect{12, 48, 456, 38}, art::lettering::body.centred(),
                                     "This ends the game that you are playing.\n"
                                     "If its score is good enough, it enters the high scores.");
    Label& prompt = root.add<Label>("prompt", Rect{14, 98, 452, 14}, art::lettering::caption, "YOUR NAME");
    NameField& name = root.add<NameField>(Rect{12, 114, 456, 42});
    CheckBox& checkbox =
        root.add<CheckBox>("checkbox", Rect{12, 166, 456, 30}, "Only end this game, and do not start a new one");
    /* This row holds three buttons in the same 456: 128 + 8 + 184 + 8 + 128. Widening one means
       taking the width from another. */
    Button& buttonok =
        root.add<Button>("buttonok", Rect{12, 206, 128, 52}, "OK", Button::Style::Primary, art::Symbol::Tick);
    Button& buttonpowerok = root.add<Button>("buttonpowerok", Rect{148, 206, 184, 52}, "OK + CLOSE H.S.");
    Button& buttoncancelnewgame = root.add<Button>("buttoncancelnewgame", Rect{340, 206, 128, 52}, "CANCEL");
};

struct GameOverLayout {
    using Rect = platform::Rect;
    static constexpr platform::Size size{416, 186};

    platform::Node& root;
    Label& gameovertxt =
        root.add<Label>("gameovertxt", Rect{12, 13, 392, 40}, art::lettering::title.centred(), "Game Over");
    /* Starts without text, and shares most of its height with the heading: 16 to 64 against 13 to
       53. Check both when either one moves. */
    Label& profilenametxt = root.add<Label>("profilenametxt", Rect{12, 16, 392, 48}, art::lettering::note.centred());
    Button& buttonmenu = root.add<Button>("buttonmenu", Rect{12, 66, 176, 44}, "MENU");
    Button& buttonchangeprofile = root.add<Button>("buttonchangeprofile", Rect{196, 66, 208, 44}, "CHANGE PROFILE",
                                                   Button::Style::Plain, art::Symbol::Person);
    Button& buttonhiscore = root.add<Button>("buttonhiscore", Rect{12, 118, 176, 56}, "HiSCORE", Button::Style::Strong,
                                             art::Symbol::Trophy);
    /* Created without a caption, unlike the other buttons here, so the user of the layout has to
       set one. */
    Button& buttonnewgame =
        root.add<Button>("buttonnewgame", Rect{196, 118, 208, 56}, "", Button::Style::Primary, art::Symbol::Play);
};
