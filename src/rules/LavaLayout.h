#pragma once

#include <string>

class ModSet;

namespace platform {
class Chance;
}

/// A fresh lava string for a level with these mods, drawn from the chance.
std::string distributeLava(const ModSet& mods, platform::Chance& chance);
