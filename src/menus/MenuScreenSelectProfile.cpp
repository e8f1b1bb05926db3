/*
 * Offers a button for each profile and enters the one pressed. A button's index is the profile's
 * id, and labels are read again at every show.
 */
#include "menus/MenuScreenSelectProfile.h"

#include "app/storage/Storage.h"
#include "menus/Shell.h"

MenuScreenSelectProfile::MenuScreenSelectProfile(Shell& app) : MenuScreen(app, "WHO IS PLAYING?") {
    for (int id = 0; id < ProfileMemory::profiles; ++id)
        layout_.buttons[id]->onClick([this, id] { app_.enterProfile(id); });
}

void MenuScreenSelectProfile::refresh() {
    for (int id = 0; id < ProfileMemory::profiles; ++id)
        layout_.buttons[id]->setLabel(app_.storage().getSealOfProfileId(id));
}
