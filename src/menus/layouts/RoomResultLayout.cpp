/*
 * Stacks the room result from the top down, since each y depends on the measured text above it,
 * and then places the footer from the resulting height. The texts must be set before the call.
 */
#include "menus/layouts/RoomResultLayout.h"

#include <cmath>

void RoomResultLayout::arrange(double headerBand) {
    buttonbg.y = 10 + headerBand;
    buttonmenu.y = buttonchangeprofile.y = buttonbg.y + 3;

    const bool wraps = roomdesc.textHeight() > 2 * roomdesc.style().size;
    roommod.visible = !roommod.text().empty();
    roommod.setBox({roommod.box().width, roommod.visible ? 22.0 : 1.0});
    roomobj.y = 63 + headerBand;
    roomdesc.y = roomobj.y + roomobj.box().height + 2;
    const double textEnd = roomdesc.y + std::ceil(roomdesc.textHeight()) + (wraps ? 6 : 12);
    roommod.y = textEnd + 2;
    height = (roommod.visible ? roommod.y + roommod.box().height : textEnd) + 10 + 50 + 10;

    buttonprevroom.y = buttonnextroom.y = buttonnewgame.y = height - 60;
    roomnumbertxt.y = height - 49;

    const double cardTop = roomobj.y - 3;
    // The card ends at height - 67, which is 7 above the buttons.
    bg.setDrawing(art::drawCard({12, cardTop, width - 24, height - 67 - cardTop}));
}
