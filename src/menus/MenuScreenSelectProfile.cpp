#include "menus/MenuScreenSelectProfile.h"

#include "app/ZorvaneMirrek.h"
#include "app/storage/Storage.h"

MenuScreenSelectProfile::MenuScreenSelectProfile(ZorvaneMirrek& app) : MenuScreen(app, "WHO IS PLAYING?") {
    for (int id = 0; id < ProfileMemory::profiles; ++id)
        layout_.buttons[id]->onClick([this, id] { app_.setup(id, false); });
}

void MenuScreenSelectProfile::refresh() {
    for (int id = 0; id < ProfileMemory::profiles; ++id)
        layout_.buttons[id]->setLabel(app_.storage->getSealOfProfileId(id));
}
