#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "rules/Geometry.h"

namespace solver {

/// A cell of a board with a margin all round, so that a step is an addition and never leaves the board.
using Spot = int;

inline constexpr int east = 1, west = -1, south = 32, north = -32;
inline constexpr std::array axisSteps{north, east, south, west};

constexpr Spot spotAt(int column, int row) {
    return (row + 1) * south + column + 1;
}

constexpr Spot spotOf(int cell) {
    return spotAt(C::columnOf(cell), C::rowOf(cell));
}

constexpr int columnOf(Spot spot) {
    return spot % south - 1;
}

constexpr int rowOf(Spot spot) {
    return spot / south - 1;
}

/// A set of spots, a word for each row.
class Area {
public:
    static Area board() {
        Area area;
        for (int row = 1; row <= C::ROWS; ++row) area.rows_[row] = ((1u << C::COLUMNS) - 1) << 1;
        return area;
    }

    /// The board's cells in a row, one bit a column from the lowest.
    void setRow(int row, std::uint32_t columns) { rows_[row + 1] = columns << 1; }
    bool has(Spot spot) const { return rows_[spot >> 5] >> (spot & 31) & 1; }
    void add(Spot spot) { rows_[spot >> 5] |= 1u << (spot & 31); }
    void remove(Spot spot) { rows_[spot >> 5] &= ~(1u << (spot & 31)); }

    int size() const {
        int count = 0;
        for (const std::uint32_t row : rows_) count += std::popcount(row);
        return count;
    }
    bool any() const { return *this != Area{}; }
    bool meets(const Area& other) const { return (*this & other).any(); }

    /// The set must not be empty.
    Spot first() const {
        int row = 0;
        while (!rows_[row]) ++row;
        return row * south + std::countr_zero(rows_[row]);
    }

    /// The shorter side of the rectangle round the set.
    int breadth() const {
        std::uint32_t columns = 0;
        int height = 0;
        for (const std::uint32_t row : rows_) {
            columns |= row;
            height += row != 0;
        }
        return std::min(height, std::popcount(columns));
    }

    /// With the eight neighbours of every spot.
    Area grown() const {
        Area area;
        for (int row = 1; row <= C::ROWS; ++row) {
            const std::uint32_t near = rows_[row - 1] | rows_[row] | rows_[row + 1];
            area.rows_[row] = near | near << 1 | near >> 1;
        }
        return area;
    }

    /// With the spots that share an open square of two by two with it: an atom needs that much room to move.
    Area spreadThrough(const Area& open) const {
        Area area = *this;
        for (int row = 1; row < C::ROWS; ++row) {
            const std::uint32_t free = open.rows_[row] & open.rows_[row + 1], here = rows_[row] | rows_[row + 1];
            const std::uint32_t squares = free & free >> 1 & (here | here >> 1);
            area.rows_[row] |= squares | squares << 1;
            area.rows_[row + 1] |= squares | squares << 1;
        }
        return area;
    }

    /// The part of this set that hangs together with the spot.
    Area around(Spot spot) const {
        Area part;
        part.add(spot);
        for (Area before; before != part;) {
            before = part;
            for (int row = 1; row <= C::ROWS; ++row) part.spreadInRow(row, rows_[row]);
            for (int row = C::ROWS; row >= 1; --row) part.spreadInRow(row, rows_[row]);
        }
        return part;
    }

    std::uint64_t hash() const {
        std::uint64_t mixed = 0;
        for (const std::uint32_t row : rows_) mixed = std::rotl(mixed ^ row, 23) * 0x9e3779b97f4a7c15;
        return mixed;
    }

    Area operator&(const Area& other) const { return ~(~*this | ~other); }
    Area operator-(const Area& other) const { return *this & ~other; }
    Area operator|(Area other) const {
        for (std::size_t row = 0; row < rows_.size(); ++row) other.rows_[row] |= rows_[row];
        return other;
    }
    Area operator~() const {
        Area area;
        for (std::size_t row = 0; row < rows_.size(); ++row) area.rows_[row] = ~rows_[row];
        return area;
    }
    bool operator==(const Area&) const = default;

private:
    void spreadInRow(int row, std::uint32_t open) {
        std::uint32_t reached = (rows_[row - 1] | rows_[row] | rows_[row + 1]) & open;
        if (!reached) return;
        std::uint32_t eastward = open, westward = open;
        for (int reach = 1; reach < 32; reach *= 2) {
            reached |= (reached << reach & eastward) | (reached >> reach & westward);
            eastward &= eastward << reach;
            westward &= westward >> reach;
        }
        rows_[row] = reached;
    }

    std::array<std::uint32_t, C::ROWS + 2> rows_{};
};

}
