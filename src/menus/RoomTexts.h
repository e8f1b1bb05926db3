#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
/// The mod string made presentable; where it has more codes than the line has room for, the rest are only counted.
std::string shortModStringHtml(std::string_view modStr, std::size_t mostCodes);
/// "< A: Ada >": how a profile or a record is named.
std::string bracketed(const std::string& label);
/// The HTML in a colour given as 0xRRGGBB.
std::string tinted(std::string_view html, std::uint32_t colour);
