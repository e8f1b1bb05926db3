#pragma once

class Rulebook;
class Zones;

/// Lays the zones of every room whose code is among the game's mods. Where zones overlap, the later room's takes the
/// cell.
void layRoomZones(const Rulebook& rules, Zones& zones);
