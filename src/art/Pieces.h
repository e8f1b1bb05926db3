#pragma once

#include "art/Theme.h"
#include "platform/Drawing.h"
#include "shared/EndColour.h"

/// The vector pictures of play, in game pixels with the origin at the top left.
namespace art {

inline constexpr platform::Rect cellBox{0, 0, C::CELL_WIDTH, C::CELL_HEIGHT};

inline constexpr platform::Size cellSize{C::CELL_WIDTH, C::CELL_HEIGHT};

/// Which way diagonal lines lean, read from left to right.
enum class Slant { Rising, Falling };
/// The two looks of a wall's border, for dark and for light walls.
enum class BorderTone { Dark, Light };
/// The way that the arrows of a flag or of the direction button point, and so the way that the ends will leave.
enum class Axis { Across, UpDown };

/// One cell of floor 1 to 7. The pattern runs past the cell's edges, so that cells cut from it join.
platform::Drawing drawFloor(int floor);
platform::Drawing drawEnd(EndColour colour, bool sensitive = false, bool stunned = false);
/// It lets a little of the floor show through.
platform::Drawing drawPendingWall(EndColour colour, bool shielded = false);
platform::Drawing drawBorder(C::CellBorderGfx piece, BorderTone tone);
/// Joins two borders that meet at a corner of the cell: the left end of side 0 to 3, clockwise from north.
platform::Drawing drawInnerCorner(int side, BorderTone tone);
/// Where the inner corners follow the pieces in a border sheet.
inline constexpr int firstInnerCorner = 16;
/// What a zone does to the player, which its marks say whatever its tint.
enum class ZoneRole {
    /// Its tint says it: paint, doors and the passage.
    ByTint,
    /// The room is won with atoms in it.
    Goal,
    /// An end that enters it, or what lies in it, loses the room.
    Hazard,
};
/// What marks a zone cell of that tint besides it: its role's pattern, and its role's line along the sides where
/// the zone ends (a bit a side, clockwise from north). Nothing for a tint that no zone has.
platform::Drawing drawZoneMarks(Rgb tint, ZoneRole role, int openSides);

/// The lid that hides the middle of the chamber under COV.
inline constexpr platform::Size coverSize{672, 320};
platform::Drawing drawCover();

/// The flag is drawn at twice a cell's size, the most that it pulses to.
inline constexpr platform::Size flagSize{2 * C::CELL_WIDTH, 2 * C::CELL_HEIGHT};
/// Its arrows wear the colours of the pair of ends that `first` leads.
platform::Drawing drawFlag(Axis axis, EndColour first = EndColour::Red);

inline constexpr platform::Size directionButtonSize{124, 124};
platform::Drawing drawDirectionButton(Axis axis);

/// A missile turns about the middle of its picture, and its tip reaches the edge.
inline constexpr platform::Size missileSize{40, 40};
platform::Drawing drawMissile(EndColour colour, double degrees);

}
