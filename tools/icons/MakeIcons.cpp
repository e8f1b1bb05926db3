// Draws the tray, dock and window icons. Building the target `icons` writes them into assets/icons.

#include <filesystem>
#include <iostream>

#include "art/Atoms.h"
#include "art/PlayTheme.h"
#include "platform/Drawing.h"

using namespace platform;
namespace play = art::play;

namespace {

/// Where 16 pixels must do, there is room for the atom only.
Bitmap smallIcon() {
    return art::AtomPainter(C::GFX_BALL, 16.0 / art::atomSize).paint(0);
}

/// An atom in a corner of the chamber, with a wall going up beside it.
Bitmap largeIcon() {
    constexpr Rect plate{4, 4, 120, 120}, floor = plate.grown(-8);
    Drawing chamber;
    chamber.fill(Path::rect(floor), play::retroFloor.tile.base);
    for (double joint = floor.x + 26; joint < floor.right(); joint += 26) {
        chamber.fill(Path::rect({joint - 1, floor.y, 2, floor.height}), play::retroFloor.joint.withAlpha(0.6));
        chamber.fill(Path::rect({floor.x, joint - 1, floor.width, 2}), play::retroFloor.joint.withAlpha(0.6));
    }
    chamber.fill(Path::rect({94, floor.y, 22, 52}), play::red.base);
    chamber.fill(Path::rect({94, 64, 22, 52}), play::blue.base);
    chamber.fill(Path::rect({92, floor.y, 3, floor.height}), play::navy);
    chamber.blurred(Path::circle({55, 70}, 32), play::ink.withAlpha(0.45), 8);

    Drawing frame;
    frame.fill(Path::roundedRect(plate, 26), play::navy);
    frame.fill(Path::roundedRect(floor.grown(2.5), 20.5), play::glow);
    frame.addClipped(chamber, Path::roundedRect(floor, 18));

    Bitmap icon(128, 128);
    icon.draw(frame);
    icon.blend(art::AtomPainter(C::GFX_BALL, 3).paint(0), 16, 28);
    return icon;
}

}

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: make_icons FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    if (smallIcon().save(folder / "zorvicon16.png") && largeIcon().save(folder / "zorvicon128.png")) return 0;
    std::cerr << "cannot write the icons into " << folder << "\n";
    return 1;
}
