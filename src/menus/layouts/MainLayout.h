/*
 * The main menu keeps the widgets of both its layouts in one tree, and `arrange` shows those that
 * belong to the current one and moves the lower two rows. The rectangles given here are those of
 * the normal layout, except for the parts that appear just in a room. Several labels start without
 * a usable place and get it from `arrange`, `showSummary` or `stackRoomTexts`.
 */
#pragma once

#include "menus/widgets/Button.h"

/// Three rows of three. The middle of the top row is the summary, which in a room grows to describe it.
struct MainLayout {
    using Rect = platform::Rect;
    using Style = Button::Style;
    using Symbol = art::Symbol;

    /// How far down the summary's three lines stand.
    struct SummaryLines {
        // `profile` has no default and must be given; the other two may be left out when their
        // lines are empty.
        double profile, first = 0, second = 0;
    };

    // Follows the last row, so read it after `arrange`: 150 + 60 + 10 = 220 normally, 212 + 60 +
    // 10 = 282 in a room.
    platform::Size size() const { return {720, buttonclose.area().bottom() + 10}; }
    void arrange(bool inRoom);
    void showSummary(SummaryLines lines, std::string_view firstHtml, std::string_view secondHtml);
    /// Centres the room's texts as one block.
    void stackRoomTexts();
    // Tells the layouts apart by visibility alone and keeps no flag, so hiding `modcoverbtn` for
    // another reason would also change the answer.
    Button& summaryCard() const { return modcoverbtn.visible ? modcoverbtn : roomcoverbtn; }

    platform::Node& root;
    Button& modcoverbtn = root.add<Button>("modcoverbtn", Rect{220, 10, 280, 60}, "", Style::Summary);
    /// The summary of the room layout; it answers to the same name.
    Button& roomcoverbtn = root.add<Button>("modcoverbtn", Rect{105, 10, 510, 122}, "", Style::Summary);
    // `arrange` gives it x and box from the visible card, and `showSummary` gives it y.
    Label& profiletxt = root.add<Label>("profiletxt", Rect{}, art::lettering::label.centred().fitted());
    Label& modstxt = root.add<Label>("modstxt", Rect{228, 0, 264, 36}, art::lettering::small.centred().fitted());
    Label& modstxt2 = root.add<Label>("modstxt2", Rect{228, 0, 264, 36}, art::lettering::small.centred().fitted());
    // The three room texts are 12 in from the card on both sides (105 + 12, 510 - 24). Their
    // heights of 0 are no limit, as `stackRoomTexts` measures the wrapped text.
    Label& roomobj = root.add<Label>("roomobj", Rect{117, 0, 486, 0}, centredLines(art::lettering::strong));
    Label& roomdesc = root.add<Label>("roomdesc", Rect{117, 0, 486, 0}, centredLines(art::lettering::small));
    Label& roommod = root.add<Label>("roommod", Rect{117, 0, 486, 0}, centredLines(art::lettering::small));

    Button& buttonnewgame = root.add<Button>("buttonnewgame", Rect{10, 10, 200, 60}, "", Style::Primary, Symbol::Play);
    Button& buttonhighscores =
        root.add<Button>("buttonhighscores", Rect{510, 10, 200, 60}, "HIGH SCORES", Style::Strong, Symbol::Trophy);
    // Shares the left end of the top row with `buttonnewgame`, so the two must not be visible
    // together; `arrange` sees to that. The row adds up as 10 + 85 + 10 = 105, then 105 + 510 + 10
    // = 625.
    Button& buttonprevroom = root.add<Button>("buttonprevroom", Rect{10, 10, 85, 122}, "<");
    Button& buttonnextroom = root.add<Button>("buttonnextroom", Rect{625, 10, 85, 122}, ">");

    Button& buttonroomsmissions =
        root.add<Button>("buttonroomsmissions", Rect{10, 80, 200, 60}, "HEADQUARTERS", Style::Strong, Symbol::Door);
    // Style and symbol are missing here because `arrange` sets both for either layout.
    Button& buttonspeed = root.add<Button>("buttonspeed", Rect{220, 80, 280, 60});
    // Lies over the speed button, 11 below its top: (60 - 38) / 2 centres it. `arrange` repeats
    // the same offset.
    Label& fasttxt = root.add<Label>("fasttxt", Rect{220, 91, 280, 38}, art::lettering::note.centred(),
                                     "A room is being played,\nand rooms always run at fast speed.");
    Button& buttonchangeprofile = root.add<Button>("buttonchangeprofile", Rect{510, 80, 200, 60}, "CHANGE PROFILE",
                                                   Style::Strong, Symbol::Person);

    Button& buttonhelp = root.add<Button>("buttonhelp", Rect{10, 150, 200, 60}, "HELP", Style::Plain, Symbol::Question);
    Button& buttonconfig =
        root.add<Button>("buttonconfig", Rect{220, 150, 280, 60}, "CONFIG", Style::Plain, Symbol::Sliders);
    Button& buttonclose =
        root.add<Button>("buttonclose", Rect{510, 150, 200, 60}, "CLOSE", Style::Plain, Symbol::Cross);

    /// These two say what a click on the summary does.
    Label& modsHint = modcoverbtn.add<Label>("", Rect{0, 40, 280, 14}, hintLettering.centred(), "CHOOSE MODS");
    // The box has no width, so right alignment makes the text end at 502, 8 short of the card's
    // edge.
    Label& leaveHint =
        roomcoverbtn.add<Label>("", Rect{502, 7, 0, 0}, hintLettering.aligned(platform::Align::Right), "LEAVE ROOM");

private:
    static constexpr auto hintLettering = art::lettering::caption.coloured(platform::rgb(art::colour::accentDeep));

    // Sets the horizontal alignment only, since the vertical place comes from `stackRoomTexts`.
    static constexpr platform::TextStyle centredLines(const platform::TextStyle& style) {
        return style.aligned(platform::Align::Centre).wrapped();
    }
};
