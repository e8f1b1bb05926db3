#pragma once

#include <string>

class ModSet;

/// A fresh, random lava string for a level with these mods.
std::string distributeLava(const ModSet& mods);
