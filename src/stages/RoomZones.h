#pragma once

#include <string_view>

class Rulebook;
class Zones;

/// What the zone of a colour key does to the player in the rooms that are on, so that its looks can say it.
struct ZoneMeaning {
    /// The room is won with atoms in it.
    bool goal = false;
    /// An end that enters it, or an atom in it, or black wall on it, loses the room.
    bool hazard = false;
};
ZoneMeaning meaningOfZone(const Rulebook& rules, std::string_view key);

/// Lays the zones of every room whose code is among the game's mods. Where zones overlap, the later room's takes the
/// cell.
void layRoomZones(const Rulebook& rules, Zones& zones);
