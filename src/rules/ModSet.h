#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>

/// The codes that occur in a mod string. Atoms ask about them at every move, so each possible code has a bit.
class ModSet {
public:
    constexpr ModSet() = default;

    explicit ModSet(std::string_view modStr) {
        for (std::size_t at = 0; at + codeLength <= modStr.size(); ++at) {
            const std::size_t bit = bitOf(modStr.substr(at, codeLength));
            if (bit != notACode) bits_.set(bit);
        }
    }

    bool has(std::string_view code) const { return bits_[bitOf(code)]; }

private:
    static constexpr std::size_t codeLength = 3;
    static constexpr std::size_t symbols = 10 + 26;
    /// The one bit that is never set.
    static constexpr std::size_t notACode = symbols * symbols * symbols;

    static constexpr std::size_t bitOf(std::string_view code) {
        if (code.size() != codeLength) return notACode;
        std::size_t bit = 0;
        for (const char symbol : code) {
            if (symbol >= '0' && symbol <= '9')
                bit = bit * symbols + (symbol - '0');
            else if (symbol >= 'A' && symbol <= 'Z')
                bit = bit * symbols + (symbol - 'A' + 10);
            else
                return notACode;
        }
        return bit;
    }

    std::bitset<notACode + 1> bits_;
};
