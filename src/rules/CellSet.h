#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "shared/Constants.h"

/// A set of the board's cells, a bit for each, which the board keeps for what it is asked about again and again:
/// where the atoms stand, and where the ends.
class CellSet {
public:
    bool has(int cell) const { return words_[cell / bits] >> (cell % bits) & 1; }
    void put(int cell, bool in) {
        const std::uint64_t bit = std::uint64_t{1} << (cell % bits);
        words_[cell / bits] = in ? words_[cell / bits] | bit : words_[cell / bits] & ~bit;
    }
    int size() const {
        int count = 0;
        for (const std::uint64_t word : words_) count += std::popcount(word);
        return count;
    }
    bool empty() const {
        for (const std::uint64_t word : words_)
            if (word) return false;
        return true;
    }
    /// The least cell of the set from `cell` on, or C::CELLS if there is none.
    int from(int cell) const {
        for (int word = cell / bits; word < wordCount; ++word) {
            std::uint64_t left = words_[word];
            if (word == cell / bits) left &= ~std::uint64_t{0} << (cell % bits);
            if (left) return word * bits + std::countr_zero(left);
        }
        return C::CELLS;
    }

    /// Visits the cells in ascending order. The visit may change the set: each next cell is the least of the set as it
    /// stands then, after the one visited, as a scan of the whole board would find it.
    template <class Visit>
    void forEach(const Visit& visit) const {
        for (int cell = from(0); cell < C::CELLS; cell = from(cell + 1)) visit(cell);
    }

private:
    static constexpr int bits = 64;
    static constexpr int wordCount = (C::CELLS + bits - 1) / bits;

    std::array<std::uint64_t, wordCount> words_{};
};
