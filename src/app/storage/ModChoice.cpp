/*
 * Keeps a stored flag for each mod code and turns the flags into a mod string and back, applying
 * exclusions whenever a mod is switched on.
 */
#include "app/storage/ModChoice.h"

#include "app/storage/Storage.h"
#include "rules/Mods.h"

bool ModChoice::usesMod(std::string_view code) const {
    return memory_.stored(code).boolean();
}

void ModChoice::enableDisableMod(std::string_view code, bool on) {
    memory_.store(code, on);
    if (!on) return;
    for (const auto excluded : C::modsExcludedBy(code)) memory_.store(excluded, false);
}

void ModChoice::applyMods(std::string_view modStr) {
    memory_.storage.memory().holdWrites();
    // When two mods of the string exclude each other, the one later in C::MODS() stays on, since
    // switching it on clears the earlier.
    for (const Mod& mod : C::MODS()) enableDisableMod(mod.code, modStr.find(mod.code) != modStr.npos);
    memory_.storage.memory().releaseWrites();
}

std::string ModChoice::getModString() const {
    std::string modStr;
    for (const Mod& mod : C::MODS()) {
        if (usesMod(mod.code)) modStr.append(modStr.empty() ? "" : "-").append(mod.code);
    }
    return C::sortModString(modStr);
}
