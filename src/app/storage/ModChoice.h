#pragma once

#include <string>
#include <string_view>

class ProfileMemory;

/// The mods that a profile has switched on for free play.
class ModChoice {
public:
    explicit ModChoice(ProfileMemory& memory) : memory_(memory) {}

    bool usesMod(std::string_view code) const;
    /// Switching a mod on switches off those that it cannot be played with.
    void enableDisableMod(std::string_view code, bool on);
    /// Switches on the mods of the string, and all others off.
    void applyMods(std::string_view modStr);
    std::string getModString() const;

private:
    ProfileMemory& memory_;
};
