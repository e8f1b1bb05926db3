/*
 * Switches the main menu between its normal and its room layout and places the texts of the
 * summary. `arrange` comes first, since it decides which summary card is visible and where the
 * rows stand. After it, `showSummary` fills the profile and mod lines, and `stackRoomTexts` spaces
 * the room's texts.
 */
#include "menus/layouts/MainLayout.h"

void MainLayout::arrange(bool inRoom) {
    for (Button* button : {&modcoverbtn, &buttonnewgame, &buttonhighscores}) button->visible = !inRoom;
    for (Button* button : {&roomcoverbtn, &buttonprevroom, &buttonnextroom}) button->visible = inRoom;
    for (Label* text : {&roomobj, &roomdesc, &roommod}) text->visible = inRoom;

    // The top row starts at 10 and is 122 high in a room, otherwise 60; a gap of 10 gives 142 or
    // 80.
    const double middleRow = inRoom ? 142 : 80;
    for (Button* button : {&buttonroomsmissions, &buttonspeed, &buttonchangeprofile}) button->y = middleRow;
    for (Button* button : {&buttonhelp, &buttonconfig, &buttonclose}) button->y = middleRow + 70;
    fasttxt.y = middleRow + 11;

    buttonspeed.setStyle(inRoom ? Style::Primary : Style::Choice);
    buttonspeed.setSymbol(inRoom ? Symbol::Play : Symbol::Gauge);
    // `summaryCard` goes by visibility, so this has to follow the loops that set it.
    profiletxt.x = summaryCard().x;
    profiletxt.setBox({summaryCard().size().width, inRoom ? 40.0 : 36.0});
}

void MainLayout::showSummary(SummaryLines lines, std::string_view firstHtml, std::string_view secondHtml) {
    profiletxt.y = lines.profile;
    modstxt.y = lines.first;
    modstxt2.y = lines.second;
    modstxt.setHtml(firstHtml);
    modstxt2.setHtml(secondHtml);
    modsHint.visible = firstHtml.empty();
}

// The texts have to be set beforehand, because their measured heights drive everything. With
// heights of 20 and 30 and no mods the block is 25 + 35 + 1 + 4 = 65, so the objective stands at
// 19 + 26 + 5 = 50 and the description at 77.
void MainLayout::stackRoomTexts() {
    constexpr double bandTop = 19, bandHeight = 117, padding = 5, gap = 2;
    // Overrides what `arrange` set for this label, so call this after `arrange(true)`.
    roommod.visible = !roommod.text().empty();
    const double objectiveHeight = roomobj.textHeight() + padding, descriptionHeight = roomdesc.textHeight() + padding;
    const double modsHeight = roommod.visible ? roommod.textHeight() + padding : 1;

    roomobj.y = bandTop + (bandHeight - (objectiveHeight + descriptionHeight + modsHeight + 2 * gap)) / 2 + padding;
    roomdesc.y = roomobj.y + objectiveHeight + gap;
    roommod.y = roomdesc.y + descriptionHeight + gap;
    // A description taller than twice its letter size draws its neighbours in: 3 from above, 6
    // from below.
    if (roomdesc.textHeight() > 2 * roomdesc.style().size) {
        roomobj.y += 3;
        roommod.y -= 6;
    }
}
