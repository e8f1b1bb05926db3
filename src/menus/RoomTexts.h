#pragma once

#include <string>

class Profile;
struct Mod;
struct Room;

/// "Room 12", in green once the profile has completed it.
std::string roomNumberHtml(const Room& room, const Profile& profile);
/// The room's mods in brackets; empty for a room without mods.
std::string roomModsHtml(const Room& room);
/// Whether to say "objectives".
bool hasSeveralObjectives(const Room& room);
/// "[FRZ: Freeze Atom]" in red.
std::string modLabelHtml(const Mod& mod);
